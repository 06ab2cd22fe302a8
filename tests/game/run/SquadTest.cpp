/*
 * Exercises the squad from level start to defeat: soldiers are placed on ring slots, added, lost
 * and closed up again, and one result event is sent when none is left. The tests call CrowdManager
 * directly, compare agent positions with slots computed apart from it, and read the fixture's
 * listener for results and count changes. Within a test time passes only through Run and Frames,
 * so a check right after a call sees what that call did by itself. Two derived fixtures swap the
 * soldier pool to reach the pool's limit and the squad's own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/TextMesh.h"
#include "engine/scene/Templates.h"
#include "game/run/SquadFixture.h"
#include "run/squad/FormationSlots.h"
#include "run/weapons/PlayerLoadout.h"

namespace lf::test {
namespace {

// Uses the squad's rest spacing of 0.55 m, so the result matches agent positions only while no
// pulse widens the rings. Slot 0 is the centre; with seven soldiers slot 1 lies at 30 degrees and
// slot 2 at 90, straight ahead.
std::vector<Vec3> SlotsOf(int count) {
    std::vector<Vec3> slots;
    ComputeFormationSlots(count, 0.55f, 0.55f, slots);
    return slots;
}

// A tolerance of 0 demands exactly equal components, which the freeze check relies on.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

using Squad = SquadWorld;

TEST_F(Squad, ALevelStartsWithTheSquadOnItsSlotsAndTheContactVolumeAhead) {
    crowd->InitGame(7);
    ASSERT_EQ(crowd->AgentCount(), 7);
    const std::vector<Vec3> slots = SlotsOf(7);
    for (size_t i = 0; i < slots.size(); ++i) {
        ExpectNear(LocalOf(i), slots[i], 1e-5f, "snapped");
        EXPECT_TRUE(crowd->Agents()[i].root->Owner().CompareTag("Player"));
    }
    EXPECT_EQ(crowd->LeaderRoot(), crowd->Agents()[0].root.Get());
    EXPECT_EQ(loadout->LoadoutCount(), 7u);
    EXPECT_TRUE(TextShows(crowd->addText));
    EXPECT_EQ(crowd->addText->amountText->Text(), "+7");
    // The front-most slot of seven stands 0.55 m ahead; the contact volume 0.7 m beyond it.
    Transform& trigger = *crowd->playerTrigger;
    EXPECT_TRUE(trigger.Owner().ActiveSelf());
    EXPECT_EQ(trigger.Parent(), squadRoot);
    EXPECT_NEAR(trigger.LocalPosition().z, 1.25f, 1e-5f);
    EXPECT_TRUE(trigger.Owner().CompareTag("Player"));
    Run(1.2);
    EXPECT_FALSE(TextShows(crowd->addText));  // hidden a second after it showed
    EXPECT_TRUE(results->finishes.empty());
}

TEST_F(Squad, LossesTakeTheLastSoldiersAndShowTheirCount) {
    crowd->InitGame(10);
    Run(0.5);
    // Kept from before the loss, because the agent list shrinks and the three lost soldiers could
    // no longer be found through it.
    std::vector<Transform*> roots;
    for (const Agent& agent : crowd->Agents()) roots.push_back(agent.root.Get());
    const int changes = results->countChanges;
    crowd->RemoveMany(3, DefeatCause::Enemy);
    ASSERT_EQ(crowd->AgentCount(), 7);
    for (size_t i = 0; i < roots.size(); ++i) EXPECT_EQ(roots[i]->Owner().ActiveSelf(), i < 7) << "soldier " << i;
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(crowd->Agents()[i].root.Get(), roots[i]);
    EXPECT_EQ(loadout->LoadoutCount(), 7u);
    // One change for the whole batch of three, not one for each soldier.
    EXPECT_EQ(results->countChanges, changes + 1);
    EXPECT_TRUE(TextShows(crowd->removeText));
    EXPECT_EQ(crowd->removeText->amountText->Text(), "-3");
    EXPECT_TRUE(results->finishes.empty());
}

TEST_F(Squad, SurvivorsStandStillThenCloseUpOnTheNearestSlots) {
    crowd->InitGame(7);
    Run(0.5);
    // Losing the soldier at 30 degrees leaves six, whose ring of five starts at 18 degrees: everyone moves.
    crowd->RemoveAgent(HitboxOf(1), DefeatCause::Enemy);
    ASSERT_EQ(crowd->AgentCount(), 6);
    EXPECT_FALSE(TextShows(crowd->removeText));  // a single contact shows no count
    std::vector<Vec3> before;
    for (size_t i = 0; i < 6; ++i) before.push_back(LocalOf(i));
    // Run rounds up to whole frames: 0.04 s becomes three frames of 1/60 s, about 0.05 s, which is
    // the full length of the freeze. The next three frames then fall inside the reflow.
    Run(0.04);
    for (size_t i = 0; i < 6; ++i) ExpectNear(LocalOf(i), before[i], 0, "frozen for 0.05 s");
    EXPECT_FALSE(crowd->IsLossReflowing());
    Run(0.05);
    EXPECT_TRUE(crowd->IsLossReflowing());
    EXPECT_TRUE(crowd->IsFormationReflowing());
    Run(0.25);
    EXPECT_FALSE(crowd->IsFormationReflowing());
    Run(0.05);
    // After the window the list follows the slots again.
    const std::vector<Vec3> slots = SlotsOf(6);
    for (size_t i = 0; i < 6; ++i) {
        ExpectNear(LocalOf(i), slots[i], 2e-3f, "closed up");
        EXPECT_EQ(crowd->Agents()[i].slotIndex, static_cast<int32_t>(i));
    }
    EXPECT_EQ(crowd->LeaderRoot(), crowd->Agents()[0].root.Get());
}

TEST_F(Squad, TheLastSoldierLostEndsTheRunOnceWithItsCause) {
    crowd->InitGame(3);
    manager->StartGame();
    GameRunManager::Instance().StartGame();
    Run(0.5);
    ASSERT_TRUE(shooter->IsRunning());

    // Asks for more than the three soldiers present: the count stops at zero and a single finish
    // is sent.
    crowd->RemoveMany(5, DefeatCause::Gate);
    EXPECT_EQ(crowd->AgentCount(), 0);
    ASSERT_EQ(results->finishes.size(), 1u);
    const GameFinishEvent& finish = results->finishes[0];
    EXPECT_FALSE(finish.result);
    EXPECT_EQ(finish.cause, DefeatCause::Gate);
    EXPECT_EQ(finish.progress, 0);  // no boss to measure it by
    EXPECT_TRUE(finish.fireEvent);
    EXPECT_TRUE(crowd->IsDefeated());
    EXPECT_FALSE(TextShows(crowd->removeText));
    // No frame has run since RemoveMany, so the run, the steering and the fire are stopped within
    // that call.
    EXPECT_FALSE(GameRunManager::Instance().IsStartGame());
    EXPECT_FALSE(controller->IsMoving());
    EXPECT_FALSE(shooter->IsRunning());
    EXPECT_FALSE(manager->IsStarted());

    crowd->RemoveMany(2, DefeatCause::Boss);  // ignored after the defeat
    crowd->AddMany(2, false);                 // a pod that bursts late still adds
    ASSERT_EQ(crowd->AgentCount(), 2);
    // Index 1 goes before index 0, since HitboxOf reads the current list and index 1 would be out
    // of range once a single soldier is left. Emptying the squad again sends no second finish,
    // because the defeat stands until the next InitGame.
    crowd->RemoveAgent(HitboxOf(1), DefeatCause::Enemy);
    crowd->RemoveAgent(HitboxOf(0), DefeatCause::Enemy);
    EXPECT_EQ(crowd->AgentCount(), 0);
    EXPECT_EQ(results->finishes.size(), 1u);

    crowd->InitGame(2);
    EXPECT_FALSE(crowd->IsDefeated());
    EXPECT_EQ(crowd->AgentCount(), 2);
    EXPECT_EQ(loadout->LoadoutCount(), 2u);  // the soldiers given back left the weapon registry too
}

TEST_F(Squad, EmptyCountsChangeNothing) {
    // A level that starts with nobody is not a defeat: only losing the last soldier ends the run.
    crowd->InitGame(0);
    EXPECT_EQ(crowd->AgentCount(), 0);
    EXPECT_FALSE(crowd->IsDefeated());
    EXPECT_TRUE(results->finishes.empty());
    EXPECT_FALSE(crowd->playerTrigger->Owner().ActiveSelf());
    EXPECT_FALSE(TextShows(crowd->addText));
    const int changes = results->countChanges;
    crowd->AddMany(0, true);
    crowd->AddMany(-4, true);
    crowd->RemoveMany(0, DefeatCause::Gate);
    // A pulse takes 0.08 s up and 0.15 s down, so one started by mistake would still show in the
    // spacing after 0.1 s.
    Run(0.1);
    EXPECT_EQ(results->countChanges, changes);
    EXPECT_FALSE(TextShows(crowd->addText));
    EXPECT_EQ(crowd->SpacingMultiplier(), 1.0f);
    EXPECT_EQ(squadRoot->LocalScale(), Vec3(1.0f));
    EXPECT_TRUE(results->finishes.empty());
}

TEST_F(Squad, TheCollectPulseSwellsTheRingsAndSettles) {
    crowd->InitGame(7);
    Run(0.5);
    crowd->AddMany(1, true);
    Frames(8, 0.01);  // 0.08 s up
    EXPECT_NEAR(crowd->SpacingMultiplier(), 1.2f, 0.01f);
    EXPECT_NEAR(squadRoot->LocalScale().x, 1.18f, 0.01f);
    // The widened spacing reaches the slots: 0.55 x 1.2 = 0.66.
    EXPECT_NEAR(crowd->ComputeSlots(8)[2].z, 0.66f, 0.01f);  // the ring-1 slot straight ahead
    Frames(12, 0.01);
    EXPECT_NEAR(squadRoot->LocalScale().x, 1.0f, 0.01f);  // 0.12 s down
    // The spacing falls more slowly than the scale, over 0.15 s instead of 0.12 s: after 0.12 s it
    // is 1.2 - 0.2 x 0.12 / 0.15 = 1.04.
    EXPECT_NEAR(crowd->SpacingMultiplier(), 1.04f, 0.01f);
    Frames(3, 0.01);  // 0.15 s down
    EXPECT_NEAR(crowd->SpacingMultiplier(), 1.0f, 0.01f);
    Frames(2, 0.01);
    EXPECT_EQ(crowd->SpacingMultiplier(), 1.0f);
    EXPECT_EQ(squadRoot->LocalScale(), Vec3(1.0f));
}

TEST_F(Squad, ANewLevelEndsTheCollectPulseAtRestSize) {
    crowd->InitGame(7);
    Run(0.5);
    crowd->AddMany(1, true);
    Frames(4, 0.01);  // halfway up
    // Makes sure that a pulse is under way; without one the checks below would prove nothing about
    // ending it.
    ASSERT_GT(crowd->SpacingMultiplier(), 1.05f);
    crowd->InitGame(7);
    Frames(2, 0.01);
    EXPECT_EQ(crowd->SpacingMultiplier(), 1.0f);
    EXPECT_EQ(squadRoot->LocalScale(), Vec3(1.0f));
    EXPECT_NEAR(crowd->Agents()[2].root->LocalPosition().z, 0.55f, 1e-4f) << "the ring-1 slot straight ahead";
}

class SmallPool : public SquadWorld {
protected:
    // Three soldiers and no growth, so a request for ten runs the pool dry. SetUp calls this
    // before it builds the player's side.
    std::vector<PoolData> SoldierRows() override { return {{ObjectKey::Soldier, kSoldierTemplate, 3, false}}; }
};

TEST_F(SmallPool, AnEmptyPoolEndsTheAdd) {
    crowd->AddMany(10, false);
    EXPECT_EQ(crowd->AgentCount(), 3);
    // The label shows how many soldiers really joined, not how many were asked for.
    EXPECT_EQ(crowd->addText->amountText->Text(), "+3");
    const int changes = results->countChanges;
    crowd->AddMany(2, true);  // nothing left to add: no feedback either
    EXPECT_EQ(crowd->AgentCount(), 3);
    EXPECT_EQ(results->countChanges, changes);
}

// Soldiers with nothing but their weapon holder, so that thousands are cheap.
class BareSoldiers : public SquadWorld {
protected:
    std::vector<PoolData> SoldierRows() override {
        // Registered here because SetUp asks for the rows before the first frame, in which the
        // pool manager starts and reads them. The pool begins empty and grows on demand, so only
        // the squad's own limit can stop the add.
        Templates::Register("Test.BareSoldier", [](SceneObject& root) { root.Add<PlayerLoadout>(); });
        return {{ObjectKey::Soldier, "Test.BareSoldier", 0, true}};
    }
};

TEST_F(BareSoldiers, TheSquadStopsGrowingAtFiveThousand) {
    crowd->AddMany(4990, false);
    crowd->AddMany(1'000'000'000, false);  // a level string may say anything
    EXPECT_EQ(crowd->AgentCount(), CrowdManager::kMaxSoldiers);
    // 4990 soldiers leave room for ten, so the huge request is cut to 10.
    EXPECT_EQ(crowd->addText->amountText->Text(), "+10");
    const int changes = results->countChanges;
    crowd->AddMany(1, false);
    EXPECT_EQ(crowd->AgentCount(), CrowdManager::kMaxSoldiers);
    EXPECT_EQ(results->countChanges, changes);
}

}  // namespace
}  // namespace lf::test
