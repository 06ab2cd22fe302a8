#include <gtest/gtest.h>

#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "play/PlayWorld.h"

namespace lf {
namespace {

using TutorialPlay = test::PlayWorld;

bool PanelOpen(const Json& state, const std::string& key) {
    for (const Json& panel : state.At("panels").AsArray())
        if (panel.AsString() == key) return true;
    return false;
}

// A new player's first level: the start view fades, the soldier talks, and the lesson's own Start begins the run.
TEST_F(TutorialPlay, NewPlayerIsTalkedToAndStartsTheFirstRunByTapping) {
    Step(kEnterGame);
    EXPECT_TRUE(StepUntil([&] { return PanelOpen(State(), "prefab-ui-tutorial-start"); }, 4));
    EXPECT_FALSE(Prefs::Store().HasKey("TUTORIAL_STARTGAME"));
    EXPECT_TRUE(StepUntil([&] { return !PanelOpen(State(), "prefab-ui-tutorial-start"); }, 4));
    Step(2);
    EXPECT_TRUE(Prefs::Store().HasKey("TUTORIAL_STARTGAME"));
    Tap("Start");
    Step(1);
    EXPECT_TRUE(State().At("started").AsBool());
    EXPECT_EQ(Failures(), 0);
}

// Killed in the middle of the talk, the lesson runs again at the next start and still ends in a run.
TEST_F(TutorialPlay, StartLessonCutShortRunsAgainAfterARestart) {
    Step(kEnterGame);
    ASSERT_TRUE(StepUntil([&] { return PanelOpen(State(), "prefab-ui-tutorial-start"); }, 4));
    RestartGame();
    EXPECT_FALSE(Prefs::Store().HasKey("TUTORIAL_STARTGAME"));
    Step(kEnterGame);
    EXPECT_TRUE(StepUntil([&] { return Prefs::Store().HasKey("TUTORIAL_STARTGAME"); }, 10));
    Step(0.5);
    Tap("Start");
    Step(1);
    EXPECT_TRUE(State().At("started").AsBool());
    EXPECT_EQ(Failures(), 0);
}

}  // namespace
}  // namespace lf
