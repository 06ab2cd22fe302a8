// Pictures of the ten backgrounds from the game camera, high behind the squad, with a gate of each colour on the
// track, and of each background's two weathers; and of every gate kind close enough to read. Set
// LANEFIRE_SHOT_DIR to keep them as PNG files.
#include <gtest/gtest.h>

#include "engine/render/RenderFixture.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/ParticleSystem.h"
#include "foundation/config/Global.h"
#include "foundation/pools/PoolManager.h"
#include "level/gates/GateFixed.h"
#include "level/gates/GateMulti.h"
#include "level/gates/GateRewardLane.h"
#include "level/gates/GateSide.h"
#include "level/gates/GateSingle.h"
#include "level/gates/GateTwo.h"
#include "level/map/BgConfig.h"
#include "level/map/GameMapController.h"
#include "level/map/GameThemeController.h"
#include "run/camera/CameraScreenResolution.h"
#include "run/player/PlayerManager.h"
#include "shell/startup/App.h"
#include "templates/gates/GateTemplates.h"
#include "templates/map/MapTemplates.h"
#include "templates/run/ProjectileTemplates.h"
#include "templates/run/SoldierTemplates.h"

namespace lf::test {
namespace {

class MapPictures : public RenderTestOf<540, 960> {};

const char* const kNames[] = {"bridge", "city",  "sewer",  "desert", "winter",
                              "park",   "field", "canyon", "aqua",   "hospital"};

// The game scene's map, squad and camera, with a blue, a red and a gold gate coming down the track.
struct MapWorld {
    explicit MapWorld(bool withGates = true) : engine(300) {
        RegisterAllTemplates();
        config.poolDatas = SoldierPoolRows();
        for (PoolData& row : GatePoolRows()) config.poolDatas.push_back(std::move(row));
        SceneObject::Create("PoolManager").Add<PoolManager>().config = &config;
        SceneObject& eye = SceneObject::Create("Main Camera");
        eye.SetTag("MainCamera");
        eye.Tf().SetPosition({0, 10.5f, -8.5f});  // as the game scene's camera rig holds it
        eye.Tf().LookAt({0, 0, 11});
        camera = &eye.Add<Camera>();
        eye.Add<CameraScreenResolution>().horizontalFOV = 62;
        map = BuildGameMap(nullptr).Get<GameMapController>();
        player = &BuildPlayerSide(nullptr);
        engine.Frame(1.0 / 60);
        player->Get<PlayerManager>()->InitGame(14);
        if (withGates) PlaceGates();
        for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 60);
    }
    void PlaceGates() {
        PoolManager& pools = PoolManager::Instance();
        GateData add;
        add.pos = {-1.1f, 0, 13};
        add.scale = Vec3(1);
        add.slot = 1.5f;
        add.values = {12};
        add.maxValue = 30;
        pools.Get<GateSingle>(ObjectKey::GateSingle)->SetData(add);
        GateData take = add;
        take.pos = {1.1f, 0, 13};
        take.values = {-5};
        pools.Get<GateSingle>(ObjectKey::GateSingle)->SetData(take);
        GateMultiData times;
        times.pos = {0, 0, 27};
        times.scale = Vec3(1);
        times.slot = 1.5f;
        times.value = 2;
        times.maxValue = 3;
        times.displayDecimals = 0;
        pools.Get<GateMulti>(ObjectKey::GateMulti)->SetData(times);
    }
    void Show(int index, int weather) {
        map->SetMap(index);
        GameMapController::StopWeather(map->weathers);
        GameMapController::StopWeather(map->secondaryWeathers);
        if (weather > 0) {
            ParticleSystem& effect = *(weather == 1 ? map->weathers : map->secondaryWeathers)[size_t(index)];
            effect.Owner().SetActive(true);
            effect.Play();
        }
        for (int i = 0; i < 150; ++i) engine.Frame(1.0 / 60);  // the weather fills the air
    }

    Engine engine;
    PoolConfigData config;
    Camera* camera = nullptr;
    GameMapController* map = nullptr;
    SceneObject* player = nullptr;
};

Rgba8 Average(const Image& image, int top, int bottom, int left, int right) {
    int64_t r = 0, g = 0, b = 0, n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const Rgba8 p = image.pixels[size_t(y * image.width + x)];
            r += p.r;
            g += p.g;
            b += p.b;
            ++n;
        }
    return {uint8_t(r / n), uint8_t(g / n), uint8_t(b / n), 255};
}

TEST_F(MapPictures, TenBackgroundsDifferBesideTheRoadAndFadeIntoTheirOwnSky) {
    MapWorld world;
    std::vector<Rgba8> roadsides;  // of each background so far
    for (int i = 0; i < kBgTypeCount; ++i) {
        SCOPED_TRACE(kNames[i]);
        world.Show(i, 0);
        const Image image = DrawScene(std::string("map-") + kNames[i]);
        // The track 60 m ahead is drowned in fog of the sky's colour.
        const Rgba8 sky = ToRgba8(world.map->bgConfig->datas[size_t(i)].fogColor);
        const Vec3 far = world.camera->WorldToScreenPoint({0, 0.2f, 60});
        const int farRow = image.height - 1 - static_cast<int>(far.y), farColumn = static_cast<int>(far.x);
        EXPECT_LT(ColorDistance(Average(image, farRow - 3, farRow + 3, farColumn - 3, farColumn + 3), sky), 12);
        EXPECT_EQ(world.camera->backgroundColor, world.map->bgConfig->datas[size_t(i)].cameraColor);
        // The middle distance: the road with its markings, its edges, the ground and the props beside it.
        roadsides.push_back(Average(image, 380, 700, 0, image.width));
        for (int other = 0; other < i; ++other)
            EXPECT_GT(ColorDistance(roadsides[size_t(i)], roadsides[size_t(other)]), 8) << kNames[other];
    }
}

