// Lives on the UTC clock: regeneration from the stored countdown, taking and adding lives, infinite windows that
// stack, the stored form, and amounts and times that would overflow.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/data/KeyValueStore.h"
#include "foundation/save/SaveClock.h"
#include "game/screens/ScreenWorld.h"
#include "meta/lives/LifeManager.h"

namespace lf::test {
namespace {

// The stored times are in ticks while the lengths of time in these tests are in seconds, so each
// offset from now is multiplied by this.
constexpr int64_t kTicks = LifeManager::TICKS_PER_SECOND;

// Records what the one shared LifeManager signals. The handlers are connected before a test calls
// Init, so a signal raised by Init itself is recorded too, as the first countdown value in the
// ticking test is.
class Lives : public ::testing::Test {
protected:
    Lives() {
        LifeManager& lives = LifeManager::Instance();
        lives.onLifeHealed.Connect([this](int32_t seconds) { healed.push_back(seconds); });
        lives.onLifeConsumed.Connect([this](int32_t amount) { consumed.push_back(amount); });
        lives.onLifeAdded.Connect([this](int32_t amount) { added.push_back(amount); });
        lives.onLifeFull.Connect([this] { ++full; });
        lives.onOutOfLife.Connect([this] { ++outOfLife; });
    }

    int64_t Now() const { return SaveClock::UtcNow().Ticks(); }
    // Frames move game time only: the wall clock goes along a frame at a time.
    void Pass(double seconds) {
        // Rounds to whole frames at 60 a second: 2.02 s is 121.2 frames and runs as 121.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            // The clock moves by the difference of two running totals cut to whole milliseconds:
            // 16 ms for the first frame, 17 ms for the second. Cutting each frame by itself would
            // give 16 ms every time and lose about 40 ms a second.
            const int64_t before = static_cast<int64_t>(_moved * 1000);
            _moved += 1.0 / 60;
            world.host.MoveClock(static_cast<double>(static_cast<int64_t>(_moved * 1000) - before) / 1000);
            world.Frames(1);
        }
    }
    // Kept between calls, so a second Pass goes on from the same fraction of a millisecond.
    double _moved = 0;
    // The stored state that the next Init reads.
    void Store(int32_t life, int64_t nextTicks, int64_t infEndTicks = 0) {
        world.store->SetInt(LifeManager::CURRENT_LIFE, life);
        // The times are kept as decimal text, the life count as an integer.
        world.store->SetString(LifeManager::NEXT_LIFE_TIME, std::to_string(nextTicks));
        world.store->SetString(LifeManager::INF_LIFE_END_TIME, std::to_string(infEndTicks));
    }
    // Reads the store again into the same instance, so a reference taken from an earlier Init
    // stays good after a later one.
    LifeManager& Init(int32_t max = 5, int32_t heal = 1800, bool enabled = true) {
        LifeManager::Instance().Init(max, heal, enabled);
        return LifeManager::Instance();
    }

