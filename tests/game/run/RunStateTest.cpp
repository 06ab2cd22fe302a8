/*
 * Checks the run state through its four events, whose order of arrival each test compares with an
 * expected log. The game runs when it is started, no screen pauses it and no boss blocks it. Play
 * and pause events report changes of that combined result and not the calls themselves, while
 * start and stop have events of their own.
 */
#include "run/state/GameRunManager.h"

#include <gtest/gtest.h>

#include <string>

namespace lf {
namespace {

// A world with a run-state manager whose four events write into one log, in the order they arrive.
class RunState : public ::testing::Test {
protected:
    RunState() {
        GameRunManager::OnPlay().Connect([this] { log += "play "; });
        GameRunManager::OnPause().Connect([this] { log += "pause "; });
        GameRunManager::OnStop().Connect([this] { log += "stop "; });
        GameRunManager::OnStartGame().Connect([this] { log += "start "; });
    }

    // The engine is declared before the reference, so it already exists when Instance is called
    // for the manager.
    Engine engine;
    GameRunManager& run = GameRunManager::Instance();
    std::string log;
};

TEST_F(RunState, StartRaisesStartGameBeforePlayAndStopRaisesNoPause) {
    run.InitGame();
    run.StartGame();
    EXPECT_TRUE(run.IsStartGame());
    EXPECT_TRUE(run.IsRunning());
    run.Stop();
    EXPECT_FALSE(run.IsStartGame());
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(log, "start play stop ");
}

TEST_F(RunState, StartBehindAPausingScreenWaitsForItToClose) {
    run.Pause();
    run.StartGame();
    EXPECT_TRUE(run.IsStartGame());
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(log, "start ");
    run.Play();
    EXPECT_TRUE(run.IsRunning());
    EXPECT_EQ(log, "start play ");
}

TEST_F(RunState, ABossBlockDuringAPauseRaisesNothingOnResume) {
    run.StartGame();
    run.Pause();
    run.SetBossBlocked(true);
    run.Play();  // still blocked: no change of the running state
    EXPECT_FALSE(run.IsRunning());
    // This query leaves out the boss block alone: the game is started and the pause is lifted, so
    // it is true while IsRunning is false.
    EXPECT_TRUE(run.IsRunningIgnoringBossBlock());
    EXPECT_EQ(log, "start play pause ");
    run.SetBossBlocked(false);
    EXPECT_TRUE(run.IsRunning());
    EXPECT_EQ(log, "start play pause play ");
}

TEST_F(RunState, EventsComeOnlyWithAChange) {
    run.StartGame();
    run.Play();
    run.SetBossBlocked(false);
    run.RefreshRunning();
    // This first block ends the running state and raises the only pause event. The second block
    // and the Pause call find the game already halted.
    run.SetBossBlocked(true);
    run.SetBossBlocked(true);
    run.Pause();
    EXPECT_EQ(log, "start play pause ");
}

TEST_F(RunState, StopKeepsThePauseAndTheBlockAndInitClearsThem) {
    run.StartGame();
    run.Pause();
    run.SetBossBlocked(true);
    run.Stop();
    EXPECT_TRUE(run.PopupPaused());
    EXPECT_TRUE(run.BossBlocked());
    run.StartGame();  // a start without InitGame stays paused and blocked
    EXPECT_FALSE(run.IsRunning());
    run.Stop();
    run.InitGame();
    EXPECT_FALSE(run.PopupPaused());
    EXPECT_FALSE(run.BossBlocked());
    run.StartGame();
    EXPECT_TRUE(run.IsRunning());
    // The first stop comes while the game is halted and is still reported. The second start adds
    // no play, because pause and block both outlive a stop, and the third does so only after
    // InitGame.
    EXPECT_EQ(log, "start play pause stop start stop start play ");
}

}  // namespace
}  // namespace lf
