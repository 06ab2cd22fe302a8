/*
 * Drives the level flow of a running game by direct calls and raised events, and reads the outcome
 * from the driver's state and the live singletons. Two tests count level builds when starts or
 * spawns are requested close together. Two more play an endless run and follow its distance into
 * the saved records, through a fixture that starts the run and steps until a distance is reached.
 * The game has to be stepped past its entry before these calls are made.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/save/SavePackage.h"
#include "level/bosses/BossManager.h"
#include "play/PlayWorld.h"
#include "run/flow/MainController.h"
#include "run/match/GameController.h"
#include "run/movers/ForwardMover.h"
#include "run/player/PlayerManager.h"
#include "run/state/GameRunManager.h"
#include "services/analytics/PlayerDataTracker.h"

namespace lf {
namespace {

// Subscribes as it wakes, so a start raised before the component exists is not counted.
class LevelStarts : public Component {
public:
    int count = 0;
    void Awake() override { EventManager::SubscribeTo<GameStartEvent>(this, &LevelStarts::OnStart); }
    void OnStart(GameStartEvent&) { ++count; }
};

using LevelFlow = test::PlayWorld;

TEST_F(LevelFlow, TwoStartsInOneFrameSetUpTheLevelOnce) {
    Step(kEnterGame);
    auto& starts = SceneObject::Create("LevelStarts").Add<LevelStarts>();
    MainController& flow = MainController::Instance();
    const int32_t builds = flow.BuildCount();
    flow.StartLevel(true).Forget();
    flow.StartLevel(true).Forget();
    // Neither start is awaited, so both tasks reach their end during these three seconds, and the
    // counts are read after that.
    Step(3);
    EXPECT_EQ(flow.BuildCount(), builds + 2);  // both pass the guard: the loading screen was already up
    EXPECT_EQ(starts.count, 1);
    const Json state = State();
    EXPECT_FALSE(state.At("loading").AsBool());
    EXPECT_EQ(state.At("soldiers").AsInt64(), 5);
    EXPECT_EQ(state.At("failures").AsInt64(), 0);
}

TEST_F(LevelFlow, ASpawnWithinATenthOfASecondOfTheLastBuildsNothing) {
    Step(kEnterGame);
    MainController& flow = MainController::Instance();
    const int32_t builds = flow.BuildCount();
    flow.SpawnLevel(1, false).Forget();
    flow.SpawnLevel(1, false).Forget();
    Step(0.05);
    // This third spawn comes 0.05 s after the accepted one and is still refused, so three requests
    // add one build.
    flow.SpawnLevel(1, false).Forget();
    EXPECT_EQ(flow.BuildCount(), builds + 1);
    Step(0.05);  // exactly a tenth of a second after the accepted one: it builds
    // A refused spawn does not restart the wait: the refusal was 0.05 s ago, but the accepted
    // spawn was 0.1 s ago, and that is the one that counts.
    flow.SpawnLevel(1, false).Forget();
    EXPECT_EQ(flow.BuildCount(), builds + 2);
    Step(2);
    EXPECT_EQ(Failures(), 0);
}

}  // namespace
}  // namespace lf

namespace lf {
namespace {

class EndlessRecords : public test::PlayWorld {
protected:
    // Into endless mode and through its build, then the run started as the start button starts it.
    void StartEndlessRun() {
        // The switch runs as a task nobody awaits; the next line waits up to 5 s of game time for
        // the loading screen to go before the run is started.
        MainController::Instance().SwitchMode(true).Forget();
        ASSERT_TRUE(StepUntil([this] { return !State().At("loading").AsBool(); }, 5));
        GameController::Instance().StartGame();
        PlayerManager::Instance().StartGame();
        GameRunManager::Instance().StartGame();
        BossManager::Instance().StartGame();
    }
    // Looks at the distance every 0.1 s, so the run can be a little past `metres` on return;
    // callers compare with "at least". A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    void RunTo(int64_t metres) {
        ASSERT_TRUE(StepUntil([&] { return State().At("metres").AsInt64() >= metres; }, 60)) << Do("state");
    }
    // Fetched anew at each call, so after a restart it reads the records of the new game and not a
    // kept reference.
    static ProgressData& Progress() { return *SavePackage::Default().progressData; }
    // The movers that the run state drives, on the track now.
    static std::vector<ForwardMover*> LiveMovers() {
        std::vector<ForwardMover*> found;
        Engine& engine = Engine::Current();
        for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()})
            for (SceneObject* root : scene->Roots()) Collect(root->Tf(), found);
        return found;
    }
    // Goes depth first. An inactive object ends the walk for its whole subtree, while an active
    // one without a matching mover is still searched below.
    static void Collect(Transform& at, std::vector<ForwardMover*>& found) {
        if (!at.Owner().ActiveInHierarchy()) return;
        if (ForwardMover* mover = at.Owner().Get<ForwardMover>(); mover && mover->controlledByGameRunManager)
            found.push_back(mover);
        for (size_t i = 0; i < at.ChildCount(); ++i) Collect(at.Child(i), found);
    }
};

TEST_F(EndlessRecords, AReplayTakesBackTheBestThatAPauseSaved) {
    Step(kEnterGame);
    StartEndlessRun();
    ASSERT_TRUE(State().At("endless").AsBool());
    RunTo(12);
    Do("pause on");
    Do("pause off");
    const int32_t reached = Progress().bestEndlessScoreMeters;
    EXPECT_GE(reached, 12);
    // The folder was new, so the best before this run was 0, and that is the value the replay has
    // to put back over the 12 or more that the pause saved.
    MainController::Instance().ReplayGame();
    EXPECT_EQ(Progress().bestEndlessScoreMeters, 0);
    EXPECT_EQ(Progress().dailyEndlessScoreMeters, 0);
    EXPECT_EQ(PlayerDataTracker::PlayType(), "start");  // an endless replay is no level replay
    RestartGame();
    Step(kEnterGame);
    EXPECT_EQ(Progress().bestEndlessScoreMeters, 0) << "the restored best is what the store holds";
    EXPECT_EQ(Failures(), 0);
}

TEST_F(EndlessRecords, ALostRunAddsItsDistanceToTheDayOnce) {
    Step(kEnterGame);
    StartEndlessRun();
    RunTo(10);
    // Everything on the track moves at the endless track's speed, not at its own.
    const std::optional<float> speed = MainController::CurrentEndlessMoveSpeed();
    ASSERT_TRUE(speed.has_value());
    EXPECT_GT(*speed, 0);
    // Counted so that the speed check cannot pass on an empty track.
    int movers = 0;
    for (const ForwardMover* mover : LiveMovers()) {
        EXPECT_EQ(mover->speed, *speed) << mover->Owner().Name();
        ++movers;
    }
    EXPECT_GT(movers, 0);
    EventManager::Raise(GameFinishEvent{.result = true});  // a win means nothing in endless mode
    EXPECT_FALSE(GameController::Instance().winGame);
    EventManager::Raise(GameFinishEvent{.result = false, .cause = DefeatCause::Enemy});
    // The same loss raised again must add nothing: for a run of 10 metres the day's total stays 10
    // and does not become 20.
    EventManager::Raise(GameFinishEvent{.result = false, .cause = DefeatCause::Enemy});
    const MainController& flow = MainController::Instance();
    const int32_t metres = flow.EndlessLastScore();
    EXPECT_GE(metres, 10);
    EXPECT_EQ(flow.EndlessTotalBeforeRunResult(), 0);
    EXPECT_EQ(Progress().dailyEndlessScoreMeters, metres);
    EXPECT_EQ(Progress().bestEndlessScoreMeters, metres);
    EXPECT_TRUE(GameController::Instance().loseGame);
    Step(1);
    EXPECT_NE(Do("state").find("prefab-ui-endgame-endless"), std::string::npos) << "the endless result is up";
    EXPECT_EQ(Failures(), 0);
}

}  // namespace
}  // namespace lf
