#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "drive/DriverProcess.h"
#include "kills/Kills.h"
#include "play/GameFolderTest.h"

namespace lf {
namespace {

using Kills = test::GameFolderTest;

// A few kills at fixed moments of a fixed seed: in a run, at the start, in a tap. Longer runs over many seeds are
// made with lanefire-kills.
TEST_F(Kills, EveryRecordLoadsAndOnlyTheLastSecondsCoinsMayGo) {
    if (!std::filesystem::exists(DriverProgram())) GTEST_SKIP() << "the driver program is not built";
    const KillResult result = RunKills({.kills = 8, .seed = 3, .dataDir = folder});
    EXPECT_EQ(result.kills, 8);
    EXPECT_GT(result.gameSeconds, 20);
    for (const std::string& fault : result.faults) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace lf
