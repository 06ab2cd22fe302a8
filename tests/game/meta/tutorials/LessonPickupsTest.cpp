// The pickups that the weapon lesson shows: the nearest four ahead of the squad that ride a barrel or a tire
// tower, moved onto the highlight layer a range at a time and always put back.
#include <gtest/gtest.h>

#include <vector>

#include "game/level/ObstacleFixture.h"
#include "meta/tutorials/TutorialManager.h"

namespace lf::test {
namespace {

constexpr int kLayer = 14;
const RewardBonusData kWeapon{.bonusCoin = false, .bonusWeapon = true};

class LessonPickups : public ObstacleWorld {
protected:
    // The layer that the pickup's shown weapon model is drawn on.
    static int LayerOf(WeaponBonus& pickup) { return pickup.allWeapons[pickup.CurrentWeaponIndex()]->Layer(); }
    std::vector<int> Layers(const std::vector<WeaponBonus*>& pickups) {
        std::vector<int> layers;
        for (WeaponBonus* pickup : pickups) layers.push_back(LayerOf(*pickup));
        return layers;
    }
    TutorialManager& Lesson() { return TutorialManager::Instance(); }
};

TEST_F(LessonPickups, TheNearestFourOnObstaclesAheadAreShownARangeAtATime) {
    WeaponBonus* far = Tower(10, 2, kWeapon, {0, 0, 40}).CarriedPickup();
    WeaponBonus* first = BarrelOf(ObjectKey::Barrel, 10, kWeapon, {1, 0, 8}).CarriedPickup();
    WeaponBonus* third = Tower(10, 2, kWeapon, {0, 0, 25}).CarriedPickup();
    WeaponBonus* second = Tower(10, 2, kWeapon, {-1, 0, 14}).CarriedPickup();
    WeaponBonus* fifth = BarrelOf(ObjectKey::Barrel, 10, kWeapon, {0, 0, 52}).CarriedPickup();
    WeaponBonus* behind = Tower(10, 2, kWeapon, {0, 0, -3}).CarriedPickup();
    WeaponBonus& loose = *pools->Get<WeaponBonus>(ObjectKey::WeaponBonus);  // on no obstacle
    loose.Tf().SetPosition({0, 0, 2});
    ASSERT_TRUE(far && first && second && third && fifth && behind);
    const int plain = LayerOf(*first);
    const std::vector<WeaponBonus*> all = {first, second, third, far, fifth, behind, &loose};

    Lesson().CacheTutorialWeaponBonuses();
    ASSERT_EQ(Lesson().weaponBonus.size(), 4u);
    const std::vector<WeaponBonus*> expected = {first, second, third, far};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Lesson().weaponBonus[i].Get(), expected[i]) << i;

    Lesson().HighlightTutorialWeaponBonuses(kLayer, 0, 3);
    EXPECT_EQ(Layers(all), (std::vector<int>{kLayer, kLayer, kLayer, plain, plain, plain, plain}));
    Lesson().HighlightTutorialWeaponBonuses(kLayer, 3, 1);
    EXPECT_EQ(Layers(all), (std::vector<int>{plain, plain, plain, kLayer, plain, plain, plain}));

    // Shot between the stops: the fourth goes back to its pool and is skipped, not touched.
    far->Owner().SetActive(false);
    Lesson().HighlightTutorialWeaponBonuses(kLayer, 3, 1);
    EXPECT_EQ(LayerOf(*far), plain);
    Lesson().HighlightTutorialWeaponBonuses(kLayer, -2, 9);  // a range past either end is cut to the list
    EXPECT_EQ(Layers({first, second, third}), (std::vector<int>{kLayer, kLayer, kLayer}));

    Lesson().ClearWeaponBonus();
    EXPECT_TRUE(Lesson().weaponBonus.empty());
    EXPECT_EQ(Layers(all), std::vector<int>(all.size(), plain));
}

TEST_F(LessonPickups, WithFewerThanFourAheadTheSecondStopShowsNothing) {
    WeaponBonus* near = Tower(10, 2, kWeapon, {0, 0, 10}).CarriedPickup();
    WeaponBonus* next = BarrelOf(ObjectKey::Barrel, 10, kWeapon, {0, 0, 20}).CarriedPickup();
    ASSERT_TRUE(near && next);
    const int plain = LayerOf(*near);
    Lesson().CacheTutorialWeaponBonuses();
    EXPECT_EQ(Lesson().weaponBonus.size(), 2u);
    Lesson().HighlightTutorialWeaponBonuses(kLayer, 3, 1);
    EXPECT_EQ(Layers({near, next}), (std::vector<int>{plain, plain}));
    Lesson().HighlightTutorialWeaponBonuses(-1, 0, 3);  // a negative layer only puts them back
    EXPECT_EQ(Layers({near, next}), (std::vector<int>{plain, plain}));
    Lesson().ClearWeaponBonus();
}

}  // namespace
}  // namespace lf::test
