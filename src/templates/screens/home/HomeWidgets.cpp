// The home screen's widgets: the life counter, the buff countdowns and the free-gem offer.
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/offers/FreeGemGroup.h"
#include "meta/offers/FreeGemTimeView.h"
#include "screens/hud/LifeView.h"
#include "screens/rewards/RewardBuffView.h"
#include "templates/screens/home/HomeLayouts.h"
#include "templates/ui/UiKit.h"

namespace lf {
namespace {

// Builds every widget as a tree of UI objects and gives its changing parts to a view component
// through Ref fields, so the view drives objects it did not create. PlaceHomeWidgets calls the
// three builders; each adds its component to an object of the widget, fills the refs and returns
// the component. Parts that share a spot, such as the watch button and the countdown card, are
// told apart by which of them is active.
constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1};

// UiCard takes no anchor, so the anchors are set afterwards and the position is applied again to
// count from the new anchor point.
RectTransform& Pill(const std::string& name, Transform& parent, Vec2 size, Vec2 position, Vec2 anchor) {
    RectTransform& pill = UiCard(name, parent, size, Tone::Navy, position);
    pill.SetAnchors(anchor, anchor);
    pill.SetAnchoredPosition(position);
    pill.Owner().Get<UiImage>()->color = Color::Rgb(0x1B2A4A, 0.75f);
    return pill;
}

// Returns the same text it was given, so it can wrap the call that creates the text.
Text& Dark(Text& text) {
    text.color = ToneColor(Tone::Navy);
    text.outlineWidth = 0;
    return text;
}

}  // namespace

LifeView& UiLifeView(Transform& parent, Vec2 position, Vec2 anchor) {
    // The whole pill is the button; it opens the refill while lives are not full.
    Button& button = UiButton(parent, "Lives", "", Tone::Red, position, {380, 120});
    // The cast is unchecked: it relies on the button's object having a RectTransform as its
    // transform.
    auto& rect = static_cast<RectTransform&>(button.Owner().Tf());
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    // The button's own label is hidden because the heart, count and time below are separate texts
    // on its face.
    ButtonLabel(button).Owner().SetActive(false);
    Transform& face = button.targetGraphic->Owner().Tf();
    auto& view = button.Owner().Add<LifeView>();
    UiText(face, "Heart", "\u2764\uFE0F", 64, {80, 90}, {-145, 0});
    view._lifeCountText = Ref<Text>(UiText(face, "Count", "5", 56, {60, 90}, {-78, 0}));
    // Has the same offset and size as Count, so the two would overlap if both were shown. The view
    // gets a ref to each.
    RectTransform& infinite = UiNode("Infinite", face, {60, 90}, {-78, 0});
    UiText(infinite, "Mark", "\u221E", 64, {60, 90});
    view._infHeartIcon = Ref<SceneObject>(infinite.Owner());
    view._timeText = Ref<Text>(UiText(face, "Time", "Full", 46, {160, 80}, {40, 0}));
    RectTransform& add = UiCard("Add", face, {56, 56}, Tone::Green, {148, 0});
    // Half of the 56 unit side, which rounds the square card into a circle.
    add.Owner().Get<UiImage>()->cornerRadius = 28;
    // The badge ignores the pointer, so a press on the plus goes to the pill's button.
    add.Owner().Get<UiImage>()->raycastTarget = false;
    UiText(add, "Plus", "+", 50, {56, 56}, {0, 3});
    view._addIcon = Ref<SceneObject>(add.Owner());
    button.onClick.Connect<LifeView>(&view, &LifeView::OnClick);
    return view;
}

