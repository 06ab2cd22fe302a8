/*
 * Builds the object tree of the game map and the two data assets behind it, and registers each
 * under its key. RegisterMapTemplates has to run first, because BuildGameMap finds the tree by its
 * template name and building that tree loads the BgConfig asset. The tree is one controller that
 * holds references to its sun, backgrounds and weathers. Those are kept in lists indexed by the
 * number of the BgType, so that number links everything here.
 */
#include "templates/map/MapTemplates.h"

#include <memory>

#include "engine/data/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "level/map/BgConfig.h"
#include "level/map/GameMapController.h"
#include "level/map/LevelMap.h"
#include "templates/map/Backgrounds.h"

namespace lf {
namespace {

// Which background each level is played in front of, one level a line; levels past the table take City.
// clang-format off
constexpr LevelMapData kLevelBackgrounds[] = {
    {1, BgType::City},
    {2, BgType::Park},
    {3, BgType::Bridge},
    {4, BgType::Desert},
    {5, BgType::Field},
    {6, BgType::Winter},
    {7, BgType::Sewer},
    {8, BgType::Park},
    {9, BgType::Bridge},
    {10, BgType::Field},
    {11, BgType::Sewer},
    {12, BgType::Aqua},
    {13, BgType::Aqua},
    {14, BgType::Winter},
    {15, BgType::Desert},
    {16, BgType::Desert_2},
    {17, BgType::Desert_2},
    {18, BgType::City},
    {19, BgType::Bridge},
    {20, BgType::Desert},
    {21, BgType::Hospital},
    {22, BgType::Winter},
    {23, BgType::Aqua},
    {24, BgType::Sewer},
    {25, BgType::Field},
    {26, BgType::Bridge},
    {27, BgType::City},
    {28, BgType::Desert_2},
    {29, BgType::Park},
    {30, BgType::Hospital},
};
// clang-format on

std::unique_ptr<LevelMap> BuildLevelMap() {
    auto map = std::make_unique<LevelMap>();
    map->datas.assign(std::begin(kLevelBackgrounds), std::end(kLevelBackgrounds));
    return map;
}

std::unique_ptr<BgConfig> BuildBgConfig() {
    auto config = std::make_unique<BgConfig>();
    config->datas = BackgroundAirs();
    return config;
}

void BuildGameMapRoot(SceneObject& root) {
    auto& controller = root.Add<GameMapController>();
    SceneObject& world = SceneObject::Create("World", &root.Tf());
    controller.world = world.Tf();
    SceneObject& sun = SceneObject::Create("Sun", &root.Tf());
    sun.Tf().SetLocalEulerAngles({50, -30, 0});
    controller.mainLight = sun.Add<Light>();
    SceneObject& weather = SceneObject::Create("Weather", &root.Tf());
    // One pass adds one entry to each of the three lists, so entry i of maps, weathers and
    // secondaryWeathers belongs to BgType i. Skipping a type here would shift all the later ones.
    for (int i = 0; i < kBgTypeCount; ++i) {
        const auto type = static_cast<BgType>(i);
        BuiltBackground built = BuildBackground(type, root.Tf(), world.Tf());
        // Backgrounds start switched off, and only City is switched on, after the loop.
        // BuildWeather likewise returns its effects inactive.
        built.map->SetActive(false);
        controller.maps.emplace_back(*built.map);
        const auto [first, second] = BackgroundWeathers(type);
        controller.weathers.emplace_back(BuildWeather(weather.Tf(), first));
        controller.secondaryWeathers.emplace_back(BuildWeather(weather.Tf(), second));
    }
    // The weapon lesson's highlight camera: it draws only the pickups that the lesson puts on its layer.
    SceneObject& tutorialCamera = SceneObject::Create("CameraTutorial", &root.Tf());
    auto& highlight = SceneObject::Create("HighlightCamera", &tutorialCamera.Tf()).Add<Camera>();
    highlight.clearFlags = ClearFlags::ColorAndDepth;
    highlight.backgroundColor = Color{0, 0, 0, 0};
    // With no layer in the mask the camera draws nothing until a layer is set.
    highlight.cullingMask = 0;
    // The camera and its parent object both start off, so showing the highlight takes switching on
    // both.
    highlight.SetEnabled(false);
    tutorialCamera.SetActive(false);
    controller.cameraTutorial = Ref<SceneObject>(tutorialCamera);
    controller.bgConfig = Assets::Load<BgConfig>(kBgConfigAsset);
    controller.maps[static_cast<size_t>(BgType::City)]->SetActive(true);
}

}  // namespace

// The builders are passed as functions and not called here, so the order of these three lines does
// not matter.
void RegisterMapTemplates() {
    Assets::Register<LevelMap>(LevelMap::kAssetKey, BuildLevelMap);
    Assets::Register<BgConfig>(kBgConfigAsset, BuildBgConfig);
    Templates::Register(kGameMapTemplate, BuildGameMapRoot);
}

SceneObject& BuildGameMap(Transform* parent) { return Templates::Instantiate(kGameMapTemplate, parent); }

}  // namespace lf
