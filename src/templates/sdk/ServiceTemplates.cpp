// The services' assets and templates: the ad policy and network table, the waiting and ad-break overlays, and
// the attribution-cost library's template with the game's adapter and targeted configuration on it.
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/data/Assets.h"
#include "engine/data/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "sdk/attribution/AttributionCost.h"
#include "services/ads/AdBreakPanel.h"
#include "services/ads/AdConfig.h"
#include "services/ads/AdNetworkData.h"
#include "services/ads/WaitingPanel.h"
#include "services/attribution/VXAppsflyerAdapter.h"
#include "services/attribution/VXRemoteConfig.h"
#include "templates/ui/UiKit.h"

namespace lf {
namespace {

// Above every panel, below the ad service's own screen.
constexpr int kOverlayOrder = 400;
// Sets both the panel's time and its first text, so the two agree when the overlay opens.
constexpr int kAdBreakSeconds = 3;

// Returns parsed content or throws: a file that cannot be read gives a runtime_error with its
// path, so a loader using it does not go on with an empty configuration.
Json ReadAssetJson(const std::string& relativePath) {
    std::optional<std::string> text = Assets::ReadText(relativePath);
    if (!text) throw std::runtime_error("cannot read the asset file " + relativePath);
    return Json::Parse(*text);
}

// Wraps a build function so that an overlay needs to supply only its content; the canvas, its sort
// order and the full-size root come from here.
TemplateInfo OverlayTemplate(std::function<void(SceneObject&)> build) {
    TemplateInfo info;
    info.build = [build = std::move(build)](SceneObject& root) {
        // The canvas is added before the content, so it is already on the root while build runs.
        root.Add<Canvas>().SetSortOrder(kOverlayOrder);
        build(root);
    };
    // Creating the root with a RectTransform is what makes the unchecked cast valid; Stretch then
    // fits it to its parent.
    info.makeRoot = [](std::string name, Transform* parent) -> SceneObject& {
        SceneObject& root = SceneObject::CreateWith<RectTransform>(std::move(name), parent);
        static_cast<RectTransform&>(root.Tf()).Stretch();
        return root;
    };
    return info;
}

void BuildWaitingCanvas(SceneObject& root) {
    auto& panel = root.Add<WaitingPanel>();
    RectTransform& background = UiNode("BackGround", root.Tf(), {0, 0});
    background.Stretch();
    background.Owner().Add<UiImage>().color = ToneColor(Tone::Navy);
    RectTransform& card = UiCard("Card", root.Tf(), {720, 300}, Tone::Card);
    // The translation is looked up while the overlay is being built, so the language must be set
    // by then.
    Text& label = UiLabel(card, Localization::Current().Lookup("Please wait..."), 72);
    label.color = ToneColor(Tone::Navy);
    label.outlineWidth = 0;
    Button& close = UiButton(root.Tf(), "Close", "Close", Tone::Red, {0, -420}, {380, 150});
    close.onClick.Connect(&panel, &WaitingPanel::Dismiss);
}

void BuildAdBreakCanvas(SceneObject& root) {
    auto& panel = root.Add<AdBreakPanel>();
    // Set on the component before any text is built from it.
    panel._time = kAdBreakSeconds;
    // The panel's own format string is the lookup key and is replaced by the result. This comes
    // before the TimeText call below, which supplies the first label.
    panel._format = Localization::Current().Lookup(panel._format);
    RectTransform& dimmer = UiNode("Dimmer", root.Tf(), {0, 0});
    dimmer.Stretch();
    dimmer.Owner().Add<UiImage>().color = Color::Rgb(0x1B2A4A, 0.85f);
    RectTransform& card = UiCard("Card", root.Tf(), {860, 520}, Tone::Card);
    // The card reaches from -260 to 260. The ribbon takes 75 to 225 and the reward row -190 to 10,
    // so they do not overlap.
    RectTransform& ribbon = UiCard("Title", card, {780, 150}, Tone::Gold, {0, 150});
    Text& time = UiLabel(ribbon, panel.TimeText(kAdBreakSeconds), 72);
    RectTransform& rewardRow = UiNode("Reward", card, {780, 200}, {0, -90});
    // Starts empty; the panel gets a ref to it, as it does to the time text.
    Text& reward = UiLabel(rewardRow, "", 96);
    reward.color = ToneColor(Tone::Gold);
    panel._timeText = Ref<Text>(time);
    panel._rewardText = Ref<Text>(reward);
}

// The attribution-cost library's components with the game's own two on one template.
void BuildVexpend(SceneObject& root) {
    // The library's two components each get a child object, while the game's two share the root.
    SceneObject::Create("AttributionTracking", &root.Tf()).Add<CostAttributionTracking>();
    SceneObject::Create("AnalyticsBridge", &root.Tf()).Add<CostAnalyticsBridge>();
    root.Add<VXRemoteConfig>();
    root.Add<VXAppsflyerAdapter>();
}

}  // namespace

void RegisterServiceTemplates() {
    // The file is read inside the loader, so a missing or malformed one fails when the loader
    // runs.
    Assets::Register<AdConfig>(AdConfig::AssetKey, [] {
        return std::make_unique<AdConfig>(AdConfig::FromJson(ReadAssetJson("config/ads/AdConfig_Default.json")));
    });
    Assets::Register<AdNetworkData>(AdNetworkData::AssetKey, [] {
        return std::make_unique<AdNetworkData>(
            AdNetworkData::FromJson(ReadAssetJson("config/ads/AdNetworkConfig.json")));
    });
    Templates::Register(WaitingPanel::PREFAB_ADDRESS, OverlayTemplate(BuildWaitingCanvas));
    Templates::Register(AdBreakPanel::PREFAB_ADDRESS, OverlayTemplate(BuildAdBreakCanvas));
    // Registered with the bare build function: it has no screen content, so it takes neither the
    // canvas nor the stretched root of the overlays.
    Templates::Register("Vexpend", BuildVexpend);
}

}  // namespace lf
