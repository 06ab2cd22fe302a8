#include "engine/physics/WorkerPool.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>

namespace lf {
namespace {

struct Tally {
    std::array<std::atomic<int>, 64> runs{};
};

TEST(WorkerPool, RunsEveryJobOnceInEveryRound) {
    WorkerPool pool(3);
    Tally tally;
    // Many short rounds back to back: a worker late to one round must not run the next round's jobs with it.
    for (int round = 0; round < 3000; ++round) {
        const int jobs = round % 65;
        for (auto& count : tally.runs) count = 0;
        pool.Run(jobs, [](void* context, int index) { ++static_cast<Tally*>(context)->runs[size_t(index)]; }, &tally);
        for (int i = 0; i < 64; ++i) ASSERT_EQ(tally.runs[size_t(i)], i < jobs ? 1 : 0) << "round " << round;
    }
}

}  // namespace
}  // namespace lf
