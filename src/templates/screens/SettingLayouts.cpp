// The pop-ups of the UI actions: pause, settings with the language list and the version label, and the notice
// before the first interstitial ad.
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "screens/PanelKeys.h"
#include "screens/settings/AdWarningPanel.h"
#include "screens/settings/LocalizationItem.h"
#include "screens/settings/LocalizationSelectPanel.h"
#include "screens/settings/PausePanel.h"
#include "screens/settings/SettingPanel.h"
#include "screens/settings/VersionText.h"
#include "templates/screens/ScreenLayouts.h"
#include "templates/ui/UiKit.h"

namespace lf {
namespace {

// Ties two places together: RegisterSettingLayouts registers the row template under this key, and
// the language panel gets the same key as its itemPrefab.
constexpr const char* kLanguageRow = "ui-localization-item";

// The component is added first because the two buttons connect to its address. Home calls
// PausePanel's own method, while the green button uses the close of the base class Panel.
void BuildPausePanel(SceneObject& root) {
    auto& panel = root.Add<PausePanel>();
    RectTransform& body = UiDialog(root, "Paused", {860, 840});
    UiSettingRow(body, SettingOptionType::Sound, "Sound", {0, 180});
    UiSettingRow(body, SettingOptionType::Music, "Music", {0, 10});
    UiButton(body, "Home", "Home", Tone::Red, {-185, -180}, {330, 150})
        .onClick.Connect<PausePanel>(&panel, &PausePanel::ToHome);
    UiButton(body, "Close", "Continue", Tone::Green, {185, -180}, {330, 150})
        .onClick.Connect<Panel>(&panel, &Panel::Close);
}

// The four option rows step down by 170 (505, 335, 165, -5), so another row needs the buttons and
// the version label moved down and the dialog made taller.
void BuildSettingPanel(SceneObject& root) {
    auto& panel = root.Add<SettingPanel>();
    RectTransform& body = UiDialog(root, "Settings", {860, 1430});
    UiSettingRow(body, SettingOptionType::Sound, "Sound", {0, 505});
    UiSettingRow(body, SettingOptionType::Music, "Music", {0, 335});
    UiSettingRow(body, SettingOptionType::Vibration, "Vibration", {0, 165});
    UiSettingRow(body, SettingOptionType::Notification, "Notifications", {0, -5});
    UiButton(body, "Language", "Language", Tone::Blue, {0, -195}, {560, 150})
        .onClick.Connect<SettingPanel>(&panel, &SettingPanel::OnLanguageButtonClicked);
    UiButton(body, "Close", "Close", Tone::Green, {0, -375}, {440, 150}).onClick.Connect<Panel>(&panel, &Panel::Close);
    // The version label; taps on it count towards the debug switch.
    RectTransform& label = UiNode("Version", body, {600, 60}, {0, -505});
    auto& image = label.Owner().Add<UiImage>();
    // Alpha 0 keeps the image unseen, so only the text made below shows in the 600 by 60 tap area.
    image.color = Color::Rgb(0, 0);
    auto& tap = label.Owner().Add<Button>();
    tap.transition = Button::Transition::None;
    auto& version = label.Owner().Add<VersionText>();
    Text& text = UiText(label, "Text", "", 36, {600, 60});
    text.color = ToneColor(Tone::Navy);
    text.outlineWidth = 0;
    // The same VersionText writes into this text, receives the taps and is held by the panel, so
    // all three have to point to one component.
    version._text = Ref<Text>(text);
    tap.onClick.Connect<VersionText>(&version, &VersionText::ForceDebugMode);
    panel.versionText = Ref<VersionText>(version);
}

void BuildLanguageRow(SceneObject& row) {
    auto& item = row.Add<LocalizationItem>();
    Button& button = UiButton(row.Tf(), "LanguageItem", "", Tone::Blue, {0, 0}, {680, 130});
    Text& name = ButtonLabel(button);
    // On a width of 680 the name ends at 340 - 110 = 230 from the centre, and the tick, 90 wide at
    // 280, starts at 235. A larger tick or a smaller inset makes them overlap.
    name.RectTf().Stretch({110, 8}, {-110, -8});  // clear of the mark on the right
    item.content = Ref<Text>(name);
    RectTransform& tick = UiCard("Tick", button.Owner().Tf(), {90, 90}, Tone::Green, {280, 7});
    // Half of the 90 side, which turns the square card into a circle.
    tick.Owner().Get<UiImage>()->cornerRadius = 45;
    // The tick lies over the button, so it is kept out of raycasts and a tap on it still reaches
    // the button.
    tick.Owner().Get<UiImage>()->raycastTarget = false;
    UiText(tick, "Mark", "\u2714\uFE0F", 54, {90, 90});
    item.tickObject = Ref<SceneObject>(tick.Owner());
    button.onClick.Connect<LocalizationItem>(&item, &LocalizationItem::OnClicked);
}

// No rows are made here: the panel gets the list as the parent and the template key to make them
// from. Four rows of 130 with gaps of 30 take 610 of the list's 720, while five would need 770.
void BuildLocalizationSelectPanel(SceneObject& root) {
    auto& panel = root.Add<LocalizationSelectPanel>();
    RectTransform& body = UiDialog(root, "Language", {860, 1160});
    RectTransform& list = UiNode("List", body, {700, 720}, {0, 90});
    auto& column = list.Owner().Add<VerticalLayoutGroup>();
    column.spacing = 30;
    column.childAlignment = Alignment::UpperCenter;
    panel.content = Ref<RectTransform>(list);
    panel.itemPrefab = kLanguageRow;
    UiButton(body, "Close", "Close", Tone::Green, {0, -380}, {440, 150}).onClick.Connect<Panel>(&panel, &Panel::Close);
}

void BuildAdWarningPanel(SceneObject& root) {
    auto& panel = root.Add<AdWarningPanel>();
    RectTransform& body = UiDialog(root, "A short break", {860, 860});
    UiText(body, "Icon", "\U0001F4FA", 120, {300, 160}, {0, 170});
    Text& text = UiLocalizedText(body, "Text", "Ads keep the game free. One may play before you go on.", 52, {740, 220},
                                 {0, -20});
    text.color = ToneColor(Tone::Navy);
    text.outlineWidth = 0;
    // Unlike the other pop-ups here, this one closes through its own method instead of
    // Panel::Close, so the panel can tie further steps to the tap.
    UiButton(body, "Close", "OK", Tone::Green, {0, -230}, {440, 150})
        .onClick.Connect<AdWarningPanel>(&panel, &AdWarningPanel::OnCloseButtonClicked);
}

}  // namespace

// The four pop-ups share the panel registration. The language row is a plain list item, so it
// fills in a TemplateInfo with its own root maker.
void RegisterSettingLayouts() {
    RegisterPanelTemplate(PanelKeys::Pause, BuildPausePanel);
    RegisterPanelTemplate(PanelKeys::Setting, BuildSettingPanel);
    RegisterPanelTemplate(PanelKeys::LocalizationSelect, BuildLocalizationSelectPanel);
    RegisterPanelTemplate(PanelKeys::AdWarning, BuildAdWarningPanel);
    TemplateInfo row;
    row.build = BuildLanguageRow;
    row.makeRoot = [](std::string name, Transform* parent) -> SceneObject& {
        SceneObject& object = SceneObject::CreateWith<RectTransform>(std::move(name), parent);
        // The cast holds only because CreateWith made the object with a RectTransform. The size
        // equals that of the button in BuildLanguageRow, so the list spaces rows by what is seen.
        static_cast<RectTransform&>(object.Tf()).SetSizeDelta({680, 130});
        return object;
    };
    Templates::Register(kLanguageRow, std::move(row));
}

}  // namespace lf
