/*
 * Plays whole scenarios by taps, drags and steps of game time, and judges them by the driver's
 * JSON state: a level won, lost, paused, replayed, left for home, and played twice alike. The
 * fixture brings the game to a running level and tells when a rebuilt one waits for its start. A
 * tap fails when its button is out of reach, so screens are given time to open first. After a
 * replay or a way home the tests wait for the loading screen and only then for readiness, or the
 * old level could pass for the new one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/PlayWorld.h"

namespace lf {
namespace {

class Runs : public test::PlayWorld {
protected:
    // Gives the keys in the order the screens were opened, the main panel first. The state is kept
    // in a local so that the parsed JSON outlives the loop over it.
    std::vector<std::string> Panels() {
        std::vector<std::string> keys;
        const Json state = State();
        for (const Json& key : state.At("panels").AsArray()) keys.push_back(key.AsString());
        return keys;
    }
    // Compares whole keys, so a key that begins another does not match it.
    bool PanelOpen(const std::string& key) {
        const std::vector<std::string> keys = Panels();
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }
    bool Running() { return State().At("running").AsBool(); }
    // Left as text, since the tests only compare it for equality.
    std::string Coins() { return State().At("coins").AsString(); }

    void EnterAndStart() {
        Step(kEnterGame);
        Tap("Start");
        Step(0.5);
        ASSERT_TRUE(Running());
    }
    // Into the right lane, through the gate that takes soldiers: the first level is then lost.
    void SteerIntoTheLosingLane() {
        Do("pointer down 270 800");
        Do("pointer move 400 800");
        Do("pointer move 520 800");
    }
    // Taps and lets the screen that opens or closes finish its animation.
    void Press(const std::string& name) {
        Tap(name);
        Step(0.6);
    }
    // The level is built, the loading screen gone and the main game panel up, waiting for the start.
    bool ReadyToStart() {
        // The panels come from a second reading of the state, but no time is stepped in between,
        // so both describe the same moment. The panel list must be the main panel alone: a pop-up
        // over it, such as the daily gift, means not ready.
        const Json state = State();
        return !state.At("loading").AsBool() && !state.At("started").AsBool() &&
               Panels() == std::vector<std::string>{"prefab-ui-maingame"};
    }
    void ExpectNoFailure() { EXPECT_EQ(Failures(), 0) << Do("state"); }
};

TEST_F(Runs, AWonLevelLeadsThroughTheEndScreenToTheNext) {
    EnterAndStart();
    // Nothing steers here: left alone, the squad wins the first level.
    ASSERT_TRUE(StepUntil([this] { return PanelOpen("prefab-ui-popup-endgame"); }, 120)) << Do("state");
    Step(0.6);  // the pop-up has popped in
    // The level has already moved on when the end screen opens, before Next is tapped.
    EXPECT_EQ(State().At("level").AsInt64(), 2);
    EXPECT_NE(Coins(), "0");
    Tap("Next");
    ASSERT_TRUE(StepUntil([this] { return State().At("loading").AsBool(); }, 2));
    // Has to come before the wait below, which cannot succeed while the gift lies over the main
    // panel.
    CloseTheDailyGift();
    ASSERT_TRUE(StepUntil([this] { return ReadyToStart(); }, 10)) << Do("state");
    const Json state = State();
    EXPECT_FALSE(state.At("loading").AsBool());
    EXPECT_FALSE(state.At("started").AsBool());
    EXPECT_EQ(state.At("level").AsInt64(), 2);
    Tap("Start");
    Step(1);
    EXPECT_TRUE(Running());
    ExpectNoFailure();
}

TEST_F(Runs, ALostLevelShowsTheFailScreenAndReplaysTheSameLevel) {
    EnterAndStart();
    SteerIntoTheLosingLane();
    // This player has seen only the start lesson, so the first loss brings the crate before the
    // fail screen.
    ASSERT_TRUE(StepUntil([this] { return PanelOpen("prefab-ui-tutorial-reward_v3"); }, 120)) << Do("state");
    Do("pointer up 520 800");
    OpenTheSupplyCrate();
    ASSERT_TRUE(StepUntil([this] { return PanelOpen("prefab-ui-levelfail"); }, 10)) << Do("state");
    const Json lost = State();
    EXPECT_EQ(lost.At("soldiers").AsInt64(), 0);
    EXPECT_FALSE(lost.At("started").AsBool());
    EXPECT_EQ(lost.At("level").AsInt64(), 1);
    Step(0.6);  // the fail screen has popped in
    Tap("Replay");
    ASSERT_TRUE(StepUntil([this] { return State().At("loading").AsBool(); }, 5)) << Do("buttons");
    ASSERT_TRUE(StepUntil([this] { return ReadyToStart(); }, 10)) << Do("state");
    EXPECT_EQ(State().At("level").AsInt64(), 1);
    // The replay gives back the starting squad of 5 after the loss left 0.
    EXPECT_EQ(State().At("soldiers").AsInt64(), 5);
    Tap("Start");
    Step(1);
    EXPECT_TRUE(Running());
    ExpectNoFailure();
}

TEST_F(Runs, TwoScreensHoldTheGameUntilBothAreClosed) {
    Step(kEnterGame);
    Press("Settings");
    Press("Language");
    // Compares the order as well: the language screen lies on top, so the first Close takes it
    // away and leaves the settings open.
    EXPECT_EQ(Panels(), (std::vector<std::string>{"prefab-ui-maingame", "prefab-ui-popup-setting",
                                                  "prefab-ui-popup-localization-select"}));
    Press("Close");
    EXPECT_TRUE(PanelOpen("prefab-ui-popup-setting"));
    Press("Close");
    EXPECT_EQ(Panels(), std::vector<std::string>{"prefab-ui-maingame"});
    Tap("Start");
    Step(0.5);
    EXPECT_TRUE(Running());

    Press("Pause");
    EXPECT_FALSE(Running());
    const double progress = State().At("progress").AsDouble();
    Step(2);
    // An exact comparison of doubles is right here, because a held run must not change the value
    // at all.
    EXPECT_EQ(State().At("progress").AsDouble(), progress) << "nothing moves while the pause is open";
    Tap("Close");
    Step(2);
    EXPECT_TRUE(Running());
    EXPECT_GT(State().At("progress").AsDouble(), progress);
    ExpectNoFailure();
}

TEST_F(Runs, AReplayInTheRunRebuildsTheLevelAndTheNextStartIsPlayed) {
    EnterAndStart();
    Step(3);
    Tap("Replay");
    ASSERT_TRUE(StepUntil([this] { return State().At("loading").AsBool(); }, 5)) << Do("buttons");
    ASSERT_TRUE(StepUntil([this] { return ReadyToStart(); }, 10)) << Do("state");
    Tap("Start");
    Step(1);
    EXPECT_TRUE(Running());
    EXPECT_EQ(State().At("level").AsInt64(), 1);
    ExpectNoFailure();
}

TEST_F(Runs, GoingHomeReloadsTheSceneAndTheGamePlaysOn) {
    EnterAndStart();
    Step(8);
    // Taken after eight seconds of play, to show that leaving the run neither takes coins nor adds
    // them.
    const std::string coins = Coins();
    Press("Pause");
    Tap("Home");
    // With lives on, the game asks before the run is left.
    ASSERT_TRUE(StepUntil([this] { return Reachable("Continue"); }, 2)) << Do("buttons");
    Step(0.6);  // the warning opens
    Tap("Continue");
    ASSERT_TRUE(StepUntil([this] { return State().At("loading").AsBool(); }, 3));
    ASSERT_TRUE(StepUntil([this] { return ReadyToStart(); }, 15)) << Do("state");
    EXPECT_FALSE(State().At("started").AsBool());
    EXPECT_EQ(Coins(), coins);
    // The reloaded scene's managers answer, and none of the old ones is asked.
    Tap("Start");
    ASSERT_TRUE(StepUntil([this] { return PanelOpen("prefab-ui-popup-endgame"); }, 120)) << Do("state");
    Step(0.6);  // the pop-up has popped in
    EXPECT_EQ(State().At("level").AsInt64(), 2);
    Tap("Next");
    Step(3);
    ExpectNoFailure();
}

TEST_F(Runs, TheSameSeedAndInputGiveTheSameRun) {
    const auto play = [this] {
        EnterAndStart();
        Do("pointer down 270 800");
        Do("pointer move 330 800");
        Step(6);
        Do("pointer move 200 800");
        Step(10);
        Json state = State();
        // Everything else in the state is compared as one text, so a difference in any other field
        // fails the test.
        state.Set("objects", 0);  // the count of live objects is not part of the run
        return state.Dump();
    };
    const std::string first = play();
    // The second run must begin as the first did: the driver lets go of the folder, the folder is
    // deleted, and the lesson flag is written again before the game starts.
    driver.reset();
    std::filesystem::remove_all(folder);
    SeeStartLesson();
    StartGame();
    EXPECT_EQ(play(), first);
}

}  // namespace
}  // namespace lf