    ScreenWorld world;
    std::vector<int32_t> healed, consumed, added;
    int full = 0, outOfLife = 0;
};

TEST_F(Lives, RegeneratesTheLivesThatFellDueWhileAway) {
    // The stored time is when the first missing life falls due. At 1799 s past it one life has
    // come and 1 s of the next 1800 is left; at 1800 s two have come and a whole countdown begins.
    // At 3700 s three have come, which fills 2 up to 5 and leaves no countdown.
    struct Case {
        int64_t dueSecondsAgo;
        int32_t lives, coolDown;
    };
    // Five at most, 1800 s a life, two stored.
    const Case cases[] = {{100, 3, 1700}, {1799, 3, 1}, {1800, 4, 1800}, {3700, 5, 0}, {1'000'000, 5, 0}};
    for (const Case& c : cases) {
        Store(2, Now() - c.dueSecondsAgo * kTicks);
        LifeManager& lives = Init();
        EXPECT_EQ(lives.CurrentLife(), c.lives) << c.dueSecondsAgo;
        EXPECT_EQ(lives.GetGenerateTimeLeft(), c.coolDown) << c.dueSecondsAgo;
        EXPECT_EQ(world.store->GetInt(LifeManager::CURRENT_LIFE), c.lives) << "saved at once";
    }
}

TEST_F(Lives, TicksEverySecondUntilFullAndThenStops) {
    Store(4, Now() + 3 * kTicks);
    LifeManager& lives = Init();
    EXPECT_EQ(healed, (std::vector<int32_t>{3}));
    Pass(2.02);
    EXPECT_EQ(healed, (std::vector<int32_t>{3, 2, 1}));
    // Brings the total to about 3.1 s, past the due time. Filling up raises onLifeFull, and no 0
    // is added to the reported seconds.
    Pass(1.1);
    EXPECT_EQ(lives.CurrentLife(), 5);
    EXPECT_EQ(full, 1);
    EXPECT_EQ(lives.NextLifeTimeTicks(), 0);
    Pass(3);
    EXPECT_EQ(healed.size(), 3u) << "no tick once full";
    EXPECT_EQ(full, 1);
}

TEST_F(Lives, ConsumingStartsACountdownOnlyFromFull) {
    LifeManager& lives = Init();
    lives.ConsumeLife(1);
    EXPECT_EQ(lives.CurrentLife(), 4);
    EXPECT_EQ(lives.GetGenerateTimeLeft(), 1800);
    const int64_t due = lives.NextLifeTimeTicks();
    // 600 s of the 1800 are used, so 1200 must be left after the second life is taken. A countdown
    // started afresh would read 1800.
    world.host.MoveClock(600);
    lives.ConsumeLife(1);
    EXPECT_EQ(lives.CurrentLife(), 3);
    EXPECT_EQ(lives.NextLifeTimeTicks(), due) << "the running countdown keeps its progress";
    EXPECT_EQ(lives.GetGenerateTimeLeft(), 1200);
    EXPECT_EQ(consumed, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(world.store->GetString(LifeManager::NEXT_LIFE_TIME), std::to_string(due));
}

TEST_F(Lives, TakesNothingWhenShortOrInsideAnInfiniteWindow) {
    Store(1, Now() + 100 * kTicks);
    LifeManager& lives = Init();
    // One life cannot pay for two: nothing is taken, and onOutOfLife is raised in place of
    // onLifeConsumed.
    lives.ConsumeLife(2);
    EXPECT_EQ(outOfLife, 1);
    EXPECT_EQ(lives.CurrentLife(), 1);
    EXPECT_TRUE(consumed.empty());
    EXPECT_FALSE(lives.HasLife(2));

    lives.AddInfLife(60);
    // Inside the window the call succeeds but reports 0 taken, and the counter reads full although
    // one life was stored.
    lives.ConsumeLife(3);
    EXPECT_EQ(consumed, (std::vector<int32_t>{0}));
    EXPECT_EQ(lives.CurrentLife(), 5);
    EXPECT_TRUE(lives.HasLife(99));

    lives.SetLifeEnabled(false);
    // Goes past the end of the 60 s window, so that the answer below comes from the switch and not
    // from the window.
    world.host.MoveClock(120);
    EXPECT_TRUE(lives.HasLife(99)) << "off: always enough";
    lives.ConsumeLife(1);
    EXPECT_EQ(consumed.size(), 1u) << "off: nothing taken";
}

TEST_F(Lives, InfiniteWindowsStackFromTheLaterOfNowAndTheirEnd) {
    LifeManager& lives = Init();
    // Leaves the counter short with a countdown running, which the window must then hide: full
    // lives and 0 s to wait.
    lives.ConsumeLife(3);
    lives.AddInfLife(1800);
    EXPECT_EQ(lives.LifeInf(), 1800);
    EXPECT_TRUE(lives.IsFullLife());
    EXPECT_EQ(lives.GetGenerateTimeLeft(), 0);
    world.host.MoveClock(1200);
    // 600 s of the first window are left, and 1800 more make 2400.
    lives.AddInfLife(1800);
    EXPECT_EQ(lives.LifeInf(), 2400);
    world.host.MoveClock(2400);
    // Moving the clock runs no frame, so the update is asked for here. The time is exactly the end
    // of the window, which already counts as over.
    lives.UpdateLife();
    EXPECT_FALSE(lives.IsInfTime());
    EXPECT_EQ(lives.InfLifeEndTimeTicks(), 0);
    EXPECT_EQ(lives.CurrentLife(), 5) << "the window ends with a full counter";
}

TEST_F(Lives, AddingFillsToTheMaximumAndReportsWhatWasAdded) {
    Store(2, Now() + 900 * kTicks);
    LifeManager& lives = Init();
    lives.AddLife(1);
    EXPECT_EQ(lives.GetGenerateTimeLeft(), 900) << "below the maximum the countdown goes on";
    // Three lives are held by now, so only 2 of the 5 fit, and 2 is what the signal reports. The
    // zero and negative amounts below raise no signal.
    lives.RefillLife(5);
    lives.AddLife(0);
    lives.AddLife(-3);
    EXPECT_EQ(added, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(lives.CurrentLife(), 5);
    EXPECT_EQ(lives.NextLifeTimeTicks(), 0);
}

TEST_F(Lives, WithoutRegenerationLivesStayDown) {
    // A heal time of 0 turns regeneration off: no life comes back and the time left reads 0 even
    // below the maximum.
    LifeManager& lives = Init(3, 0);
    lives.ConsumeLife(2);
    world.host.MoveClock(100'000);
    EXPECT_EQ(lives.CurrentLife(), 1);
    EXPECT_EQ(lives.GetGenerateTimeLeft(), 0);
}

TEST_F(Lives, UnreadableOrOutOfRangeStoredStateIsRepaired) {
    world.store->SetInt(LifeManager::CURRENT_LIFE, 40);
    world.store->SetString(LifeManager::NEXT_LIFE_TIME, "soon");
    world.store->SetString(LifeManager::INF_LIFE_END_TIME, "12x");
    LifeManager& lives = Init();
    EXPECT_EQ(lives.CurrentLife(), 5);
    EXPECT_FALSE(lives.IsInfTime());
    // Below the range the count is raised to 0, as 40 was brought down to the maximum of 5.
    world.store->SetInt(LifeManager::CURRENT_LIFE, -4);
    Init();
    EXPECT_EQ(lives.CurrentLife(), 0);
    EXPECT_EQ(lives.GetGenerateTimeLeft(), 1800) << "a countdown starts for the missing lives";
}

TEST_F(Lives, HugeTimesAndAmountsHoldAtTheirLimits) {
    // A stored countdown and window at the end of time, and the largest durations configuration can give.
    Store(1, std::numeric_limits<int64_t>::max() - 5, 0);
    LifeManager& lives = Init(5, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(lives.CurrentLife(), 1);
    // The wait until the stored time is far more seconds than an int32_t holds, so the reading
    // stops at the largest value.
    EXPECT_EQ(lives.GetGenerateTimeLeft(), std::numeric_limits<int32_t>::max());
    lives.AddInfLife(std::numeric_limits<int32_t>::max());
    // The two windows together are twice the largest int32_t in seconds. The end must not wrap
    // into the past, and the seconds left are capped.
    lives.AddInfLife(std::numeric_limits<int32_t>::max());
    EXPECT_GT(lives.InfLifeEndTimeTicks(), Now());
    EXPECT_EQ(lives.LifeInf(), std::numeric_limits<int32_t>::max());
    lives.AddLife(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(lives.CurrentLife(), 5);

    Store(0, 1);  // due since the first tick of time
    // The default third argument of Store has cleared the window from above. At a second a life,
    // the count must stop at the maximum without wrapping.
    Init(std::numeric_limits<int32_t>::max(), 1);
    EXPECT_EQ(lives.CurrentLife(), std::numeric_limits<int32_t>::max());

    Store(1, Now() + 100 * kTicks);
    Init();
    // Taking this amount from 1 would give 2147483649, one more than an int32_t can hold plus one,
    // so plain 32-bit arithmetic would overflow.
    lives.ConsumeLife(std::numeric_limits<int32_t>::min());
    EXPECT_EQ(lives.CurrentLife(), 5) << "a negative amount neither passes the maximum nor wraps";
    // The fallback of -1 tells a missing entry from a stored count.
    EXPECT_EQ(world.store->GetInt(LifeManager::CURRENT_LIFE, -1), 5);
}

}  // namespace
}  // namespace lf::test
