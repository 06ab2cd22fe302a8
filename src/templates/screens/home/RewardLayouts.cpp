// The reward pop-ups and the overlay that flies their icons, with the reward cells and the big icons.
#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/render/FontLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "foundation/save/ItemTable.h"
#include "screens/PanelKeys.h"
#include "screens/rewards/ClaimDailyRewardPanel.h"
#include "screens/rewards/ResourceCollectObject.h"
#include "screens/rewards/ResourceCollectorPanel.h"
#include "screens/rewards/RewardDefault.h"
#include "screens/rewards/RewardItem.h"
#include "screens/rewards/RewardPanel.h"
#include "screens/rewards/RewardPos.h"
#include "templates/screens/home/HomeLayouts.h"
#include "templates/ui/UiIcons.h"
#include "templates/ui/UiKit.h"

namespace lf {
namespace {

// Supplies the object trees and icons of the reward screens, which RegisterRewardLayouts hands
// over under asset and template keys. Each panel builder adds its component to the root first,
// then builds the children, stores refs to them and connects the buttons to the component's
// handlers. Both pop-ups make their cells with BuildRewardCell and space them with SlotX. The
// collector panel holds no icons itself, only the template keys under which RegisterCollectIcon
// registers them, so the two sets of keys must agree.
constexpr Vec2 kCell{205, 260};

// The big icon of every item: the coin and gem of the inline icons, else a colour emoji of the UI font.
struct BigIcon {
    // The asset key; for an emoji icon it also becomes the sprite's name.
    const char* key;
    int inlineIndex;  // -1: the emoji
    // Read only when inlineIndex is negative, so the coin and gem rows leave it 0.
    char32_t emoji;
};
constexpr BigIcon kBigIcons[] = {
    {"coin_big", 0, 0},
    {"gem_big", 1, 0},
    {"heart_big", -1, U'\u2764'},
    {"heart_inf_big", -1, U'\U0001F496'},
    {"no_ads_big", -1, U'\U0001F6AB'},
    {"ticket_big", -1, U'\U0001F3AB'},
    {"damage_big", -1, U'\U0001F4A5'},
    {"revenue_big", -1, U'\U0001F4B0'},
    {"endless_coin_big", -1, U'\U0001FA99'},
};

// The registered asset type is SpritePtr, so the result is a handle to the sprite wrapped in a
// unique_ptr, not the sprite itself.
std::unique_ptr<SpritePtr> MakeBigIcon(const BigIcon& icon) {
    if (icon.inlineIndex >= 0) {
        auto sheet = InlineIcons();
        // The index is not range-checked here, so a new row in kBigIcons must name a sprite that
        // the inline sheet has.
        return std::make_unique<SpritePtr>(sheet->sprites[static_cast<size_t>(icon.inlineIndex)]);
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = icon.key;
    // Set before the glyph lookup, so the sprite has a size even when no glyph is found.
    sprite->pixelSize = {96, 96};
    try {
        Font& font = Engine::Current().Static<FontLibrary>().Ui();
        const GlyphInfo& glyph = font.Glyph(icon.emoji);
        // A negative page would turn into a huge index in the cast below, so it is tested first.
        // Without a page or a colour glyph the sprite gets no texture and is returned as it is,
        // just as after a FontError.
        if (glyph.page >= 0 && glyph.color) {
            sprite->texture = font.Pages()[static_cast<size_t>(glyph.page)];
            sprite->uv = glyph.uv;
        }
    } catch (const FontError&) {
        // Without the fonts the icon is a plain tile.
    }
    return std::make_unique<SpritePtr>(std::move(sprite));
}

// Called twice for each cell. The banner flag picks the name and the tone, and also which of the
// item's two refs receives the look.
void BuildRewardLook(RewardItem& item, Transform& cell, bool banner) {
    RectTransform& look = UiCard(banner ? "Banner" : "Default", cell, kCell, banner ? Tone::Violet : Tone::Blue);
    look.Owner().Get<UiImage>()->raycastTarget = false;
    auto& view = look.Owner().Add<RewardDefault>();
    RectTransform& iconRect = UiNode("Icon", look, {150, 150}, {0, 35});
    auto& image = iconRect.Owner().Add<UiImage>();
    // The icon box is square, so a sprite of another shape is fitted into it without being
    // stretched.
    image.preserveAspect = true;
    image.raycastTarget = false;
    view.icon = Ref<UiImage>(image);
    // Sized from the cell: 205 - 20 gives a ribbon 185 wide, and its text is 165 wide. Centred at
    // -85 and 80 high, it ends at -125, just inside the card's lower edge at -130.
    RectTransform& ribbon = UiCard("Amount", look, {kCell.x - 20, 80}, Tone::Navy, {0, -85});
    ribbon.Owner().Get<UiImage>()->cornerRadius = 30;
    view.amountText = Ref<Text>(UiText(ribbon, "Text", "x1", 56, {kCell.x - 40, 76}));
    (banner ? item.rewardBanner : item.rewardDefault) = Ref<RewardDefault>(view);
}

// Both looks lie at the same place in the cell, and the item holds a ref to each.
RewardItem& BuildRewardCell(Transform& parent, const std::string& name, Vec2 position) {
    RectTransform& cell = UiNode(name, parent, kCell, position);
    auto& item = cell.Owner().Add<RewardItem>();
    BuildRewardLook(item, cell, false);
    BuildRewardLook(item, cell, true);
    // The cell as a whole starts inactive, so it stays unseen until something activates it.
    cell.Owner().SetActive(false);
    return item;
}

// Gives the x of a cell's centre in a row centred on 0. With a gap of 227, four cells stand at
// -340.5, -113.5, 113.5 and 340.5, and a single cell at 0. The row of four is 886 wide and fits
// the 900 wide node.
float SlotX(size_t index, size_t count) {
    const float gap = kCell.x + 22;
    // The count becomes a float before 1 is taken off, so the subtraction is not done in unsigned
    // arithmetic.
    return (static_cast<float>(index) - (static_cast<float>(count) - 1) / 2) * gap;
}

void BuildRewardPanel(SceneObject& root) {
    auto& panel = root.Add<RewardPanel>();
    RectTransform& body = UiDialog(root, "Rewards", {1000, 860});
    RectTransform& cells = UiNode("Cells", body, {900, 300}, {0, 110});
    RectTransform& slots = UiNode("Layouts", cells, {900, 300});
    auto& list = slots.Owner().Add<RewardPosList>();
    // Layouts are added in order of their slot count, so the one with n slots is at index n - 1 of
    // the list.
    for (size_t count = 1; count <= 4; ++count) {
        RectTransform& layout = UiNode("Layout" + std::to_string(count), slots, {900, 300});
        auto& pos = layout.Owner().Add<RewardPos>();
        for (size_t i = 0; i < count; ++i)
            pos.rewardPos.emplace_back(UiNode("Slot" + std::to_string(i), layout, kCell, {SlotX(i, count), 0}));
        list.rewardPos.emplace_back(pos);
    }
    panel.rewardPosList = Ref<RewardPosList>(list);
    // One set of four cells serves all the layouts. They start together at the centre, and the
    // slots mark where the cells of a row belong.
    for (int i = 0; i < 4; ++i)
        panel.rewardItems.emplace_back(BuildRewardCell(cells, "Cell" + std::to_string(i), {0, 0}));
    Button& bonus = UiButton(body, "WatchAd", "Claim x2", Tone::Gold, {-200, -200}, {370, 150});
    bonus.onClick.Connect<RewardPanel>(&panel, &RewardPanel::OnBonusButtonClicked);
    // The panel keeps the button twice: as an object here and as a component in the next line.
    panel.bonusButton = Ref<SceneObject>(bonus.Owner());
    panel.bonusBtn = Ref<Button>(bonus);
    Button& claim = UiButton(body, "Claim", "Claim", Tone::Green, {200, -200}, {370, 150});
    // Claim has no handler of its own: it runs the panel's close handler.
    claim.onClick.Connect<RewardPanel>(&panel, &RewardPanel::OnCloseButtonClicked);
    panel.closeButton = Ref<Button>(claim);
}

// Unlike the other pop-up, this one has separate cells for each row length, 1 + 2 + 3 + 4 = 10 in
// all, each built at its final place.
void BuildClaimDailyRewardPanel(SceneObject& root) {
    auto& panel = root.Add<ClaimDailyRewardPanel>();
    RectTransform& body = UiDialog(root, "Rewards", {1000, 820});
    RectTransform& cells = UiNode("Cells", body, {900, 300}, {0, 90});
    // Pointers to the panel's four lists, so that the loop can pick one by number: rows of n cells
    // go into lists[n - 1].
    std::vector<Ref<RewardItem>>* lists[] = {&panel.rewardItems1, &panel.rewardItems2, &panel.rewardItems3,
                                             &panel.rewardItems4};
    for (size_t count = 1; count <= 4; ++count)
        for (size_t i = 0; i < count; ++i)
            lists[count - 1]->emplace_back(BuildRewardCell(
                cells, "Page" + std::to_string(count) + "Cell" + std::to_string(i), {SlotX(i, count), 0}));
    Button& claim = UiButton(body, "Claim", "Claim", Tone::Green, {0, -200}, {440, 150});
    claim.onClick.Connect<ClaimDailyRewardPanel>(&panel, &ClaimDailyRewardPanel::OnCloseButtonClicked);
    panel.closeButton = Ref<Button>(claim);
}

// A flying icon: a glyph that a ResourceCollectObject moves.
void RegisterCollectIcon(const std::string& key, const std::string& glyph) {
    TemplateInfo info;
    // The glyph is captured by value because the template keeps this function after the call has
    // returned.
    info.build = [glyph](SceneObject& root) {
        root.Add<ResourceCollectObject>();
        UiText(root.Tf(), "Glyph", glyph, 100, {120, 120});
    };
    // The root must be created with a RectTransform, since the cast that sets its size is
    // unchecked.
    info.makeRoot = [](std::string name, Transform* parent) -> SceneObject& {
        SceneObject& icon = SceneObject::CreateWith<RectTransform>(std::move(name), parent);
        static_cast<RectTransform&>(icon.Tf()).SetSizeDelta({120, 120});
        return icon;
    };
    Templates::Register(key, std::move(info));
}

void BuildResourceCollectorPanel(SceneObject& root) {
    auto& panel = root.Add<ResourceCollectorPanel>();
    RectTransform& top = UiNode("Top", root.Tf(), {0, 0});
    top.Stretch();
    auto& dim = top.Owner().Add<UiImage>();
    dim.color = Color::Rgb(0x1B2A4A, 0.35f);
    dim.raycastTarget = false;
    auto& group = top.Owner().Add<CanvasGroup>();
    // The dim layer starts fully transparent and lets the pointer through; the panel holds the
    // group and can fade the layer in.
    group.alpha = 0;
    group.blocksRaycasts = false;
    panel.top = Ref<CanvasGroup>(group);
    RectTransform& content = UiNode("Content", root.Tf(), {0, 0});
    content.Stretch();
    panel.content = Ref<RectTransform>(content);
    // Mid and the two targets below have no image; they only mark places on the screen.
    panel.mid = Ref<RectTransform>(UiNode("Mid", root.Tf(), {10, 10}));
    // Over the counters of the main game panel.
    panel.coinParent = Ref<RectTransform>(UiNode("CoinTarget", root.Tf(), {10, 10}, {-320, -110}, {1, 1}));
    // Anchored to the top right corner like the coin target, and 120 units below it.
    panel.diamondRect = Ref<RectTransform>(UiNode("GemTarget", root.Tf(), {10, 10}, {-320, -230}, {1, 1}));
    // Each key must be one that RegisterRewardLayouts registers. Types may share an icon, as the
    // two damage tokens do.
    const std::pair<ResourceType, const char*> icons[] = {
        {ResourceType::CoinToken, "ui-collect-coin"},          {ResourceType::DiamondToken, "ui-collect-gem"},
        {ResourceType::LifeToken, "ui-collect-heart"},         {ResourceType::LifeTokenInf, "ui-collect-heart-inf"},
        {ResourceType::RemoveAdsToken, "ui-collect-no-ads"},   {ResourceType::AdFreeToken, "ui-collect-ticket"},
        {ResourceType::DamagePlus5Token, "ui-collect-damage"}, {ResourceType::DamagePlus10Token, "ui-collect-damage"},
        {ResourceType::Revenue15Token, "ui-collect-revenue"},  {ResourceType::EndlessCoinToken, "ui-collect-endless"},
    };
    for (auto [type, key] : icons) panel.resourceCollectDatas.push_back({type, key});
}

}  // namespace

void RegisterRewardLayouts() {
    // The lambda copies the row instead of keeping a reference to the loop variable; the key
    // inside it is a string literal and stays valid.
    for (const BigIcon& icon : kBigIcons) Assets::Register<SpritePtr>(icon.key, [icon] { return MakeBigIcon(icon); });
    // Inline sprites 0 and 1 are the coin and the gem, the same indices as in kBigIcons.
    RegisterCollectIcon("ui-collect-coin", "<sprite=0>");
    RegisterCollectIcon("ui-collect-gem", "<sprite=1>");
    RegisterCollectIcon("ui-collect-heart", "\u2764\uFE0F");
    RegisterCollectIcon("ui-collect-heart-inf", "\U0001F496");
    RegisterCollectIcon("ui-collect-no-ads", "\U0001F6AB");
    RegisterCollectIcon("ui-collect-ticket", "\U0001F3AB");
    RegisterCollectIcon("ui-collect-damage", "\U0001F4A5");
    RegisterCollectIcon("ui-collect-revenue", "\U0001F4B0");
    RegisterCollectIcon("ui-collect-endless", "\U0001FA99");
    RegisterPanelTemplate(PanelKeys::ClaimReward, BuildRewardPanel);
    RegisterPanelTemplate(PanelKeys::ClaimDailyReward, BuildClaimDailyRewardPanel);
    RegisterPanelTemplate(PanelKeys::ResourceCollect, BuildResourceCollectorPanel);
}

}  // namespace lf
