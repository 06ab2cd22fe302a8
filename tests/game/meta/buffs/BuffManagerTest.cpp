// The timed buffs: extending from the later of the end and now, the check that ends a buff while the game is
// paused, and grants that would run past the end of time.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/core/Time.h"
#include "foundation/save/SaveClock.h"
#include "game/screens/ScreenWorld.h"
#include "meta/buffs/BuffManager.h"

namespace lf::test {
namespace {

class Buffs : public ::testing::Test {
protected:
    Buffs() {
        buffs.Init(world.Save().buffData.get());
        buffs.Changed.Connect([this] { ++changes; });
    }

    // Frames move game time only: the wall clock goes along a frame at a time.
    void Pass(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            const int64_t before = static_cast<int64_t>(_moved * 1000);
            _moved += 1.0 / 60;
            world.host.MoveClock(static_cast<double>(static_cast<int64_t>(_moved * 1000) - before) / 1000);
            world.Frames(1);
        }
    }
    double _moved = 0;

    ScreenWorld world;
    BuffManager& buffs = BuffManager::Instance();
    int changes = 0;
};

TEST_F(Buffs, ExtendFromTheLaterOfTheirEndAndNow) {
    buffs.AddTimeDamage(5);
    buffs.AddTimeDamage(15);
    EXPECT_NEAR(buffs.DamageSeconds(), 20 * 60, 1);
    EXPECT_TRUE(buffs.HasDamageBuff());
    EXPECT_EQ(changes, 1);

    buffs.AddTimeRevenue(1);
    world.host.MoveClock(3600);
    buffs.AddTimeRevenue(15);
    EXPECT_NEAR(buffs.RevenueSeconds(), 15 * 60, 1) << "an expired buff counts from now";

    const double left = buffs.DamageSeconds();
    buffs.AddTimeDamage(0);
    buffs.AddTimeDamage(-3);
    buffs.AddTimeDamage(std::numeric_limits<float>::quiet_NaN());
    EXPECT_NO_THROW(buffs.AddTimeBuff(static_cast<BuffType>(7), 0)) << "nothing to add: nothing to refuse";
    EXPECT_THROW(buffs.AddTimeBuff(static_cast<BuffType>(7), 5), std::out_of_range);
    EXPECT_NEAR(buffs.DamageSeconds(), left, 1) << "nothing added";
}

TEST_F(Buffs, EndWithinTheCheckIntervalEvenWhilePaused) {
    buffs.AddTimeRevenue(1.0f / 60);  // one second
    ASSERT_TRUE(buffs.HasRevenueBuff());
    Time::SetTimeScale(0);
    Pass(0.9);
    EXPECT_TRUE(buffs.HasRevenueBuff());
    Pass(0.35);
    EXPECT_FALSE(buffs.HasRevenueBuff());
    EXPECT_EQ(changes, 2) << "on, then off once";
    Pass(1);
    EXPECT_EQ(changes, 2);
    Time::SetTimeScale(1);
}

TEST_F(Buffs, GrantsPastTheEndOfTimeHoldAtTheLastDate) {
    buffs.AddTimeDamage(std::numeric_limits<float>::max());
    buffs.AddTimeDamage(static_cast<float>(std::numeric_limits<int32_t>::max()));
    buffs.AddTimeRevenue(std::numeric_limits<float>::infinity());
    EXPECT_EQ(world.Save().buffData->DamageTimeEnd().Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(world.Save().buffData->RevenueTimeEnd().Ticks(), DateTime::MaxTicks);
    EXPECT_TRUE(buffs.HasDamageBuff());
    EXPECT_GT(buffs.DamageSeconds(), 1e11f);
}

}  // namespace
}  // namespace lf::test
