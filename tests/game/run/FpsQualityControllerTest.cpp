#include "run/fallback/FpsQualityController.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Time.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/scene/Scene.h"

namespace lf {
namespace {

// Stands in for the match controller: the watcher reads only its isPlaying.
struct MatchController : Component {
    bool isPlaying = true;
};

// A world started as start-up does it, on a store in a temporary folder that outlives a restart.
class FpsFallback : public ::testing::Test {
protected:
    FpsFallback() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lanefire-fps-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        _folder = pattern;
        Start();
    }
    ~FpsFallback() override {
        Quit();
        std::filesystem::remove_all(_folder);
    }

    void Start() {
        _store = std::make_unique<KeyValueStore>(_folder);
        engine.emplace();
        _prefs = std::make_unique<Prefs>(*_store);
        FpsQualityController::ResetStatics();
        FpsQualityController::Initialize();
        game = &SceneObject::Create("GameController").Add<MatchController>();
        FpsQualityController::BeginLevel(*game);
    }
    void Quit() {
        _prefs.reset();
        engine.reset();
        _store.reset();
    }
    void Restart() {
        Quit();
        Start();
    }

    // The watcher, found the way a scene lookup would; null when none was created.
    FpsQualityController* Watcher() {
        for (SceneObject* root : engine->PersistentScene().Roots())
            if (auto* watcher = root->Get<FpsQualityController>()) return watcher;
        return nullptr;
    }
    // Runs frames of `seconds`; the number run until the fallback tripped, or 0.
    int FramesUntilTrip(double seconds, int frames) {
        for (int i = 1; i <= frames; ++i) {
            engine->Frame(seconds);
            if (FpsQualityController::OutlineDisabled()) return i;
        }
        return 0;
    }

    std::optional<Engine> engine;
    MatchController* game = nullptr;

private:
    std::string _folder;
    std::unique_ptr<KeyValueStore> _store;
    std::unique_ptr<Prefs> _prefs;
};

TEST_F(FpsFallback, TripsAtTheThirtyNinthPlayingFrameOfFortyMilliseconds) {
    ASSERT_NE(Watcher(), nullptr);
    EXPECT_EQ(Watcher()->Owner().Name(), "FpsQualityController");
    EXPECT_EQ(FramesUntilTrip(0.040, 60), 39);  // the first is not measured; 38 x 40 ms = 1.52 s
    EXPECT_TRUE(FpsQualityController::UseNoOutlineThisLevel());
    EXPECT_TRUE(RenderEnvironment::Current().outlines);  // only enemies drop theirs; the squad keeps its own
    EXPECT_EQ(Prefs::Store().GetInt(FpsQualityController::OutlineDisabledKey), 1);
    EXPECT_FALSE(Prefs::Store().Dirty());  // flushed at once
    EXPECT_FALSE(Watcher()->Enabled());
}

TEST_F(FpsFallback, OnlyAnUnbrokenRunOfFramesSlowerThanTwentyFiveMillisecondsCounts) {
    for (int second = 0; second < 5; ++second) {
        for (int i = 0; i < 32; ++i) engine->Frame(0.030);  // 0.96 s of slow frames ...
        engine->Frame(0.020);                               // ... and one fast frame restarts the sum
        EXPECT_EQ(Watcher()->LowFpsTime(), 0);
    }
    EXPECT_EQ(FramesUntilTrip(0.025, 200), 0);  // exactly 25 ms is not slow
    EXPECT_EQ(FramesUntilTrip(0.031, 60), 49);  // all measured: 49 x 31 ms = 1.519 s
}

TEST_F(FpsFallback, APausingScreenRestartsTheStreakAndTheFirstFrameAfterItIsNotMeasured) {
    for (int i = 0; i < 30; ++i) engine->Frame(0.040);
    EXPECT_NEAR(Watcher()->LowFpsTime(), 29 * 0.040f, 1e-5f);
    game->isPlaying = false;
    engine->Frame(0.040);
    EXPECT_EQ(Watcher()->LowFpsTime(), 0);
    game->isPlaying = true;
    EXPECT_EQ(FramesUntilTrip(0.040, 39), 39);
}

TEST_F(FpsFallback, ANewBuildRestartsTheStreakWhilePlayingGoesOn) {
    for (int i = 0; i < 30; ++i) engine->Frame(0.040);
    FpsQualityController::BeginLevel(*game);
    EXPECT_EQ(FramesUntilTrip(0.040, 38), 0);
    EXPECT_EQ(FramesUntilTrip(0.040, 1), 1);
}

TEST_F(FpsFallback, NothingIsMeasuredInTheBackgroundWithoutFocusAtTimeScaleZeroOrWithoutAMatch) {
    auto streakStopsWhile = [&](auto&& begin, auto&& end) {
        for (int i = 0; i < 20; ++i) engine->Frame(0.040);
        begin();
        for (int i = 0; i < 60; ++i) engine->Frame(0.040);
        EXPECT_EQ(Watcher()->LowFpsTime(), 0);
        end();
    };
    streakStopsWhile([&] { engine->SendPause(true); }, [&] { engine->SendPause(false); });
    streakStopsWhile([&] { engine->SendFocus(false); }, [&] { engine->SendFocus(true); });
    streakStopsWhile([] { Time::SetTimeScale(0); }, [] { Time::SetTimeScale(1); });
    streakStopsWhile([&] { SceneObject::Destroy(&game->Owner()); }, [] {});
    EXPECT_FALSE(FpsQualityController::OutlineDisabled());
}

TEST_F(FpsFallback, ATrippedDeviceStartsWithOutlinesOffAndNoWatcher) {
    ASSERT_EQ(FramesUntilTrip(0.040, 60), 39);
    Restart();
    EXPECT_TRUE(FpsQualityController::OutlineDisabled());
    EXPECT_TRUE(FpsQualityController::UseNoOutlineThisLevel());
    EXPECT_TRUE(RenderEnvironment::Current().outlines);
    EXPECT_EQ(Watcher(), nullptr);
}

}  // namespace
}  // namespace lf