TEST_F(MapPictures, EachBackgroundHasTwoWeathers) {
    MapWorld world;
    for (int i = 0; i < kBgTypeCount; ++i) {
        for (int weather = 1; weather <= 2; ++weather) {
            world.Show(i, weather);
            const ParticleSystem& effect =
                *(weather == 1 ? world.map->weathers : world.map->secondaryWeathers)[size_t(i)];
            EXPECT_GT(effect.ParticleCount(), 10u) << kNames[i] << " " << weather;
            DrawScene(std::string("weather-") + kNames[i] + "-" + std::to_string(weather));
        }
    }
}

// Both colour themes keep the meaning of a gate's colour, each in its own shades.
TEST_F(MapPictures, BothThemesPaintAddingGatesBlueTakingRedAndMultiplyingGold) {
    std::vector<Rgba8> panes[2];  // adding, taking and multiplying pane of each theme
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        MapWorld world(false);
        Global::SetGameTheme(theme);
        world.Show(static_cast<int>(BgType::Park), 0);
        world.PlaceGates();
        for (int i = 0; i < 10; ++i) world.engine.Frame(1.0 / 60);
        const Image image = DrawScene("gates-theme-" + std::to_string(theme));
        for (const Vec3 gate : {Vec3(-1.1f, 0.45f, 13), Vec3(1.1f, 0.45f, 13), Vec3(0, 0.45f, 27)}) {
            const Vec3 screen = world.camera->WorldToScreenPoint(gate);
            const int row = image.height - 1 - static_cast<int>(screen.y), column = static_cast<int>(screen.x);
            panes[theme].push_back(Average(image, row - 2, row + 2, column - 2, column + 2));
        }
        const Rgba8 add = panes[theme][0], take = panes[theme][1], times = panes[theme][2];
        EXPECT_GT(add.b, add.r + 30) << "adding is blue";
        EXPECT_GT(take.r, take.b + 30) << "taking is red";
        EXPECT_GT(std::min(times.r, times.g), times.b + 30) << "multiplying is gold";
    }
    for (size_t kind = 0; kind < 3; ++kind) EXPECT_GT(ColorDistance(panes[0][kind], panes[1][kind]), 10) << kind;
}

// Every gate kind as the squad meets it, 12 m ahead: a split gate, a fixed gate, and reward gates in a side lane.
TEST_F(MapPictures, EveryGateKindReadsFromTheGameCamera) {
    MapWorld world(false);
    world.Show(static_cast<int>(BgType::Park), 0);
    PoolManager& pools = PoolManager::Instance();
    GateData split;
    split.pos = {0, 0, 12};
    split.scale = Vec3(1);
    split.slot = 3;
    split.values = {6, -4, 10};
    split.maxValue = 30;
    split.segmentPerSlot = 2;
    split.minSegment = 1;
    split.gateConfigs = {{-30, 30, 0.2f, 3}};
    GateTwo& two = *pools.Get<GateTwo>(ObjectKey::GateTwo);
    two.SetData(split);
    GateFixedData fixed;
    fixed.pos = {0, 0, 26};
    fixed.scale = Vec3(1);
    fixed.slot = 3;
    fixed.values = {{true, 2}, {false, -8}, {true, 0.5f}};
    pools.Get<GateFixed>(ObjectKey::GateFixed)->SetData(fixed);
    GateRewardLane& reward = *pools.Get<GateRewardLane>(ObjectKey::GateRewardLane);
    reward.Tf().SetPosition({-4.1f, 0, 19});
    reward.SetData(true, 1.5f);
    GateRewardLane& loss = *pools.Get<GateRewardLane>(ObjectKey::GateRewardLane);
    loss.Tf().SetPosition({4.1f, 0, 19});
    loss.SetData(false, -3);
    for (int i = 0; i < 10; ++i) world.engine.Frame(1.0 / 60);
    const Image image = DrawScene("gates-all-kinds");
    // The split gate's sides: blue, red, blue from left to right, seen through the lower part of their panes.
    const auto paneColour = [&](int side) {
        const Vec3 below = two.CurrentGateSides()[size_t(side)]->Tf().Position() + Vec3(0, 0.7f, 0);
        const Vec3 screen = world.camera->WorldToScreenPoint(below);
        return image
            .pixels[size_t((image.height - 1 - static_cast<int>(screen.y)) * image.width + static_cast<int>(screen.x))];
    };
    for (int side : {0, 2}) EXPECT_GT(paneColour(side).b, paneColour(side).r + 30) << "an adding side is blue";
    EXPECT_GT(paneColour(1).r, paneColour(1).b + 30) << "a taking side is red";
    EXPECT_EQ(two.CurrentGateSides()[1]->amountText->Text(), "-4");
    EXPECT_EQ(reward.valueText->Text(), "X1.5");
    EXPECT_EQ(loss.valueText->Text(), "-3");
}

}  // namespace
}  // namespace lf::test
