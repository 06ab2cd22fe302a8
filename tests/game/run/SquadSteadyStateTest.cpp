// The squad in its steady state, steering back and forth while it fires, allocates nothing: the formation,
// the facing, the contact volume, the animation of every soldier and the volleys reuse what they have.
#include <gtest/gtest.h>

#include <cmath>

#include "game/run/SquadFixture.h"
#include "support/AllocationCounter.h"

namespace lf::test {
namespace {

using SquadSteadyState = SquadWorld;

TEST_F(SquadSteadyState, SteeringAndFiringAllocateNothing) {
    if (!AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted only under a sanitizer";
    manager->InitGame(30);
    manager->StartGame();
    Pointer(PointerEvent::Kind::Down, 270);
    int frame = 0;
    auto sway = [&](double seconds) {
        for (double t = 0; t < seconds; t += kFrame, ++frame) {
            const float x = 270 + 200 * std::sin(static_cast<float>(frame) * 0.05f);
            engine.Pointer().Push({PointerEvent::Kind::Move, {x, 700}});
            engine.Frame(kFrame);
        }
    };
    sway(7.0);  // every pooled shot has flown once (a trail makes room on its first flight); lists are grown
    const int volleysBefore = static_cast<int>(shooter->NextShotAt() * 1000);
    int allocations = 0;
    {
        AllocationCounter counter;
        sway(2.0);
        allocations = counter.Allocations();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_NE(static_cast<int>(shooter->NextShotAt() * 1000), volleysBefore);  // it kept firing
    EXPECT_GT(std::fabs(playerObject->Tf().Position().x), 0.0f);
    EXPECT_EQ(crowd->AgentCount(), 30);
}

}  // namespace
}  // namespace lf::test
