// One boss: its walk to the squad, its progress, the attack loop's timing and kills, body contact, hit points,
// the skill bag and what a reused boss keeps.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/render/TextMesh.h"
#include "engine/scene/Animator.h"
#include "game/level/bosses/BossFixture.h"
#include "level/bosses/BossHooks.h"
#include "level/bosses/HpFill.h"
#include "run/projectiles/Projectile.h"

namespace lf::test {
namespace {

class BossTest : public BossWorld {
protected:
    // The times (seconds from now) at which the squad shrank, and by how much.
    struct Loss {
        double at;
        int soldiers;
        int skill;  // of the attack under way
    };
    std::vector<Loss> Losses(double seconds) {
        const auto bossSkill = [this] { return bosses->Bosses().empty() ? -1 : bosses->Bosses()[0]->LastSkillIndex(); };
        std::vector<Loss> losses;
        int count = crowd->AgentCount();
        for (double t = 0; t < seconds; t += kFrame) {
            Physics::SyncTransforms();
            engine.Frame(kFrame);
            if (crowd->AgentCount() != count) losses.push_back({t, count - crowd->AgentCount(), bossSkill()});
            count = crowd->AgentCount();
        }
        return losses;
    }
    // Starts a squad of 8, small enough not to touch the boss's body, with a Brute just beyond its stop distance,
    // and runs until it stands there.
    BossController& BruteAtTheSquad(std::vector<int32_t> kills = {2, 2}) {
        BossController& boss = Place(At(ObjectKey::BruteBoss, 3.05f).Kills(std::move(kills)));
        StartRun(8);
        RunUntil(1, [&] { return boss.ReachedStopPoint(); });
        EXPECT_TRUE(boss.ReachedStopPoint());
        return boss;
    }
    void PauseAndCheckTheFirstBlow(double pauseAt);
    float WindUpOf(const BossController& boss, int skill) const { return boss.skills[size_t(skill)].hitboxDelay; }
};

TEST_F(BossTest, WalksAtTheMoverSpeedAndStopsAtItsStopDistance) {
    BossController& boss = Place(At(ObjectKey::BruteBoss, 13));
    StartRun(5);
    EXPECT_FLOAT_EQ(boss.moveSpeed, 3.0f);  // "MoverSpeed" 30, in tenths
    Run(1);
    EXPECT_NEAR(boss.Tf().Position().z, 10.0f, 0.06f);
    EXPECT_TRUE(boss.Owner().Get<Animator>()->GetBool("IsRunning"));
    Run(3);
    EXPECT_TRUE(boss.ReachedStopPoint());
    EXPECT_NEAR(boss.Tf().Position().z, 3.0f, 0.06f);
    EXPECT_FALSE(boss.Owner().Get<Animator>()->GetBool("IsRunning"));
}

TEST_F(BossTest, ProgressRunsFromZeroAtPlacementToNinetyNineAtTheStopPoint) {
    const struct {
        float placedAt, z;
        int progress;
    } cases[] = {
        {103, 103, 0}, {103, 53, 50}, {103, 4, 99},
        {103, 3, 99},  {3, 3, 99},  // placed at its stop distance: there is no way to walk
        {2, 2, 99},
    };
    for (auto c : cases) {
        BossController& boss = Place(At(ObjectKey::BruteBoss, c.placedAt));
        boss.Tf().SetPosition({0, 0, c.z});
        EXPECT_EQ(boss.GetLevelProgress(), c.progress) << c.placedAt << " " << c.z;
        boss.Owner().SetActive(false);
    }
}

TEST_F(BossTest, AttacksAfterItsPauseAndEachArmedVolumeKillsItsCountOncePerAttack) {
    BossController& boss = BruteAtTheSquad();
    const std::vector<Loss> losses = Losses(7.5);
    ASSERT_EQ(losses.size(), 3u);  // three attacks, each taking exactly its count once
    for (const Loss& loss : losses) EXPECT_EQ(loss.soldiers, 2);
    // The first blow lands after the 1 s pause and the skill's wind-up; the next come after the attack, the
    // pause and the next wind-up.
    EXPECT_NEAR(losses[0].at, 1.0 + WindUpOf(boss, losses[0].skill), 0.05);
    for (size_t i = 1; i < losses.size(); ++i) {
        const SkillData& previous = boss.skills[size_t(losses[i - 1].skill)];
        const double gap = previous.skillDuration - previous.hitboxDelay + 1.0 + WindUpOf(boss, losses[i].skill);
        EXPECT_NEAR(losses[i].at - losses[i - 1].at, gap, 0.05) << i;
        EXPECT_NE(losses[i].skill, losses[i - 1].skill);
    }
}

// Pauses the run for 0.5 s `pauseAt` seconds after the boss reached the squad: the first blow lands 0.5 s later.
void BossTest::PauseAndCheckTheFirstBlow(double pauseAt) {
    BossController& boss = BruteAtTheSquad();
    Run(pauseAt);
    bosses->OnPause();
    EXPECT_TRUE(Losses(0.5).empty());
    EXPECT_EQ(boss.Owner().Get<Animator>()->Speed(), 0);
    bosses->OnGamePlay();
    const std::vector<Loss> after = Losses(2);
    ASSERT_FALSE(after.empty());
    EXPECT_NEAR(pauseAt + 0.5 + after[0].at, 0.5 + 1.0 + WindUpOf(boss, after[0].skill), 0.05);
}

TEST_F(BossTest, PausingDuringThePauseBeforeAnAttackStretchesIt) { PauseAndCheckTheFirstBlow(0.4); }

TEST_F(BossTest, PausingDuringTheWindUpStretchesIt) { PauseAndCheckTheFirstBlow(1.2); }

TEST_F(BossTest, ABossKilledDuringItsWindUpDisarmsAtOnce) {
    BossController& boss = BruteAtTheSquad();
    RunUntil(2, [&] { return boss.IsAttacking(); });
    ASSERT_TRUE(boss.IsAttacking());
    boss.TakeDamage(1000);
    EXPECT_TRUE(boss.IsDead());
    EXPECT_FALSE(boss.IsAttacking());
    for (const SkillData& skill : boss.skills) EXPECT_EQ(skill.hitBox->AmountKill(), 0);
    EXPECT_TRUE(Losses(0.7).empty());
    EXPECT_EQ(crowd->AgentCount(), 8);
    EXPECT_TRUE(boss.Owner().ActiveSelf());  // falling
    Run(0.2);
    EXPECT_FALSE(boss.Owner().ActiveSelf());  // gone after its 0.8 s death delay
}

TEST_F(BossTest, ItsBodyTakesTheFirstSkillsCountOnceWhenItWalksThroughTheSquad) {
    // As an endless chunk places it: it attacks while walking on and never stops.
    BossController& boss = Place(At(ObjectKey::BruteBoss, 4).Kills({4, 1}));
    boss.SetStopAtPlayer(false);
    boss.SetAttackWhileMoving(true);
    StartRun(12);
    const std::vector<Loss> losses = Losses(1.2);
    ASSERT_EQ(losses.size(), 1u);
    EXPECT_EQ(losses[0].soldiers, 4);
    EXPECT_TRUE(boss.ReachedStopPoint());
    EXPECT_LT(boss.Tf().Position().z, 0.5f);  // it walked on through the squad
    RunUntil(6, [&] { return !boss.Owner().ActiveSelf(); });
    EXPECT_FALSE(boss.Owner().ActiveSelf());  // back in its pool 10 m behind
    EXPECT_TRUE(bosses->Bosses().empty());
}

TEST_F(BossTest, HitPointsShowRoundedUpAndTheBarHidesAtZero) {
    BossController& boss = Place(At(ObjectKey::BruteBoss, 20).Hp(10));
    const TextMesh& text = *boss.hpText;
    boss.TakeDamage(-5);  // nothing
    EXPECT_EQ(text.Text(), "10");
    boss.TakeDamage(9.6f);  // 0.4 left, while the run has not started: damage counts all the same
    EXPECT_EQ(text.Text(), "1");
    EXPECT_NEAR(boss.hpFill->FillAmount(), 0.04f, 1e-4f);
    EXPECT_TRUE(boss.hpObject->ActiveSelf());
    boss.TakeDamage(1);
    EXPECT_TRUE(boss.IsDead());
    EXPECT_FALSE(boss.hpObject->ActiveSelf());
    EXPECT_FALSE(boss.OnHit(*pools->GetProjectile()));  // a dead boss lets shots fly on

    boss.Owner().SetActive(false);
    BossController& weak = Place(At(ObjectKey::BruteBoss, 20).Hp(0.2f));
    EXPECT_FLOAT_EQ(weak.maxHp, 1);  // below 1 counts as 1
    EXPECT_EQ(weak.hpText->Text(), "1");
}

TEST_F(BossTest, TheSkillBagNeverRepeatsASkillAndUsesEveryOne) {
    for (ObjectKey key : {ObjectKey::BruteBoss, ObjectKey::BearBoss}) {
        BossController& boss = Place(At(key, 20));
        std::vector<int> drawn;
        for (int i = 0; i < 60; ++i) drawn.push_back(boss.NextSkillIndex());
        const std::set<int> used(drawn.begin(), drawn.end());
        EXPECT_EQ(used.size(), boss.skills.size());
        for (size_t i = 1; i < drawn.size(); ++i) EXPECT_NE(drawn[i], drawn[i - 1]) << i;
        boss.Owner().SetActive(false);
    }
}

TEST_F(BossTest, AReusedBossStartsFromItsTemplatesKillCounts) {
    BossController& first = Place(At(ObjectKey::BruteBoss, 20).Kills({7, 9}));
    const int templateSecond = 2;
    EXPECT_EQ(first.skills[0].killCount, 7);
    EXPECT_EQ(first.skills[1].killCount, 9);
    first.Owner().SetActive(false);
    BossController& again = Place(At(ObjectKey::BruteBoss, 20).Kills({0}));
    EXPECT_EQ(&again, &first);                             // the pool holds one
    EXPECT_EQ(again.skills[0].killCount, 1);               // below 1 counts as 1
    EXPECT_EQ(again.skills[1].killCount, templateSecond);  // no entry: the template's count, not the last one
}

}  // namespace
}  // namespace lf::test

