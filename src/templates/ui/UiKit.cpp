/*
 * Builds the widgets of a panel as trees of scene objects. UiNode makes the rectangle under each
 * widget; labels, cards and buttons add graphics to it, and counters, setting rows and dialogs are
 * put together from those. The helpers return references into the tree, so a caller can go on
 * adjusting the part it gets. RegisterPanelTemplate stores a builder that fills a panel's root
 * later, and RegisterUiKit installs the sprite sheet that the counters' sprite tags index.
 */
#include "templates/ui/UiKit.h"

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "screens/currency/CurrencyView.h"
#include "screens/settings/SettingToggle.h"
#include "shell/ui/animation/FadeUIAnimation.h"
#include "shell/ui/animation/PopUpUIAnimation.h"
#include "shell/ui/panels/Panel.h"
#include "shell/ui/panels/UIPanelAnimationHandler.h"
#include "shell/ui/states/ObjectStateHandler.h"
#include "shell/ui/widgets/AnimatorHandler.h"
#include "shell/ui/widgets/ButtonCustom.h"
#include "templates/ui/UiIcons.h"

namespace lf {
namespace {

constexpr float kCardRadius = 48;
constexpr float kButtonRadius = 40;
constexpr float kLipHeight = 14;  // how far the darker lip shows under a button's face
constexpr float kRibbonHeight = 150;
constexpr float kDimmerAlpha = 0.6f;

// Scales the three colour channels and keeps alpha: a factor of 0.7 leaves 70% of each, which
// gives a lip the hue of its face.
Color Darker(Color color, float factor) { return {color.r * factor, color.g * factor, color.b * factor, color.a}; }

}  // namespace

Color ToneColor(Tone tone) {
    switch (tone) {
        case Tone::Navy:
            return Color::Rgb(0x1B2A4A);
        case Tone::Card:
            return Color::Rgb(0xF4F7FF);
        case Tone::Blue:
            return Color::Rgb(0x2F8CFF);
        case Tone::Green:
            return Color::Rgb(0x3DCB5B);
        case Tone::Gold:
            return Color::Rgb(0xFFC233);
        case Tone::Red:
            return Color::Rgb(0xFF4D5A);
        case Tone::Violet:
            return Color::Rgb(0x9B5CFF);
    }
    // Reached only by a value outside the enumerators; it gets the Card colour.
    return Color::Rgb(0xF4F7FF);
}

// Both anchors are the same point, so the size delta is the whole size. Callers that pass {0, 0}
// call Stretch afterwards, which ties the rectangle to its parent's edges instead.
RectTransform& UiNode(const std::string& name, Transform& parent, Vec2 size, Vec2 position, Vec2 anchor) {
    auto& rect = static_cast<RectTransform&>(SceneObject::CreateWith<RectTransform>(name, &parent).Tf());
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Text& UiLabel(Transform& parent, const std::string& text, float size) {
    RectTransform& rect = UiNode("Label", parent, {0, 0});
    rect.Stretch({16, 8}, {-16, -8});
    auto& label = rect.Owner().Add<Text>();
    label.SetText(text);
    label.SetFontSize(size);
    // Pointer hits pass through the text to the graphic beneath it, such as a button's face.
    label.raycastTarget = false;
    return label;
}

Text& UiText(Transform& parent, const std::string& name, const std::string& text, float size, Vec2 box, Vec2 position,
             Vec2 anchor) {
    RectTransform& rect = UiNode(name, parent, box, position, anchor);
    auto& label = rect.Owner().Add<Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.autoSize = true;
    label.maxSize = size;
    // Keeps the minimum from exceeding the maximum: size 96 may shrink to 24, while size 20 stays
    // at 20.
    label.minSize = std::min(size, 24.0f);
    label.raycastTarget = false;
    return label;
}

Text& UiLocalizedText(Transform& parent, const std::string& name, const std::string& key, float size, Vec2 box,
                      Vec2 position, Vec2 anchor) {
    // The key doubles as the first text, so the label already shows English before a translation
    // is applied.
    Text& label = UiText(parent, name, key, size, box, position, anchor);
    label.Owner().Add<LocalizedText>().SetKey(key);
    return label;
}

RectTransform& UiCard(const std::string& name, Transform& parent, Vec2 size, Tone tone, Vec2 position) {
    RectTransform& rect = UiNode(name, parent, size, position);
    auto& image = rect.Owner().Add<UiImage>();
    image.color = ToneColor(tone);
    image.cornerRadius = kCardRadius;
    return rect;
}

// The button's own object carries the lip image, and the face is a child covering all but the
// bottom 14 units: at the default height of 150 the face is 136 high. The label hangs under the
// face, so it is centred there and not on the whole button.
Button& UiButton(Transform& parent, const std::string& name, const std::string& text, Tone tone, Vec2 position,
                 Vec2 size) {
    const Color face = ToneColor(tone);
    RectTransform& lip = UiNode(name, parent, size, position);
    auto& lipImage = lip.Owner().Add<UiImage>();
    lipImage.color = Darker(face, 0.7f);
    lipImage.cornerRadius = kButtonRadius;
    auto& button = lip.Owner().Add<Button>();
    lip.Owner().Add<ButtonCustom>();
    RectTransform& top = UiNode("Face", lip, {0, 0});
    top.Stretch({0, kLipHeight}, {0, 0});
    auto& faceImage = top.Owner().Add<UiImage>();
    faceImage.color = face;
    faceImage.cornerRadius = kButtonRadius;
    // The target is the face, not the lip. UiIconButton casts it back to UiImage, so it has to
    // stay one.
    button.targetGraphic = Ref<Graphic>(faceImage);
    Text& label = UiLabel(top, text, 60);
    label.autoSize = true;
    label.maxSize = 60;
    label.minSize = 24;
    // An empty text gets no LocalizedText, which leaves the label free for a caller to fill, as
    // UiIconButton does with its glyph.
    if (!text.empty()) label.Owner().Add<LocalizedText>().SetKey(text);
    return button;
}

Button& UiIconButton(Transform& parent, const std::string& name, const std::string& glyph, Tone tone, Vec2 position,
                     Vec2 anchor, float side) {
    Button& button = UiButton(parent, name, "", Tone::Card, position, {side, side});
    auto& rect = static_cast<RectTransform&>(button.Owner().Tf());
    // UiButton anchors at the parent's centre, so the anchors are replaced here and the position
    // is set again relative to them.
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    // The image on the button's own object is the lip; the next line recolours the face. Together
    // they replace the Card tone passed to UiButton.
    button.Owner().Get<UiImage>()->color = Darker(ToneColor(tone), 0.7f);
    static_cast<UiImage*>(button.targetGraphic.Get())->color = ToneColor(tone);
    Text& label = ButtonLabel(button);
    label.SetText(glyph);
    // Half the side, so 75 for the default 150. The minimum of 24 from UiButton still holds.
    label.maxSize = side * 0.5f;
    label.SetFontSize(side * 0.5f);
    return button;
}

// Finds the label by searching below the button, so the button must have a Text there.
// UiSettingRow calls this before it adds further texts, while the label is the only one.
Text& ButtonLabel(Button& button) { return *button.Owner().GetInChildren<Text>(true); }

CurrencyView& UiCounter(Transform& parent, ResourceType type, Vec2 position, Vec2 anchor) {
    // Every type other than DiamondToken is shown as coins.
    const bool gems = type == ResourceType::DiamondToken;
    RectTransform& pill = UiCard(gems ? "Gems" : "Coins", parent, {300, 100}, Tone::Navy, position);
    pill.SetAnchors(anchor, anchor);
    pill.SetAnchoredPosition(position);
    pill.Owner().Get<UiImage>()->color = Color::Rgb(0x1B2A4A, 0.75f);
    pill.Owner().Get<UiImage>()->raycastTarget = false;
    // The badge spans -185 to -75 from the pill's centre, so it sticks out 35 units past the left
    // edge at -150. The amount box, -60 to 140, starts clear of it.
    RectTransform& badge = UiNode("Icon", pill, {110, 110}, {-130, 0});
    UiText(badge, "Glyph", gems ? "<sprite=1>" : "<sprite=0>", 96, {110, 110});
    auto& view = pill.Owner().Add<CurrencyView>();
    view.type = type;
    view.text = Ref<Text>(UiText(pill, "Amount", "0", 58, {200, 90}, {40, 0}));
    return view;
}

SettingToggle& UiSettingRow(Transform& parent, SettingOptionType type, const std::string& label, Vec2 position,
                            float width) {
    // Indexed by the setting's enum value, so the order must match SettingOptionType and the value
    // must lie in 0 to 3.
    static const char* const names[] = {"Sound", "Music", "Vibration", "Notification"};
    RectTransform& row =
        UiCard(std::string(names[static_cast<int>(type)]) + "Row", parent, {width, 150}, Tone::Blue, position);
    row.Owner().Get<UiImage>()->color = Color::Rgb(0xDCE6FA);
    row.Owner().Get<UiImage>()->raycastTarget = false;
    // At the default width of 700 the name spans -330 to 70 and the switch 110 to 330, leaving a
    // margin of 20 at both ends.
    Text& name = UiLocalizedText(row, "Name", label, 56, {width - 300, 120}, {-130, 0});
    name.alignment = Alignment::MiddleLeft;
    name.color = ToneColor(Tone::Navy);
    name.outlineWidth = 0;
    Button& button = UiButton(row, names[static_cast<int>(type)], "", Tone::Green, {width / 2 - 130, 0}, {220, 130});
    Text& state = ButtonLabel(button);
    // Off (0), a grey face over the green one, and on (1).
    RectTransform& off = UiNode("Off", button.Owner().Tf(), {0, 0});
    off.Stretch({0, kLipHeight}, {0, 0});
    auto& grey = off.Owner().Add<UiImage>();
    grey.color = Color::Rgb(0x9AA5BD);
    grey.cornerRadius = kButtonRadius;
    grey.raycastTarget = false;
    UiLocalizedText(off, "Word", "Off", 52, {200, 110});
    RectTransform& on = UiNode("On", button.Owner().Tf(), {0, 0});
    on.Stretch();
    // This node covers the lip too, so the word is raised by 7, half the lip's height, to sit in
    // the middle of the face. "Off" needs no shift because its node covers the face alone.
    UiLocalizedText(on, "Word", "On", 52, {200, 110}, {0, 7});
    // The words "Off" and "On" take the place of the button's own empty label.
    state.Owner().SetActive(false);
    button.Owner().Add<ObjectStateHandler>(
        std::vector<Ref<SceneObject>>{Ref<SceneObject>(off.Owner()), Ref<SceneObject>(on.Owner())});
    auto& toggle = button.Owner().Add<SettingToggle>();
    toggle._type = type;
    button.onClick.Connect<SettingToggle>(&toggle, &SettingToggle::Trigger);
    return toggle;
}

UIAnimationClipPtr DialogFadeClip() {
    // Made on the first call and shared by every dialog after that, as is the pop clip.
    static const auto clip = std::make_shared<FadeUIAnimation>(Curve::EaseInOut(0, 0, 0.2f, 1));
    return clip;
}

UIAnimationClipPtr DialogPopClip() {
    static const auto clip = [] {
        // Starts at 0.6, overshoots to 1.06 at 0.18 and settles at 1 at 0.28.
        Curve pop;
        pop.AddKey(0, 0.6f);
        pop.AddKey(0.18f, 1.06f);
        pop.AddKey(0.28f, 1);
        return std::make_shared<PopUpUIAnimation>(std::move(pop));
    }();
    return clip;
}

RectTransform& UiDialog(SceneObject& root, const std::string& title, Vec2 size) {
    // Added before the card, so that the card is drawn over it.
    RectTransform& dimmer = UiNode("Dimmer", root.Tf(), {0, 0});
    dimmer.Stretch();
    dimmer.Owner().Add<UiImage>().color = Color::Rgb(0x1B2A4A, kDimmerAlpha);
    // The card takes its name from the pop animation's own constant, so the two stay in step.
    RectTransform& content = UiCard(PopUpUIAnimation::ContentHolder, root.Tf(), size, Tone::Card);
    RectTransform& ribbon = UiCard("Title", content, {size.x - 80, kRibbonHeight}, Tone::Blue);
    ribbon.SetAnchors({0.5f, 1}, {0.5f, 1});
    // The ribbon's centre lies 105 below the card's top edge: half its height of 150 plus a gap of
    // 30.
    ribbon.SetAnchoredPosition({0, -kRibbonHeight / 2 - 30});
    Text& heading = UiLabel(ribbon, title, 76);
    heading.autoSize = true;
    heading.maxSize = 76;
    heading.minSize = 30;
    heading.Owner().Add<LocalizedText>().SetKey(title);
    RectTransform& body = UiNode("Body", content, {0, 0});
    // The body starts 210 below the top. The ribbon ends at 180, which leaves 30 between them.
    body.Stretch({50, 50}, {-50, -kRibbonHeight - 60});
    root.Add<UIPanelAnimationHandler>().clips = {DialogFadeClip(), DialogPopClip()};
    return body;
}

void RegisterPanelTemplate(const std::string& key, std::function<void(SceneObject& root)> build) {
    TemplateInfo info;
    // The builder is only stored here and runs later, so whatever it captures must still be valid
    // then.
    info.build = std::move(build);
    info.storedInactive = true;
    info.makeRoot = [](std::string name, Transform* parent) -> SceneObject& {
        SceneObject& root = SceneObject::CreateWith<RectTransform>(std::move(name), parent);
        static_cast<RectTransform&>(root.Tf()).Stretch();
        return root;
    };
    Templates::Register(key, std::move(info));
}

void RegisterUiKit() {
    // UiCounter's tags "<sprite=0>" and "<sprite=1>" rely on the order of this sheet: coin first,
    // then gem.
    UiSystem::Current().SetDefaultSpriteSheet(InlineIcons());
    Panel::PublishAnimationEvents();
    AnimatorHandler::PublishAnimationEvents();
}

}  // namespace lf
