// The background controller: which background and weather show, the air each one brings, the track root's
// height for three lanes, the colour theme's fallbacks, and the scenery that scrolls with the run.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/config/Global.h"
#include "level/map/BgConfig.h"
#include "level/map/GameMapController.h"
#include "level/map/GameThemeController.h"
#include "level/map/GameThemeData.h"
#include "level/map/LevelMap.h"
#include "level/map/MapScroller.h"
#include "run/state/GameRunManager.h"
#include "shell/startup/App.h"
#include "templates/map/MapTemplates.h"

namespace lf {
namespace {

// The controller is assembled by hand rather than from the templates, so each test knows exactly
// which backgrounds, weathers and air rows exist. The objects all hang under one root, where the
// controller finds "World" by name.
class MapControl : public ::testing::Test {
protected:
    // A controller with three backgrounds, a weather pair for each and air for the first two.
    void SetUp() override {
        SceneObject& eye = SceneObject::Create("Main Camera");
        eye.SetTag("MainCamera");
        camera = &eye.Add<Camera>();
        SceneObject& root = SceneObject::Create("GameMapController");
        controller = &root.Add<GameMapController>();
        SceneObject::Create("World", &root.Tf());
        controller->mainLight = SceneObject::Create("Sun", &root.Tf()).Add<Light>();
        for (int i = 0; i < 3; ++i) {
            controller->maps.emplace_back(SceneObject::Create("Map" + std::to_string(i), &root.Tf()));
            controller->weathers.emplace_back(Weather(root, "A"));
            controller->secondaryWeathers.emplace_back(Weather(root, "B"));
        }
        // As the first test reads them back, a row gives the type, fog colour, camera background,
        // light colour, light intensity, fog start and fog end. A background's index is matched to
        // its type: index 1 brings the City row. Index 2 deliberately has no row.
        air.datas = {{BgType::Bridge, Color::Rgb(0x112233), Color::Rgb(0x445566), Color::Rgb(0x778899), 0.4f, 5, 40},
                     {BgType::City, Color::Rgb(0xAA0000), Color::Rgb(0x00AA00), Color::Rgb(0x0000AA), 0.9f, 10, 50}};
        controller->bgConfig = &air;
        engine.Frame(1.0 / 60);
    }
    // The object is switched off before the particle system is added, and playing on enable is off
    // too, so no weather counts as active until the controller picks one. At 200 particles a
    // second a playing effect emits about three per frame, which gives the clearing check
    // something to clear.
    static ParticleSystem& Weather(SceneObject& root, const std::string& name) {
        ParticleSystem::Settings settings;
        settings.playOnEnable = false;
        settings.rateOverTime = 200;
        SceneObject& object = SceneObject::Create(name, &root.Tf());
        object.SetActive(false);
        return object.Add<ParticleSystem>(settings);
    }
    // The weathers that are switched on.
    int ActiveWeathers() const {
        // Both lists are counted over every background, so a weather left on by a background shown
        // earlier is counted as well.
        int active = 0;
        for (const auto* list : {&controller->weathers, &controller->secondaryWeathers})
            for (const Ref<ParticleSystem>& effect : *list) active += effect->Owner().ActiveSelf() ? 1 : 0;
        return active;
    }

