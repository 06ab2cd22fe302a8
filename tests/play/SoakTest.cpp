#include <gtest/gtest.h>

#include <string>

#include "play/GameFolderTest.h"
#include "soak/Soak.h"

namespace lf {
namespace {

using Soak = test::GameFolderTest;

// A handful of returns home and replays and a minute of endless runs in one game: the start view holds as many
// live objects at the end as after the warm-up. Memory is judged by lanefire-soak on the release build, where
// the sanitizers' own memory does not count.
TEST_F(Soak, ReplaysReturnsHomeAndEndlessRunsLeaveNoObjectsBehind) {
    SoakOptions options;
    options.cycles = 6;
    options.endlessMinutes = 1;
    options.dataDir = folder;
    const SoakResult result = RunSoak(options);
    for (const std::string& fault : result.faults) ADD_FAILURE() << fault;
    EXPECT_GE(result.homes, 5);
    EXPECT_GE(result.replays, 5);
    EXPECT_GE(result.endlessRuns, 1);
    EXPECT_EQ(Milestones(result, "replays").size(), 3u) << "too few start views of one level to compare";
}

}  // namespace
}  // namespace lf
