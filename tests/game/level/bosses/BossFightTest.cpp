// A whole fight with the real volley: the end boss walks in under fire, attacks with each of its skills, falls to
// the squad's shots, pays its coins and wins the level.
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/Templates.h"
#include "foundation/config/Global.h"
#include "game/level/bosses/BossFixture.h"
#include "level/map/GameThemeController.h"
#include "run/match/GameController.h"
#include "run/projectiles/ProjectileMovementManager.h"

namespace lf::test {
namespace {

class BossFight : public BossWorld {
protected:
    void SetUp() override {
        BossWorld::SetUp();
        SceneObject::Create("GameThemeController").Add<GameThemeController>();
        Templates::Instantiate(kProjectileExplosionsTemplate);
        SceneObject::Create("ProjectileMovementManager").Add<ProjectileMovementManager>();
        Global::SetCoinPerBoss(50);
        GameController::Instance().StartGame();
    }
};

TEST_F(BossFight, TheEndBossWalksInAttacksWithEachSkillFallsPaysAndWinsTheLevel) {
    BossController& boss = Place(At(ObjectKey::BruteBoss, 24).Hp(420).Kills({2, 2}).EndGame());
    manager->InitGame(30);
    manager->StartGame();
    run->StartGame();
    bosses->StartGame();

    std::set<int> skillsUsed;
    int lost = 0, count = crowd->AgentCount();
    float lowestHp = boss.CurrentHp();
    double walkedIn = -1, fell = -1;
    for (double t = 0; t < 40 && results->finishes.empty(); t += kFrame) {
        Physics::SyncTransforms();
        engine.Frame(kFrame);
        if (walkedIn < 0 && boss.ReachedStopPoint()) walkedIn = t;
        if (boss.IsAttacking()) skillsUsed.insert(boss.LastSkillIndex());
        if (crowd->AgentCount() < count) lost += count - crowd->AgentCount();
        count = crowd->AgentCount();
        lowestHp = std::min(lowestHp, boss.CurrentHp());
        if (fell < 0 && boss.IsDead()) fell = t;
    }
    EXPECT_NEAR(walkedIn, (24 - 3) / 3.0, 0.1);  // at the mover speed, shot at all the way
    EXPECT_EQ(skillsUsed, (std::set<int>{0, 1}));
    EXPECT_GE(lost, 4);
    ASSERT_GT(fell, walkedIn);
    EXPECT_GT(GameController::Instance().AmountCoin(), BigInt(0));
    ASSERT_EQ(results->finishes.size(), 1u);
    EXPECT_TRUE(results->finishes[0].result);
    EXPECT_EQ(results->finishes[0].progress, 100);
    EXPECT_EQ(lowestHp, 0);
    EXPECT_FALSE(boss.Owner().ActiveSelf());
}

}  // namespace
}  // namespace lf::test