namespace lf::test {
namespace {

// The daily quests count a boss killed, and one killed with no soldier lost since the squad met it.
TEST_F(BossTest, TheQuestsCountAKillAndAKillWithoutLossSinceTheEncounterBegan) {
    int64_t losses = 0;
    int killed = 0, flawless = 0;
    BossHooks& hooks = BossHooks::Current();
    hooks.questSoldierLosses = [&] { return losses; };
    hooks.recordQuestBossKilled = [&] { ++killed; };
    hooks.recordQuestBossKilledWithoutLoss = [&] { ++flawless; };
    const struct {
        bool loseAfterFirstShot;
        int flawless;
    } cases[] = {{false, 1}, {true, 0}};
    for (auto c : cases) {
        killed = flawless = 0;
        losses = 3;  // lost before the encounter: they do not count
        BossController& boss = Place(At(ObjectKey::BruteBoss, 20).Hp(10));
        boss.TakeDamage(1);  // the encounter begins
        if (c.loseAfterFirstShot) ++losses;
        boss.TakeDamage(100);
        EXPECT_EQ(killed, 1);
        EXPECT_EQ(flawless, c.flawless) << c.loseAfterFirstShot;
        Run(1);  // gone back to its pool
    }
    hooks = {};
}

}  // namespace
}  // namespace lf::test
