// The pre-run pop-ups that no screen opens: the damage booster's offer (one for a video, three for coins), the
// notice that it is in use, its hint over the screen, and the endless pre-run panel with its own start.
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "screens/boosters/PurchaseBoosterPanel.h"
#include "screens/boosters/TutorialBoosterPanel.h"
#include "screens/boosters/UseBoosterPanel.h"
#include "screens/main/EndlessGamePanel.h"
#include "shell/ui/panels/Panel.h"
#include "templates/screens/ScreenLayouts.h"
#include "templates/ui/UiKit.h"

namespace lf {
namespace {

// Stands for the booster as its large icon in both dialogs and, with a count after it, as the
// amount on each offer button.
constexpr const char* kBoosterGlyph = "\U0001F4A5";
// Feeds both the panel's _price and the label on the buy button, so the price shown and the price
// the panel holds change together.
constexpr int kBoosterPrice = 300;  // coins for three

// Shared by the offer and the notice, which differ only in the height they pass. Colour and
// outline are set after creation, replacing whatever UiLocalizedText gave them with plain navy.
Text& Description(Transform& body, const std::string& key, float y) {
    Text& text = UiLocalizedText(body, "Description", key, 46, {700, 130}, {0, y});
    text.color = ToneColor(Tone::Navy);
    text.outlineWidth = 0;
    return text;
}

// Builds two offers as separate rows, one for a video and one for coins. The panel gets a
// reference to each whole row, so switching a row's object on or off takes its button and texts
// along.
void BuildPurchaseBoosterPanel(SceneObject& root) {
    auto& panel = root.Add<PurchaseBoosterPanel>();
    panel._resourceType = ResourceType::DamagePlus10Token;
    panel._price = kBoosterPrice;
    RectTransform& body = UiDialog(root, "Booster", {860, 1160});
    panel.iconBooster = Ref<Text>(UiText(body, "Icon", kBoosterGlyph, 130, {240, 150}, {0, 360}));
    panel.boosterName = Ref<Text>(UiLocalizedText(body, "Name", "Damage boost", 60, {700, 80}, {0, 235}));
    panel.des = Ref<Text>(Description(body, "Stronger shots for the next run", 110));
    RectTransform& video = UiNode("AdOption", body, {760, 170}, {0, -60});
    Button& watch = UiButton(video, "WatchAd", "", Tone::Gold, {0, 0}, {560, 160});
    // The button's own label is empty and switched off, because the face carries two texts of its
    // own, a glyph and an amount.
    ButtonLabel(watch).Owner().SetActive(false);
    // The texts hang under the target graphic and not under the button's root, so they follow the
    // graphic's transform.
    Transform& watchFace = watch.targetGraphic->Owner().Tf();
    UiText(watchFace, "Glyph", "\U0001F3AC", 64, {100, 90}, {-170, 4});
    UiText(watchFace, "Amount", std::string(kBoosterGlyph) + " x1", 60, {300, 90}, {40, 4});
    watch.onClick.Connect<PurchaseBoosterPanel>(&panel, &PurchaseBoosterPanel::OnAdsButtonClicked);
    panel.adOption = Ref<SceneObject>(video.Owner());
    RectTransform& coins = UiNode("PurchaseOption", body, {760, 170}, {0, -230});
    Button& buy = UiButton(coins, "Buy", "", Tone::Green, {0, 0}, {560, 160});
    ButtonLabel(buy).Owner().SetActive(false);
    Transform& buyFace = buy.targetGraphic->Owner().Tf();
    // Despite its name, priceBooster2 is the amount text, the booster's glyph followed by x3. The
    // coin price is in priceBooster.
    panel.priceBooster2 =
        Ref<Text>(UiText(buyFace, "Amount", std::string(kBoosterGlyph) + " x3", 56, {230, 90}, {-130, 4}));
    // The tag at the front is text markup for an inline sprite. With a price of 300 the whole
    // string is "<sprite=0> 300".
    panel.priceBooster =
        Ref<Text>(UiText(buyFace, "Price", "<sprite=0> " + std::to_string(kBoosterPrice), 56, {260, 90}, {120, 4}));
    buy.onClick.Connect<PurchaseBoosterPanel>(&panel, &PurchaseBoosterPanel::OnPurchaseButtonClicked);
    panel.purchaseOption = Ref<SceneObject>(coins.Owner());
    UiButton(body, "Close", "Close", Tone::Blue, {0, -385}, {360, 130}).onClick.Connect<Panel>(&panel, &Panel::Close);
}

// Has the same icon, name and description as the offer but nothing to choose, so the single button
// goes straight to the base panel's Close. imageIcon is a text with an emoji in it, not an image.
void BuildUseBoosterPanel(SceneObject& root) {
    auto& panel = root.Add<UseBoosterPanel>();
    RectTransform& body = UiDialog(root, "Booster on!", {860, 820});
    panel.imageIcon = Ref<Text>(UiText(body, "Icon", kBoosterGlyph, 130, {240, 150}, {0, 190}));
    panel.boosterName = Ref<Text>(UiLocalizedText(body, "Name", "Damage boost", 60, {700, 80}, {0, 60}));
    panel.des = Ref<Text>(Description(body, "Stronger shots for the next run", -60));
    UiButton(body, "Close", "OK", Tone::Green, {0, -200}, {360, 150}).onClick.Connect<Panel>(&panel, &Panel::Close);
}

// A dim screen with a gold ring over the booster's button and a hand that points at it; a tap anywhere closes it.
void BuildTutorialBoosterPanel(SceneObject& root) {
    auto& panel = root.Add<TutorialBoosterPanel>();
    // The zero size is only a placeholder. The button's root and its face are separate rectangles,
    // so both are stretched below.
    Button& dim = UiButton(root.Tf(), "Close", "", Tone::Navy, {0, 0}, {0, 0});
    static_cast<RectTransform&>(dim.Owner().Tf()).Stretch();
    static_cast<RectTransform&>(dim.targetGraphic->Owner().Tf()).Stretch();
    // The dimming comes from the root's image at 60% opacity. The face on top of it gets zero
    // alpha, so it adds no colour of its own.
    dim.Owner().Get<UiImage>()->color = Color::Rgb(0x1B2A4A, 0.6f);
    static_cast<UiImage*>(dim.targetGraphic.Get())->color = Color::Rgb(0, 0);
    // The button fills the screen, so it gets no visual reaction to being pressed.
    dim.transition = Button::Transition::None;
    ButtonLabel(dim).Owner().SetActive(false);
    dim.onClick.Connect<Panel>(&panel, &Panel::Close);
    // Parent of the ring, the hand and the hint. The panel receives this rectangle, so moving it
    // carries all three along with their offsets.
    RectTransform& mask = UiNode("Mask", root.Tf(), {240, 240});
    RectTransform& ring = UiCard("Ring", mask, {240, 240}, Tone::Gold);
    ring.Owner().Get<UiImage>()->color = Color::Rgb(0xFFC233, 0.55f);
    // Half of the 240 side, which rounds the square card into a circle.
    ring.Owner().Get<UiImage>()->cornerRadius = 120;
    // Keeps the ring from catching taps, which would otherwise not reach the closing button
    // beneath it.
    ring.Owner().Get<UiImage>()->raycastTarget = false;
    UiText(mask, "Hand", "\U0001F446", 130, {180, 180}, {60, -190});
    UiLocalizedText(mask, "Hint", "Tap the booster", 56, {640, 80}, {0, 330});
    panel.mask = Ref<RectTransform>(mask);
}

// Lays out two full-size views, each with its own CanvasGroup for the panel to drive. Only the
// start view is left active here.
void BuildEndlessGamePanel(SceneObject& root) {
    auto& panel = root.Add<EndlessGamePanel>();
    RectTransform& start = UiNode("StartView", root.Tf(), {0, 0});
    start.Stretch();
    panel.startView = Ref<CanvasGroup>(start.Owner().Add<CanvasGroup>());
    Button& tap = UiButton(start, "Start", "", Tone::Card, {0, 0}, {0, 0});
    // The insets pull the invisible tap area in by 400 units from the bottom and 460 from the top.
    static_cast<RectTransform&>(tap.Owner().Tf()).Stretch({0, 400}, {0, -460});
    tap.Owner().Get<UiImage>()->color = Color::Rgb(0, 0);
    static_cast<UiImage*>(tap.targetGraphic.Get())->color = Color::Rgb(0, 0);
    tap.transition = Button::Transition::None;
    ButtonLabel(tap).Owner().SetActive(false);
    tap.onClick.Connect<EndlessGamePanel>(&panel, &EndlessGamePanel::OnStartGameButtonClicked);
    // The last pair is the anchor: {0.5, 1} measures down from the middle of the top edge, while
    // {0.5, 0} in the next text measures up from the bottom.
    UiLocalizedText(start, "Title", "Endless", 110, {700, 140}, {0, -320}, {0.5f, 1});
    UiLocalizedText(start, "TapToStart", "Tap to start", 76, {900, 110}, {0, 700}, {0.5f, 0});
    Button& normal = UiButton(start, "Normal", "Levels", Tone::Blue, {-190, -700}, {320, 150});
    auto& normalRect = static_cast<RectTransform&>(normal.Owner().Tf());
    // Moves the anchors to the top right corner. The position is then set again so that it counts
    // from there: 190 units left of the corner and 700 below it.
    normalRect.SetAnchors({1, 1}, {1, 1});
    normalRect.SetAnchoredPosition({-190, -700});
    normal.onClick.Connect<EndlessGamePanel>(&panel, &EndlessGamePanel::OnNormalModeClicked);
    Button& lock = UiIconButton(start, "LockWeapon", "", Tone::Navy, kLockWeaponAt, {1, 1}, 170);
    // The icon button is made without a glyph, and this text takes its place so that the panel can
    // hold it. It starts with the panel's own unlocked icon.
    panel.weaponLockIcon =
        Ref<Text>(UiText(lock.targetGraphic->Owner().Tf(), "Lock", panel.unlockedWeaponIcon, 80, {150, 150}));
    lock.onClick.Connect<EndlessGamePanel>(&panel, &EndlessGamePanel::OnLockWeaponClicked);
    RectTransform& game = UiNode("GameView", root.Tf(), {0, 0});
    game.Stretch();
    panel.gameView = Ref<CanvasGroup>(game.Owner().Add<CanvasGroup>());
    UiLocalizedText(game, "Title", "Endless", 70, {640, 100}, {0, -230}, {0.5f, 1});
    // The view is filled and its group handed to the panel first; then it is switched off, leaving
    // the start view alone.
    game.Owner().SetActive(false);
}

}  // namespace

// Ties each template key to the function that fills the panel's root object. A further pop-up in
// this group needs its own row here.
void RegisterBoosterLayouts() {
    RegisterPanelTemplate(PurchaseBoosterTemplate, BuildPurchaseBoosterPanel);
    RegisterPanelTemplate(UseBoosterTemplate, BuildUseBoosterPanel);
    RegisterPanelTemplate(TutorialBoosterTemplate, BuildTutorialBoosterPanel);
    RegisterPanelTemplate(EndlessGameTemplate, BuildEndlessGamePanel);
}

}  // namespace lf
