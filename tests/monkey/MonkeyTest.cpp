#include "monkey/Monkey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/GameFolderTest.h"

namespace lf {
namespace {

class MonkeyTest : public test::GameFolderTest {
protected:
    MonkeyOptions Options(uint64_t seed, double gameSeconds) const {
        MonkeyOptions options;
        options.seed = seed;
        options.gameSeconds = gameSeconds;
        options.dataDir = folder;
        return options;
    }
    // The state after the last action, as the checks saw it.
    MonkeyResult Play(MonkeyOptions options, std::string& lastState, const std::vector<std::string>* replay = nullptr) {
        options.trace = [&lastState](const std::string&, const std::string& state) { lastState = state; };
        Monkey monkey(options);
        return replay ? monkey.Replay(*replay) : monkey.Run();
    }
};

// A fixed selection of seeds, each from a fresh save: a few minutes of game time with taps, drags, double taps,
// device callbacks, clock jumps, ad failures and restarts, every check holding after every action.
TEST_F(MonkeyTest, AFixedSelectionOfSeedsBreaksNoCheck) {
    for (uint64_t seed : {3, 17, 1005, 4242}) {
        std::filesystem::remove_all(folder);
        std::string last;
        const MonkeyResult result = Play(Options(seed, 240), last);
        EXPECT_EQ(result.fault, "") << FormatReplay(result);
        EXPECT_GE(result.gameSeconds, 240);
        EXPECT_GT(result.actions.size(), 20u);
    }
}

// The action list of a seed, played again on a fresh save, leads to the same place: a fault can be replayed.
TEST_F(MonkeyTest, ItsActionListReplaysToTheSameState) {
    std::string first, again;
    const MonkeyResult played = Play(Options(29, 150), first);
    ASSERT_EQ(played.fault, "");
    std::filesystem::remove_all(folder);
    uint64_t seed = 0;
    std::vector<std::string> actions;
    ASSERT_TRUE(ParseReplay(FormatReplay(played), seed, actions));
    EXPECT_EQ(seed, 29u);
    EXPECT_EQ(actions, played.actions);
    const MonkeyResult replayed = Play(Options(seed, 0), again, &actions);
    EXPECT_EQ(replayed.fault, "");
    EXPECT_EQ(again, first);
}

// A fault stops the list at the action that broke a check, and names it.
TEST_F(MonkeyTest, AFaultEndsTheListAtTheActionThatBrokeACheck) {
    const std::vector<std::string> actions = {"step 8", "tap-at 270 480", "fly", "step 1"};
    std::string last;
    const MonkeyResult result = Play(Options(1, 0), last, &actions);
    EXPECT_NE(result.fault.find("unknown command: fly"), std::string::npos) << result.fault;
    EXPECT_EQ(result.actions.size(), 3u);
    const std::string text = FormatReplay(result);
    EXPECT_EQ(text.substr(text.find("seed")), "seed 1\nstep 8\ntap-at 270 480\nfly\n");
    uint64_t seed = 0;
    std::vector<std::string> none;
    EXPECT_FALSE(ParseReplay("step 1\n", seed, none));
}

}  // namespace
}  // namespace lf