    Engine engine{5};
    BgConfig air;
    Camera* camera = nullptr;
    GameMapController* controller = nullptr;
};

TEST_F(MapControl, ABackgroundBringsItsAirAndOneWithoutAirKeepsThePrevious) {
    controller->SetMap(1);
    EXPECT_TRUE(controller->maps[1]->ActiveSelf());
    EXPECT_FALSE(controller->maps[0]->ActiveSelf());
    // Held by reference, so the checks in the loop below read the environment as it is after each
    // later SetMap, not a copy from the first one.
    const FogSettings& fog = RenderEnvironment::Current().fog;
    EXPECT_EQ(fog.color, Color::Rgb(0xAA0000));
    EXPECT_EQ(fog.start, 10);
    EXPECT_EQ(fog.end, 50);
    EXPECT_EQ(camera->backgroundColor, Color::Rgb(0x00AA00));
    EXPECT_EQ(controller->mainLight->color, Color::Rgb(0x0000AA));
    EXPECT_EQ(controller->mainLight->intensity, 0.9f);

    // Index 2 shows its map but leaves fog, camera and light as City set them. Index 7 matches
    // none of the three maps, so all of them must be off, and the City air still stays.
    for (int index : {2, 7}) {  // no air for the third background; no background at all for 7
        controller->SetMap(index);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(controller->maps[size_t(i)]->ActiveSelf(), i == index) << index;
        EXPECT_EQ(fog.color, Color::Rgb(0xAA0000));
        EXPECT_EQ(camera->backgroundColor, Color::Rgb(0x00AA00));
        EXPECT_EQ(controller->mainLight->intensity, 0.9f);
    }
    EXPECT_EQ(ActiveWeathers(), 0) << "a background that does not exist has no weather";
}

// Three outcomes at equal odds over 300 draws give 100 expected each. The spread of such a count
// is about 8, the square root of 300 * 1/3 * 2/3, so a tolerance of 30 leaves wide room for chance
// yet catches an outcome that is favoured or missing.
TEST_F(MapControl, EachLevelDrawsNoWeatherOrOneOfItsBackgroundsTwoAtEqualOdds) {
    int none = 0, first = 0, second = 0;
    for (int draw = 0; draw < 300; ++draw) {
        controller->SetMap(draw % 3);
        engine.Frame(1.0 / 60);
        // The background changes on every draw, so this also proves that SetMap switches off the
        // weather of the one before. Without that the count would climb past 1.
        ASSERT_LE(ActiveWeathers(), 1);
        const ParticleSystem& a = *controller->weathers[size_t(draw % 3)];
        const ParticleSystem& b = *controller->secondaryWeathers[size_t(draw % 3)];
        if (a.Owner().ActiveSelf()) {
            ++first;
            EXPECT_TRUE(a.IsPlaying());
        } else if (b.Owner().ActiveSelf()) {
            ++second;
            EXPECT_TRUE(b.IsPlaying());
        } else {
            ++none;
        }
    }
    for (int count : {none, first, second}) EXPECT_NEAR(count, 100, 30);
    // Each list is stopped separately, because StopWeather handles only the list it is given. The
    // check afterwards covers all six effects, including those whose objects were already off.
    GameMapController::StopWeather(controller->weathers);
    GameMapController::StopWeather(controller->secondaryWeathers);
    for (const auto* list : {&controller->weathers, &controller->secondaryWeathers})
        for (const Ref<ParticleSystem>& effect : *list) EXPECT_EQ(effect->ParticleCount(), 0u) << "stopped and cleared";
}

TEST_F(MapControl, ThreeLanesLiftTheTrackRootAndOtherLayoutsPutItBack) {
    Transform& world = *controller->Tf().Find("World");
    // X and z are given values other than zero to show that only the height is changed and that
    // the rest of the position survives both switches.
    world.SetLocalPosition({1, 0, 3});
    controller->SetLevelType(LevelType::ThreeLane);
    EXPECT_EQ(world.LocalPosition(), Vec3(1, GameMapController::kThreeLaneHeight, 3));
    controller->SetLevelType(LevelType::TwoLaneRight);
    EXPECT_EQ(world.LocalPosition(), Vec3(1, 0, 3));

    // A frame passes after Destroy, before the layout is set again. The last call has no
    // assertion: it passes by returning without a track root to move.
    SceneObject::Destroy(&world.Owner());
    engine.Frame(1.0 / 60);
    controller->SetLevelType(LevelType::ThreeLane);  // without a track root nothing happens
}

TEST(LevelMapTable, ALevelTheTableDoesNotNameIsPlayedInTheCity) {
    LevelMap map;
    map.datas = {{1, BgType::Park}, {2, BgType::Sewer}, {2, BgType::Aqua}};
    EXPECT_EQ(map.GetBgType(1), BgType::Park);
    EXPECT_EQ(map.GetBgType(2), BgType::Sewer) << "the first entry of a level";
    EXPECT_EQ(map.GetBgType(3), BgType::City);
    EXPECT_EQ(map.GetBgType(0), BgType::City);
}

TEST(GameTheme, AThemeNumberOutsideTheListUsesTheFirstAndColourIndexesAreClamped) {
    Engine engine(3);
    GameThemeDataInfo themes;
    // Each theme's second trail colour is its first plus one, so a colour read back tells both the
    // theme and the index it came from: 0x222223 can only be theme 1, index 1.
    for (uint32_t rgb : {0x111111u, 0x222222u}) {
        GameThemeData theme;
        theme.gatePositiveColor = Color::Rgb(rgb);
        theme.colorTrailProjectiles = {Color::Rgb(rgb), Color::Rgb(rgb + 1)};
        themes.gameThemeDatas.push_back(theme);
    }
    GameThemeController& controller = SceneObject::Create("Theme").Add<GameThemeController>();
    controller.gameThemeDataInfo = &themes;
    EXPECT_EQ(controller.GetGateColorPositive(), Color::Rgb(0x111111)) << "no GameTheme configured";
    const struct {
        int theme;
        uint32_t gate;
    } cases[] = {{1, 0x222222}, {2, 0x111111}, {-1, 0x111111}};
    // With two themes the valid numbers are 0 and 1. Number 2, one past the end, and -1 both fall
    // back to theme 0 instead of being clamped to the nearest theme, which for 2 would have been
    // 0x222222.
    for (const auto& c : cases) {
        Global::SetGameTheme(c.theme);
        EXPECT_EQ(controller.GetGateColorPositive(), Color::Rgb(c.gate)) << c.theme;
    }
    Global::SetGameTheme(1);
    // Unlike theme numbers, colour indexes go to the nearest end: -4 becomes 0 and 9 becomes 1,
    // the last of the two colours.
    EXPECT_EQ(controller.GetColorTrailProjectile(-4), Color::Rgb(0x222222));
    EXPECT_EQ(controller.GetColorTrailProjectile(9), Color::Rgb(0x222223));
}

// The real map: one background's scenery at a time, and markings and props that move only while the run runs.
TEST(GameMapScenery, ShowsWithItsBackgroundAndScrollsWithTheRun) {
    Engine engine(9);
    RegisterAllTemplates();
    GameMapController& map = *BuildGameMap(nullptr).Get<GameMapController>();
    engine.Frame(1.0 / 60);
    map.SetMap(static_cast<int>(BgType::Winter));
    Transform& world = *map.Tf().Find("World");
    for (size_t i = 0; i < world.ChildCount(); ++i)
        EXPECT_EQ(world.Child(i).Owner().ActiveSelf(), world.Child(i).Owner().Name() == "SceneryWinter")
            << world.Child(i).Owner().Name();

    // The road markings belong to the background's own object, while the props belong to the
    // scenery under the track root. Both are followed, since each has its own scroller.
    SceneObject& shown = *map.maps[size_t(BgType::Winter)];
    MapScroller& markings = *shown.Tf().Find("Markings")->Owner().Get<MapScroller>();
    MapScroller& props = *world.Find("SceneryWinter/Props")->Owner().Get<MapScroller>();
    for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 60);
    EXPECT_EQ(markings.Offset(), 0) << "still before the run starts";
    GameRunManager::Instance().StartGame();
    for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60);
    // Sixty frames of 1/60 s make one second, so the expected distance equals the speed per
    // second, a tenth of the mover speed.
    const float speed = static_cast<float>(Global::MoverSpeed()) / 10;
    EXPECT_NEAR(props.Offset(), speed, 0.01f) << "a second at the lane content's speed";
    // The markings wrap round at their period, because the pattern looks the same after one
    // repeat. The props are compared with the unwrapped distance above, so that check holds only
    // while their period is longer than one second's travel.
    EXPECT_NEAR(markings.Offset(), std::fmod(speed, markings.period), 0.01f);
    // The offset grows upwards from zero, while the object itself moves towards negative z.
    EXPECT_NEAR(markings.Tf().LocalPosition().z, -markings.Offset(), 1e-5f);
    GameRunManager::Instance().Stop();
    const float stoppedAt = props.Offset();
    for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 60);
    EXPECT_EQ(props.Offset(), stoppedAt);
}

}  // namespace
}  // namespace lf
