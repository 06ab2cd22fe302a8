/*
 * Checks that a signal, once it has dispatched for the first time, calls a member listener and a
 * lambda without allocating.
 */
#include <gtest/gtest.h>

#include "engine/core/Signal.h"
#include "support/AllocationCounter.h"

namespace lf {
namespace {

struct Counter : Object {
    int total = 0;
    void Add(int value) { total += value; }
};

TEST(SteadyState, SignalDispatchAllocatesNothing) {
    if (!test::AllocationCounter::Available()) GTEST_SKIP() << "needs a sanitizer build to count allocations";
    Signal<int> signal;
    Counter counter;
    signal.Connect(&counter, &Counter::Add);
    signal.Connect([&counter](int value) { counter.total -= value; });
    signal(1);  // warm
    // Created after the connections and the first dispatch, so that their allocations stay out of
    // the count.
    test::AllocationCounter allocations;
    for (int i = 0; i < 100; ++i) signal(i);
    EXPECT_EQ(allocations.Allocations(), 0);
}

}  // namespace
}  // namespace lf
