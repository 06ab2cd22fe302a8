// Every gate kind run into by the real squad: what each value does to squads of several sizes, that only the
// squad's gate sensor counts, once, and only ahead of the squad.
#include <functional>
#include <string>

#include "game/level/gates/GateFixture.h"
#include "level/gates/GateHooks.h"

namespace lf::test {
namespace {

using GateContact = GateWorld;

constexpr Vec3 kAhead{0, 0, 3};  // a gate this far ahead reaches the squad within a second
// With two sides, a sided gate of slot 3 has their middles a quarter of its width either side of its own.
constexpr float kSideOffset = kGateLaneWidth / 4;

TEST_F(GateContact, EachKindChangesSquadsOfEverySizeByItsOwnRule) {
    struct Case {
        const char* gate;
        int soldiers;
        int after;
        std::function<Component&(GateContact&)> place;
    };
    const Case cases[] = {
        {"+5", 7, 12, [](GateContact& w) -> Component& { return w.Single(SingleData(5, kAhead)); }},
        {"-3", 7, 4, [](GateContact& w) -> Component& { return w.Single(SingleData(-3, kAhead)); }},
        {"-9 on 6", 6, 0, [](GateContact& w) -> Component& { return w.Single(SingleData(-9, kAhead)); }},
        {"+0", 4, 4, [](GateContact& w) -> Component& { return w.Single(SingleData(0, kAhead)); }},
        // Multipliers keep the nearest whole squad, halves to the even neighbour.
        {"X0.5 on 7", 7, 4, [](GateContact& w) -> Component& { return w.Multi(MultiData(0.5f, kAhead)); }},
        {"X1.5 on 5", 5, 7, [](GateContact& w) -> Component& { return w.Multi(MultiData(1.5f, kAhead)); }},
        {"X1.5 on 7", 7, 11, [](GateContact& w) -> Component& { return w.Multi(MultiData(1.5f, kAhead)); }},
        {"X2 on 30", 30, 60, [](GateContact& w) -> Component& { return w.Multi(MultiData(2, kAhead)); }},
        // Reward gates: a multiplier takes the nearest share, a plain value its whole part.
        {"reward -2.7", 5, 3, [](GateContact& w) -> Component& { return w.Reward(false, -2.7f, kAhead); }},
        {"reward +4.9", 5, 9, [](GateContact& w) -> Component& { return w.Reward(false, 4.9f, kAhead); }},
        {"reward X0.5 on 5", 5, 3, [](GateContact& w) -> Component& { return w.Reward(true, 0.5f, kAhead); }},
        {"reward X1.5 on 7", 7, 11, [](GateContact& w) -> Component& { return w.Reward(true, 1.5f, kAhead); }},
        // Split gates: the side the squad runs through, and only that one.
        {"+5 of +5|-3", 8, 13,
         [](GateContact& w) -> Component& { return w.Two(SidedData({5, -3}, kAhead + Vec3(kSideOffset, 0, 0))); }},
        {"-3 of +5|-3", 8, 5,
         [](GateContact& w) -> Component& { return w.Two(SidedData({5, -3}, kAhead - Vec3(kSideOffset, 0, 0))); }},
        // Fixed sides cut the fraction off.
        {"fixed X0.5 on 5", 5, 3,
         [](GateContact& w) -> Component& {
             return w.Fixed(FixedData({{true, 0.5f}, {false, 9}}, kAhead + Vec3(kSideOffset, 0, 0)));
         }},
        {"fixed X1.5 on 5", 5, 7,
         [](GateContact& w) -> Component& {
             return w.Fixed(FixedData({{false, 9}, {true, 1.5f}}, kAhead - Vec3(kSideOffset, 0, 0)));
         }},
        {"fixed +2.9", 5, 7,
         [](GateContact& w) -> Component& {
             return w.Fixed(FixedData({{false, 2.9f}, {false, -9}}, kAhead + Vec3(kSideOffset, 0, 0)));
         }},
        {"fixed -2.9", 5, 3,
         [](GateContact& w) -> Component& {
             return w.Fixed(FixedData({{false, 9}, {false, -2.9f}}, kAhead - Vec3(kSideOffset, 0, 0)));
         }},
        {"fixed X1 on 5", 5, 5,
         [](GateContact& w) -> Component& {
             return w.Fixed(FixedData({{true, 1}, {false, 9}}, kAhead + Vec3(kSideOffset, 0, 0)));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gate);
        StartRun(c.soldiers);
        Component& gate = c.place(*this);
        RunUntilReleased(gate);
        EXPECT_FALSE(gate.Owner().ActiveSelf()) << "back in its pool";
        EXPECT_LT(gate.Tf().Position().z, kAhead.z) << "it came to the squad";
        EXPECT_GT(gate.Tf().Position().z, 0) << "it went back the moment it was touched";
        EXPECT_EQ(crowd->AgentCount(), c.after);
    }
}

TEST_F(GateContact, SoldiersBesideTheSensorAndGatesBehindTheSquadChangeNothing) {
    StartRun(40);  // a squad wide enough that its outer soldiers overlap a gate whose middle misses the sensor
    GateSingle& aside = Single(SingleData(5, {2.6f, 0, 3}));
    RunUntilReleased(aside, 6);
    EXPECT_EQ(crowd->AgentCount(), 40);
    EXPECT_FALSE(aside.Owner().ActiveSelf()) << "its mover hands it back once it is behind";
    EXPECT_LT(aside.Tf().Position().z, -9);

    GateSingle& behind = Single(SingleData(5, {0, 0, -0.3f}));
    Run(0.2);
    EXPECT_EQ(crowd->AgentCount(), 40);
    EXPECT_TRUE(behind.Owner().ActiveSelf());
}

TEST_F(GateContact, AGateUsedAgainFromItsPoolAppliesItsNewValueOnce) {
    StartRun(10);
    GateSingle& first = Single(SingleData(3, kAhead));
    RunUntilReleased(first);
    GateSingle* again = nullptr;
    for (int i = 0; i < 10 && again != &first; ++i) {
        again = pools->Get<GateSingle>(ObjectKey::GateSingle);
        if (again != &first) pools->Release(ObjectKey::GateSingle, &again->Owner());
    }
    ASSERT_EQ(again, &first);
    again->SetData(SingleData(-4, kAhead));
    RunUntilReleased(*again);
    Run(0.5);
    EXPECT_EQ(crowd->AgentCount(), 9);
}

TEST_F(GateContact, EachGatePassedCountsOnceForTheDailyQuests) {
    int passed = 0;
    GateHooks::Current().questGatePassed = [&passed] { ++passed; };
    StartRun(10);
    GateSingle& first = Single(SingleData(2, kAhead));
    RunUntilReleased(first);
    EXPECT_EQ(passed, 1);
    RunUntilReleased(Two(SidedData({3, -3}, kAhead + Vec3(kSideOffset, 0, 0))));
    EXPECT_EQ(passed, 2) << "one split gate is one pass";
    Single(SingleData(5, {0, 0, -0.3f}));
    Run(0.2);
    EXPECT_EQ(passed, 2) << "a gate behind the squad was not passed";
    GateHooks::Current().questGatePassed = nullptr;
    RunUntilReleased(Single(SingleData(1, kAhead)));
    EXPECT_EQ(crowd->AgentCount(), 16) << "without a quest runtime the gate works as ever";
}

}  // namespace
}  // namespace lf::test
