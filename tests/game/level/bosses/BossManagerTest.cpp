// The boss manager: the end boss's win and what stops it, the stop-behind block, run control, the registry and
// the squad's hooks.
#include <gtest/gtest.h>

#include "engine/render/TextMesh.h"
#include "engine/scene/Animator.h"
#include "foundation/config/Global.h"
#include "game/level/bosses/BossFixture.h"
#include "level/obstacles/Coin.h"
#include "run/match/GameController.h"
#include "services/analytics/PlayerDataTracker.h"

namespace lf::test {
namespace {

// Adds a count of the manager's level-end notices to the boss world, so a test can check them
// beside the recorded finishes.
class BossManagerTest : public BossWorld {
protected:
    int levelEnds = 0;
    // The callback only adds to levelEnds, so a test that plays several rounds has to zero the
    // count itself.
    void CountLevelEnds() {
        bosses->OnLevelEnd = [this] { ++levelEnds; };
    }
};

TEST_F(BossManagerTest, OnlyTheEndBossWinsTheLevelAndOnlyAfterItsDeathDelay) {
    for (bool endGame : {false, true}) {
        results->finishes.clear();
        levelEnds = 0;
        // Empties the registry, so the boss of the round before plays no part in this one.
        bosses->OnInitGame();
        CountLevelEnds();
        Placement placement = At(ObjectKey::WorkerBoss, 20);
        if (endGame) placement.EndGame();
        BossController& boss = Place(placement);
        StartRun(5);
        boss.TakeDamage(1000);
        // A boss leaves 0.8 s after its death. At 0.75 s no finish may exist yet, even for the end
        // boss; the next 0.1 s brings the total to 0.85 s, just past the delay.
        Run(0.75);
        EXPECT_TRUE(results->finishes.empty()) << endGame;
        Run(0.1);
        ASSERT_EQ(results->finishes.size(), endGame ? 1u : 0u);
        EXPECT_EQ(levelEnds, endGame ? 1 : 0);
        if (endGame) {
            const GameFinishEvent& win = results->finishes[0];
            EXPECT_TRUE(win.result);
            EXPECT_EQ(win.cause, DefeatCause::Unknown);
            EXPECT_EQ(win.progress, 100);
            EXPECT_TRUE(win.fireEvent);
        }
        Run(2);
        EXPECT_EQ(results->finishes.size(), endGame ? 1u : 0u);  // once
    }
}

TEST_F(BossManagerTest, AFallenBossPaysItsCoinsAndCountsAsCleared) {
    // Has to come before StartGame, which works out the pay from it.
    Global::SetCoinPerBoss(50);
    GameController& match = GameController::Instance();
    match.StartGame();  // works out what each claim pays
    BossController& boss = Place(At(ObjectKey::ChickenBoss, 20));
    EXPECT_EQ(PlayerDataTracker::ItemsTotal(), 1);
    StartRun(5);
    boss.TakeDamage(1000);
    // No frame has run since the blow, so the count and the coins come from TakeDamage itself and
    // do not wait for the death delay.
    EXPECT_EQ(PlayerDataTracker::ItemsCleared(), 1);
    const BigInt paid = match.AmountCoin();
    EXPECT_GT(paid, BigInt(0));
    std::vector<Coin*> popups;
    // Looks through both scenes, so the check does not depend on which of them holds the popup.
    for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()})
        for (SceneObject* root : scene->Roots()) root->GetAllInChildren<Coin>(popups);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->valueText->Text(), Coin::FormatValue(paid));
    EXPECT_NEAR(glm::distance(popups[0]->Tf().Position(), boss.Tf().Position() + Vec3(0, 1.5f, 0)), 0, 1e-3f);
}

// The squad falls while the end boss is falling too: the run is lost, and it stays lost.
TEST_F(BossManagerTest, ASquadThatFallsDuringTheEndBossDeathDelayIsNotWonAfterwards) {
    // Both times lie within the 0.8 s death delay: right after the killing blow, and halfway
    // through the fall.
    for (double defeatAfter : {0.0, 0.4}) {
        results->finishes.clear();
        bosses->OnInitGame();
        BossController& boss = Place(At(ObjectKey::BruteBoss, 20).EndGame());
        StartRun(5);
        boss.TakeDamage(1000);
        Run(defeatAfter);
        // Takes the whole squad of 5, which records the defeat while the boss's win is still
        // pending.
        crowd->RemoveMany(5, DefeatCause::Enemy);
        // Runs well past the death delay, so a late win would show up as a second finish.
        Run(1.5);
        ASSERT_EQ(results->finishes.size(), 1u) << defeatAfter;
        EXPECT_FALSE(results->finishes[0].result);
        EXPECT_FALSE(boss.Owner().ActiveSelf());  // it still left the scene
    }
}