// The two rows sit at y 60 and -60 and are 100 high, which leaves a gap of 20 between them inside
// the 230 high column.
RewardBuffView& UiBuffView(Transform& parent, Vec2 position, Vec2 anchor) {
    RectTransform& column = UiNode("Buffs", parent, {300, 230}, position, anchor);
    auto& view = column.Owner().Add<RewardBuffView>();
    const auto row = [&](const char* name, const char* glyph, float y, Tone tone) -> std::pair<SceneObject*, Text*> {
        RectTransform& pill = Pill(name, column, {280, 100}, {0, y}, {0.5f, 0.5f});
        // Replaces the whole colour that Pill set, its 0.75 alpha included.
        pill.Owner().Get<UiImage>()->color = ToneColor(tone);
        pill.Owner().Get<UiImage>()->raycastTarget = false;
        UiText(pill, "Icon", glyph, 60, {90, 90}, {-90, 0});
        Text& countdown = UiText(pill, "Countdown", "00:00", 48, {180, 80}, {40, 0});
        return {&pill.Owner(), &countdown};
    };
    auto [damage, damageText] = row("Damage", "\U0001F4A5", 60, Tone::Red);
    auto [revenue, revenueText] = row("Revenue", "\U0001F4B0", -60, Tone::Gold);
    view.dpsIcon = Ref<SceneObject>(*damage);
    view.dpsCountdown = Ref<Text>(*damageText);
    view.revenueIcon = Ref<SceneObject>(*revenue);
    view.revenueCountdown = Ref<Text>(*revenueText);
    // Both rows start hidden; the view reaches them through the refs taken above.
    damage->SetActive(false);
    revenue->SetActive(false);
    return view;
}

FreeGemGroup& UiFreeGemGroup(Transform& parent, Vec2 position, Vec2 anchor) {
    RectTransform& card = UiCard("FreeGems", parent, {300, 310}, Tone::Card, position);
    card.SetAnchors(anchor, anchor);
    card.SetAnchoredPosition(position);
    auto& group = card.Owner().Add<FreeGemGroup>();
    Text& free = Dark(UiLocalizedText(card, "Free", "Free gems", 42, {270, 50}, {0, 122}));
    group.freeText = Ref<SceneObject>(free.Owner());
    // Same words and place as the text above, so it starts hidden. The group holds a ref to both.
    Text& unlimited = Dark(UiLocalizedText(card, "Unlimited", "Free gems", 42, {270, 50}, {0, 122}));
    group.freeTextInf = Ref<SceneObject>(unlimited.Owner());
    unlimited.Owner().SetActive(false);
    UiText(card, "Gem", "<sprite=1>", 64, {80, 70}, {-60, 55});
    Text& reward = UiText(card, "Reward", "x5", 50, {130, 70}, {50, 55});
    group.rewardText = Ref<Text>(reward);
    Text& watched = Dark(UiText(card, "Watched", "0/5", 36, {120, 40}, {0, 2}));
    group.amountWatchedText = Ref<Text>(watched);
    Button& watch = UiButton(card, "WatchAd", "", Tone::Gold, {0, -85}, {260, 120});
    Text& label = ButtonLabel(watch);
    label.SetText("\U0001F3AC");
    // This ref is to the button component and the next one to the object that holds it, so the
    // group can reach either.
    group.watchAdsButton = Ref<Button>(watch);
    group.buttonClaim = Ref<SceneObject>(watch.Owner());
    watch.onClick.Connect<FreeGemGroup>(&group, &FreeGemGroup::OnWatchAdButtonClicked);
    // Lies at the same offset as the watch button and starts inactive, so at first only the button
    // shows.
    RectTransform& countdown = UiCard("Countdown", card, {260, 110}, Tone::Navy, {0, -85});
    auto& time = countdown.Owner().Add<FreeGemTimeView>();
    time.timeText = Ref<Text>(UiText(countdown, "Time", "00h00m", 48, {240, 90}));
    group.timeView = Ref<SceneObject>(countdown.Owner());
    countdown.Owner().SetActive(false);
    return group;
}

// Offsets count from the chosen corner with y pointing up: {-170, -460} is 170 left of the right
// edge and 460 below the top.
void PlaceHomeWidgets(Transform& startView) {
    UiLifeView(startView, {390, -110}, kTopLeft);
    UiFreeGemGroup(startView, {-170, -460}, kTopRight);
    UiBuffView(startView, {170, -900}, kTopLeft);
}

}  // namespace lf
