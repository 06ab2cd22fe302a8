/*
 * Checks single soldiers of a squad that the shared fixture has built: the weapon shown, the
 * hitbox by which a soldier is lost, the pose of the body, and the debug look. InitGame comes
 * first in each test, because it fills the agent list from which the soldiers are picked. From an
 * agent's root the tests reach child objects by name and components by type, then change the squad
 * through its managers and read the objects again.
 */
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/run/SquadFixture.h"
#include "run/weapons/PlayerLoadout.h"
#include "run/weapons/Weapon.h"
#include "run/weapons/WeaponController.h"

namespace lf::test {
namespace {

using Soldier = SquadWorld;

// Gives the index of the one active weapon object, -1 for none and -2 for several, so a match with
// an expected index also proves that the other weapons are hidden.
int ActiveWeapon(const SceneObject& soldier) {
    int active = -1;
    const WeaponController& weapons = *soldier.Get<WeaponController>();
    for (size_t i = 0; i < weapons.allWeapons.size(); ++i) {
        if (!weapons.allWeapons[i]->Owner().ActiveSelf()) continue;
        if (active >= 0) return -2;  // two at once
        active = static_cast<int>(i);
    }
    return active;
}

// The reference stays live, so a later read of its pose shows later frames. The soldier must have
// a "Body" child with a MeshRenderer, because both results are dereferenced at once.
const MeshRenderer& BodyOf(const SceneObject& soldier) {
    return *soldier.Tf().Find("Body")->Owner().Get<MeshRenderer>();
}

TEST_F(Soldier, CarriesTheSquadsWeaponAndAColliderThatNamesIt) {
    manager->InitGame(3);
    const SceneObject& soldier = crowd->Agents()[0].root->Owner();
    EXPECT_TRUE(soldier.CompareTag("Player"));
    EXPECT_EQ(soldier.Get<WeaponController>()->allWeapons.size(), 8u);
    EXPECT_EQ(ActiveWeapon(soldier), loadout->WeaponIndex());

    loadout->SetWeapon(3, true);
    for (const Agent& agent : crowd->Agents()) EXPECT_EQ(ActiveWeapon(agent.root->Owner()), 3);
    const Transform* muzzle = soldier.Get<PlayerLoadout>()->FirePos();
    ASSERT_NE(muzzle, nullptr);
    EXPECT_GT(muzzle->LocalPosition().z, 0.5f);  // the rail rifle points well ahead
    crowd->AddMany(1, false);
    EXPECT_EQ(ActiveWeapon(crowd->Agents()[3].root->Owner()), 3);  // a newcomer takes the squad's weapon

    // What enemies and obstacles touch is a collider tagged "Player" whose parent is the soldier.
    Transform* hitbox = HitboxOf(1);
    ASSERT_NE(hitbox, nullptr);
    EXPECT_TRUE(hitbox->Owner().CompareTag("Player"));
    EXPECT_TRUE(hitbox->Owner().Get<CapsuleCollider>()->IsTrigger());
    // Here the soldier is named by its root, not by its hitbox; the count goes from four back to
    // three.
    Transform* touched = hitbox->Parent();
    crowd->RemoveAgent(touched, DefeatCause::Barrel);
    EXPECT_EQ(crowd->AgentCount(), 3);
    for (const Agent& agent : crowd->Agents()) EXPECT_NE(agent.root.Get(), touched);
    crowd->RemoveAgent(crowd->playerTrigger.Get(), DefeatCause::Enemy);  // the front volume is no soldier
    EXPECT_EQ(crowd->AgentCount(), 3);
}

TEST_F(Soldier, ItsAnimatorPosesTheBodyAndTheWeaponAlike) {
    manager->InitGame(7);
    Run(0.3);
    const SceneObject& soldier = crowd->Agents()[2].root->Owner();
    EXPECT_EQ(BodyOf(soldier).pose.clip, FigureClip::AimIdle);
    manager->StartGame();
    Run(0.4);
    // A copy, not a reference: the phase 0.1 s later is compared with it.
    const FigurePose running = BodyOf(soldier).pose;
    EXPECT_EQ(running.clip, FigureClip::AimRun);
    Run(0.1);
    EXPECT_NE(BodyOf(soldier).pose.phase, running.phase);

    Pointer(PointerEvent::Kind::Down, 0);
    Pointer(PointerEvent::Kind::Move, engine.ScreenSize().x / 2);
    Run(0.15);
    EXPECT_GT(BodyOf(soldier).pose.lean, 0.3f);  // leaning right into the turn

    shooter->HandleStop();  // fire by hand, to see one kick rise and fall
    // Leaves time for a kick from the last volley to die away, so that the next check finds
    // exactly zero.
    Run(0.3);
    EXPECT_EQ(BodyOf(soldier).pose.kick, 0.0f);
    crowd->SetAllSoldierShootAnim();
    Frames(2);
    EXPECT_GT(BodyOf(soldier).pose.kick, 0.5f);
    const MeshRenderer& weapon = *soldier.Get<WeaponController>()->CurrentWeapon()->Owner().Get<MeshRenderer>();
    EXPECT_EQ(weapon.pose, BodyOf(soldier).pose);
    Run(0.3);
    EXPECT_EQ(BodyOf(soldier).pose.kick, 0.0f);
}

TEST_F(Soldier, TheDebugOptionSwitchesEverySoldierToItsPlainLook) {
    manager->InitGame(4);
    manager->DisableMesh();
    for (const Agent& agent : crowd->Agents()) {
        EXPECT_FALSE(agent.root->Find("Body")->Owner().ActiveSelf());
        EXPECT_TRUE(agent.root->Find("Plain")->Owner().ActiveSelf());
    }
    EXPECT_TRUE(crowd->playerTrigger->Owner().ActiveSelf());  // not a soldier: left alone
}

}  // namespace
}  // namespace lf::test