// A stop-behind boss at the squad blocks the run; its group fights on, other groups hold still, animated.
TEST_F(BossManagerTest, AStopBehindBossBlocksTheRunUntilItFalls) {
    BossController& blocker = Place(At(ObjectKey::BruteBoss, 3.5f).StopBehind());
    BossController& partner = Place(At(ObjectKey::WorkerBoss, 14).X(3));
    BossController& other = Place(At(ObjectKey::FatassBoss, 24).X(-3));
    // The chunk number forms the group: the partner shares chunk 0 with the blocker and keeps
    // fighting, while the boss of chunk 1 has to wait.
    bosses->AddChunk(0, {&blocker, &partner});
    bosses->AddChunk(1, {&other});
    StartRun(5);
    EXPECT_TRUE(run->IsRunning());
    // The blocker has about 0.5 m to walk, from 3.5 to its stop distance of 3. At 3 m/s that takes
    // about 0.17 s, well within the limit of 1 s.
    RunUntil(1, [&] { return blocker.ReachedStopPoint(); });
    EXPECT_TRUE(bosses->IsBlocking());
    EXPECT_FALSE(run->IsRunning());

    const float partnerZ = partner.Tf().Position().z, otherZ = other.Tf().Position().z;
    Run(1);
    EXPECT_LT(partner.Tf().Position().z, partnerZ - 2.9f);  // walks on toward the squad
    EXPECT_FLOAT_EQ(other.Tf().Position().z, otherZ);       // holds
    EXPECT_TRUE(other.IsPaused());
    // Unlike a popup's pause, which sets the animator's speed to 0.
    EXPECT_EQ(other.Owner().Get<Animator>()->Speed(), 1);  // but stays animated

    blocker.TakeDamage(1000);
    // Outlasts the 0.8 s death delay, after which the block is gone and the run goes on.
    Run(0.85);
    EXPECT_FALSE(bosses->IsBlocking());
    EXPECT_TRUE(run->IsRunning());
    Run(0.5);
    EXPECT_LT(other.Tf().Position().z, otherZ - 1);
}

TEST_F(BossManagerTest, PopupsFreezeEveryBossAndResumeThem) {
    BossController& boss = Place(At(ObjectKey::DoctorBoss, 20));
    StartRun(5);
    Run(0.5);
    bosses->OnPause();
    const float z = boss.Tf().Position().z;
    Run(0.5);
    EXPECT_FLOAT_EQ(boss.Tf().Position().z, z);
    EXPECT_EQ(boss.Owner().Get<Animator>()->Speed(), 0);
    bosses->OnGamePlay();
    Run(0.5);
    EXPECT_LT(boss.Tf().Position().z, z - 1);
    // The boss was walking again just before, so the pause seen below comes from OnStop and is not
    // left over from OnPause.
    bosses->OnStop();
    EXPECT_TRUE(boss.IsPaused());
    EXPECT_FALSE(bosses->IsStarted());
}

TEST_F(BossManagerTest, TheRegistryIgnoresStrangersAndDoubles) {
    BossController& boss = Place(At(ObjectKey::BearBoss, 20).EndGame());
    // Place has already registered this boss, so this is the second time; the null after it must
    // not add an entry either.
    bosses->RegisterBoss(&boss);
    bosses->RegisterBoss(nullptr);
    EXPECT_EQ(bosses->Bosses().size(), 1u);
    EXPECT_EQ(bosses->EndGameBoss(), &boss);

    bosses->OnInitGame();  // a new level: forgotten, and its notices ignored
    EXPECT_TRUE(bosses->Bosses().empty());
    EXPECT_EQ(bosses->GetLevelProgress(), 0);
    StartRun(5);
    // The manager has forgotten this boss, so StartRun does not set it going; the test resumes it
    // directly to let its death play out.
    boss.Resume();
    boss.TakeDamage(1000);
    // Longer than the death delay, so a win from the forgotten end boss would have arrived by now.
    Run(1);
    EXPECT_TRUE(results->finishes.empty());
}

TEST_F(BossManagerTest, TheSquadReadsTheEndBossProgressAndStopsTheBossesWhenItFalls) {
    // Placed at 43 with a stop distance of 3, it has 40 m to walk. After 2 s at 3 m/s it has
    // covered 6 m, and 6 / 40 gives 15. The walker's shorter way would give a higher figure, so 15
    // also shows that the end boss is the one measured.
    Place(At(ObjectKey::KingKongBoss, 43).EndGame());
    BossController& walker = Place(At(ObjectKey::RiderBoss, 30));
    StartRun(3);
    Run(2);  // 6 m of 40
    EXPECT_EQ(bosses->GetLevelProgress(), 15);
    // Removing all 3 soldiers ends the run, and the finish carries the progress reached at that
    // moment.
    crowd->RemoveMany(3, DefeatCause::Boss);
    ASSERT_EQ(results->finishes.size(), 1u);
    EXPECT_EQ(results->finishes[0].progress, 15);
    const float z = walker.Tf().Position().z;
    Run(0.5);
    EXPECT_FLOAT_EQ(walker.Tf().Position().z, z);
}

}  // namespace
}  // namespace lf::test
