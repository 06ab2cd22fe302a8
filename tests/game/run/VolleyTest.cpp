#include <gtest/gtest.h>

#include <vector>

#include "game/run/SquadFixture.h"
#include "run/projectiles/ProjectileMovementManager.h"

namespace lf::test {
namespace {

TEST(Volley, ShootersSpreadEvenlyOverTheSquad) {
    const struct {
        int count, wanted;
        bool even;
        std::vector<int32_t> picked;
    } cases[] = {
        {20, 8, true, {0, 3, 5, 8, 11, 14, 16, 19}},
        {5, 8, true, {0, 1, 2, 3, 4}},
        {9, 1, true, {4}},
        {20, 3, false, {0, 1, 2}},
        {0, 8, true, {}},
    };
    std::vector<int32_t> picked;
    for (const auto& c : cases) {
        CrowdConeShooter::SelectShooterIndices(c.count, c.wanted, c.even, picked);
        EXPECT_EQ(picked, c.picked) << c.count << " soldiers, " << c.wanted << " wanted";
    }
}

// A steady rhythm: no jitter and no random first delay, in frames of 10 ms.
class SteadyVolleys : public SquadWorld {
protected:
    static constexpr double kTick = 0.01;

    void SetUp() override {
        SquadWorld::SetUp();
        shooter->config.intervalJitterPct = 0;
        shooter->config.randomizeStartPhase = shooter->config.randomizeOnPlay = false;
        CrowdConeShooter::OnFiredVolley().Connect([this] { volleys.push_back(Time::TimeSinceStart()); });
    }
    size_t Shots() const { return ProjectileMovementManager::Instance().LiveCount(); }

    std::vector<double> volleys;
};

TEST_F(SteadyVolleys, AVolleyOfEightLeavesTheMuzzlesStaggeredOverItsWindow) {
    manager->InitGame(20);
    shooter->config.perAgentStaggerWindow = 0.08f;
    manager->StartGame();
    // The volley fires in the first frame; its shots are due 0, 0.0114, 0.0229 ... 0.08 s later and each
    // leaves on the first frame at or after its time, from the next frame on.
    const size_t expected[] = {0, 2, 3, 5, 6, 8};
    for (size_t frame = 0; frame < 6; ++frame) {
        engine.Frame(1.0 / 60);
        EXPECT_EQ(Shots(), expected[frame]) << "frame " << frame;
    }
    EXPECT_EQ(volleys.size(), 1u);
    EXPECT_EQ(shooter->PendingShotCount(), 0u);
}

TEST_F(SteadyVolleys, APausedVolleyFiresAsLateAfterTheResumeAsItWasDue) {
    manager->InitGame(5);
    manager->StartGame();
    Frames(15, kTick);  // the first volley at the start, the next due 0.2 s later
    ASSERT_EQ(volleys.size(), 1u);
    const double left = volleys[0] + 0.2 - Time::TimeSinceStart();
    manager->OnGamePause();
    Frames(80, kTick);
    EXPECT_EQ(volleys.size(), 1u);
    manager->OnGamePlay();
    const double resumedAt = Time::TimeSinceStart();
    Frames(10, kTick);
    ASSERT_EQ(volleys.size(), 2u);
    EXPECT_NEAR(volleys[1] - resumedAt, left, kTick + 1e-6);
}

TEST_F(SteadyVolleys, AFasterWeaponShortensTheWaitInProgress) {
    manager->InitGame(5);
    manager->StartGame();
    Frames(1, kTick);
    ASSERT_EQ(volleys.size(), 1u);
    const double first = volleys[0];
    Frames(9, kTick);  // 0.1 s of the 0.2 s wait are left
    const float interval = 1 / loadout->weaponDataConfigs[7].fireRate;
    ASSERT_LT(interval, 0.2f) << "the golden minigun fires faster than the pistol";
    loadout->SetWeapon(7, true);  // the rest shrinks by interval / 0.2
    EXPECT_FLOAT_EQ(shooter->BaseInterval(), interval);
    Frames(10, kTick);
    ASSERT_EQ(volleys.size(), 2u);
    EXPECT_NEAR(volleys[1] - first, 0.1 + 0.1 * interval / 0.2, kTick + 1e-6);
}

}  // namespace
}  // namespace lf::test
