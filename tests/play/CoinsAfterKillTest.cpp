/*
 * Checks that earned coins survive the killing of the game's process. A separate driver process
 * plays until the state reports coins, runs 1.1 s more and ends with its block; a driver inside
 * the test then starts again and must report at least as many coins and no failures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "drive/Driver.h"
#include "drive/DriverProcess.h"
#include "engine/data/BigInt.h"
#include "engine/data/Json.h"
#include "play/GameFolderTest.h"

namespace lf {
namespace {

using CoinsAfterAKill = test::GameFolderTest;

TEST_F(CoinsAfterAKill, CoinsEarnedASecondBeforeTheKillAreThereAfterTheRestart) {
    if (!std::filesystem::exists(DriverProgram())) GTEST_SKIP() << "the driver program is not built";
    SeeStartLesson();
    BigInt earned;
    {
        DriverProcess game(folder);
        game.Execute("step 7");
        ASSERT_NE(game.Execute("tap Start").find(R"("ok":true)"), std::string::npos);
        // Stops at the first coins seen, or after 60 steps, when the assertion below fails.
        for (int i = 0; i < 60 && earned == BigInt(0); ++i) {
            game.Execute("step 1");
            earned = BigInt::Parse(Json::Parse(game.Execute("state")).At("coins").AsString());
        }
        ASSERT_GT(earned, BigInt(0));
        game.Execute("step 1.1");  // the claims' checkpoint has passed; the kill comes now
    }
    Driver restarted(Options());
    restarted.Step(7);
    const Json state = Json::Parse(restarted.Execute("state"));
    EXPECT_GE(BigInt::Parse(state.At("coins").AsString()), earned);
    EXPECT_EQ(state.At("failures").AsInt64(), 0);
}

}  // namespace
}  // namespace lf
