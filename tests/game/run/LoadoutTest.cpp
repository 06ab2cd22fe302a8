// The loadout's part in a run: the damage buff in the volley, the weapon earned by an upgrade and its
// hand-over, and the feedback of upgrades.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/TextMesh.h"
#include "engine/scene/ParticleSystem.h"
#include "game/level/ObstacleFixture.h"
#include "meta/buffs/BuffManager.h"
#include "run/weapons/PlayerLoadout.h"
#include "run/weapons/UpgradeText.h"
#include "run/weapons/WeaponController.h"

namespace lf::test {
namespace {

class Loadout : public ObstacleWorld {
protected:
    void SetUp() override {
        ObstacleWorld::SetUp();
        BuffManager::Instance().Init(SavePackage::Default().buffData.get());
    }
    int SoldierWeapon(size_t agent) const { return crowd->Agents()[agent].loadout->WeaponIndex(); }
};

TEST_F(Loadout, TheDamageBuffAddsThreeToOneShootersDamagePerSecond) {
    manager->InitGame(5);
    ASSERT_FLOAT_EQ(loadout->GetDPS(), 5.0f);  // the pistol's 1 damage at 5 volleys a second
    const int before = results->dpsChanges;
    BuffManager::Instance().AddTimeDamage(15);
    EXPECT_GT(results->dpsChanges, before);
    EXPECT_FLOAT_EQ(loadout->CurrentProjectileBaseDamage(), 1.6f);
    EXPECT_FLOAT_EQ(loadout->GetDPS(), 8.0f);
    // Upgraded, the buff still adds exactly three.
    Upgrades().Set(UpgradeType::Damage, 4);
    Upgrades().Set(UpgradeType::FireRate, 6);
    loadout->SetDamageAndFireRateMul();
    EXPECT_NEAR(loadout->GetDPS(), 1.2f * 5 * 1.3f + 3, 0.051f);
}

// Every weapon the squad earns is a step up, and they do not all keep one rhythm.
TEST_F(Loadout, EachShippedWeaponOutdoesTheOneBeforeAtARhythmOfItsOwn) {
    std::set<float> rhythms;
    for (size_t i = 0; i < loadout->weaponDataConfigs.size(); ++i) {
        const WeaponDataConfig& weapon = loadout->weaponDataConfigs[i];
        rhythms.insert(weapon.fireRate);
        EXPECT_GE(weapon.muzzleSpeed, 15) << i;  // slower shots would lag behind a walking crowd's approach
        EXPECT_LE(weapon.muzzleSpeed, 45) << i;
        EXPECT_GE(weapon.gateHitMultiplier, 1) << i;
        if (i == 0) continue;
        const WeaponDataConfig& before = loadout->weaponDataConfigs[i - 1];
        EXPECT_GT(weapon.fireRate * weapon.projectileDamage, 1.15f * before.fireRate * before.projectileDamage) << i;
    }
    EXPECT_GE(rhythms.size(), 6u);
}

TEST_F(Loadout, AWeaponEarnedByAnUpgradeFliesInBeforeTheSquadHoldsIt) {
    manager->InitGame(4);
    manager->StartGame();
    Upgrades().WeaponIndex = 3;
    Upgrades().OnChangeWeapon.Invoke();
    EXPECT_EQ(loadout->WeaponIndex(), 3);  // the display has it at once
    EXPECT_EQ(PickupsOut(), 1);
    Run(1.0);
    EXPECT_EQ(SoldierWeapon(0), 0);  // still on its way
    Run(0.3);
    EXPECT_EQ(SoldierWeapon(0), 3);
    EXPECT_EQ(SoldierWeapon(3), 3);
    EXPECT_EQ(PickupsOut(), 0);
    // The same index again changes nothing.
    Upgrades().OnChangeWeapon.Invoke();
    EXPECT_EQ(PickupsOut(), 0);
}

TEST_F(Loadout, TheHandOverOfAnEarnedWeaponStopsWithItsLevel) {
    manager->InitGame(4);
    manager->StartGame();
    Upgrades().WeaponIndex = 2;
    Upgrades().OnChangeWeapon.Invoke();
    Run(0.4);
    Upgrades().WeaponIndex = 0;  // a win put the weapon back before the next level
    manager->InitGame(4);
    Run(1.5);
    EXPECT_EQ(loadout->WeaponIndex(), 0);
    EXPECT_EQ(SoldierWeapon(0), 0);
    EXPECT_EQ(PickupsOut(), 0);

    // And a pickup that the pool took back and handed out again is left to its new holder.
    Upgrades().WeaponIndex = 1;
    Upgrades().OnChangeWeapon.Invoke();
    Run(0.9);  // jumping now
    pools->ResetAll();
    manager->InitGame(4);
    TireTower& tower = Tower(10, 2, {.bonusCoin = false, .bonusWeapon = true});
    WeaponBonus* carried = tower.CarriedPickup();
    ASSERT_NE(carried, nullptr);
    Run(1);
    EXPECT_EQ(tower.CarriedPickup(), carried);
    EXPECT_EQ(SoldierWeapon(0), 1);  // the saved weapon of the new level, from its start
}

TEST_F(Loadout, EveryFifthUpgradeLevelShowsTheExtraArrowsAndTheSquadsEffect) {
    manager->InitGame(3);
    UpgradeText& label = *loadout->upgradeText;
    const struct {
        UpgradeType type;
        int level;
        bool milestone;
        int colour;
    } cases[] = {{UpgradeType::FireRate, 5, false, 1},
                 {UpgradeType::FireRate, 6, true, 1},
                 {UpgradeType::Revenue, 11, true, 2},
                 {UpgradeType::Damage, 1, false, 0}};
    for (const auto& c : cases) {
        loadout->upFireRate->Stop(true);
        loadout->upRevenue->Stop(true);
        Upgrades().Set(c.type, c.level);
        Upgrades().OnUpgrade.Invoke(c.type);
        EXPECT_TRUE(label.Owner().ActiveSelf());
        EXPECT_EQ(label.arrowSub[0]->ActiveSelf(), c.milestone) << c.level;
        for (size_t i = 0; i < label.arrows.size(); ++i)
            EXPECT_EQ(label.arrows[i]->ActiveSelf(), static_cast<int>(i) == c.colour);
        EXPECT_EQ(label.text->Text(), UpgradeText::NameKey(c.type));  // no string tables here: the key shows
        const bool squadEffect = loadout->upFireRate->IsPlaying() || loadout->upRevenue->IsPlaying();
        EXPECT_EQ(squadEffect, c.milestone && c.type != UpgradeType::Damage) << c.level;
    }
    Run(1.1);
    EXPECT_FALSE(label.Owner().ActiveSelf());
}

// --- buffs -----------------------------------------------------------------------------------------------------

TEST_F(Loadout, ABuffExtendsFromTheLaterOfItsEndAndNow) {
    BuffManager& buffs = BuffManager::Instance();
    BuffData& record = *SavePackage::Default().buffData;
    const DateTime now = SaveClock::UtcNow();
    record.damageTimeEnd = now.AddMinutes(5);
    buffs.AddTimeDamage(15);
    EXPECT_EQ(record.damageTimeEnd, now.AddMinutes(20));
    record.revenueTimeEnd = now.AddMinutes(-30);
    buffs.AddTimeRevenue(15);
    EXPECT_EQ(record.revenueTimeEnd, now.AddMinutes(15));
    EXPECT_TRUE(buffs.HasRevenueBuff());
    EXPECT_NEAR(buffs.RevenueSeconds(), 900, 0.01);
    buffs.AddTimeDamage(0);
    buffs.AddTimeDamage(-2);
    EXPECT_EQ(record.damageTimeEnd, now.AddMinutes(20));
    EXPECT_THROW(buffs.AddTimeBuff(static_cast<BuffType>(7), 5), std::out_of_range);
}

TEST_F(Loadout, ABuffThatRunsOutDuringAPauseEndsWithinAFifthOfASecond) {
    BuffManager& buffs = BuffManager::Instance();
    buffs.AddTimeDamage(0.5f);  // 30 s
    int changes = 0;
    buffs.Changed.Connect([&] { ++changes; });
    Time::SetTimeScale(0);
    host.MoveClock(30);
    Run(0.22);
    EXPECT_FALSE(buffs.HasDamageBuff());
    EXPECT_EQ(changes, 1);
    Run(1);
    EXPECT_EQ(changes, 1);
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace lf::test
