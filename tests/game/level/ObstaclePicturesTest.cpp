// Pictures of the obstacles as the camera sees them from high behind the squad: whole with their hit points,
// cracked and knocked about, bursting, and a pickup on its way to the squad. Set LANEFIRE_SHOT_DIR to keep them
// as PNG files.
#include <gtest/gtest.h>

#include "engine/render/RenderFixture.h"

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Templates.h"
#include "game/PictureStage.h"
#include "game/level/ObstacleFixture.h"
#include "level/map/GameThemeController.h"
#include "level/obstacles/CoinSpawner.h"
#include "run/projectiles/ProjectileMovementManager.h"

namespace lf::test {
namespace {

int PixelsNear(const Image& image, Color color, int tolerance) {
    const Rgba8 expected = ToRgba8(color);
    int count = 0;
    for (const Rgba8& p : image.pixels)
        if (ColorDistance(p, expected) < tolerance) ++count;
    return count;
}

// The obstacle world with a camera, the sun and a track of three lanes, drawn at 540 x 960.
class ObstaclePictures : public ObstacleWorld {
protected:
    using Surface = RenderTestOf<540, 960>;
    struct Drawing : Surface {
        void TestBody() override {}
        static void Open() { SetUpTestSuite(); }
        static void Close() { TearDownTestSuite(); }
        static Image Shot(const std::string& name) { return DrawScene(name); }
    };

    static void SetUpTestSuite() { Drawing::Open(); }
    static void TearDownTestSuite() { Drawing::Close(); }
    static Image DrawScene(const std::string& name) { return Drawing::Shot(name); }

    void SetUp() override {
        ObstacleWorld::SetUp();
        SceneObject::Create("GameThemeController").Add<GameThemeController>();
        Templates::Instantiate(kProjectileExplosionsTemplate);
        SceneObject::Create("ProjectileMovementManager").Add<ProjectileMovementManager>();
        eye = &BuildPictureStage(100, 12).Owner();
        engine.Frame(1.0 / 60);
        manager->InitGame(8);
    }

    SceneObject* eye = nullptr;
};

TEST_F(ObstaclePictures, ObstaclesWholeCrackedBurstingAndAPickupFlyingIn) {
    Upgrades().WeaponIndex = 2;
    manager->InitGame(8);
    const RewardBonusData weapon{.bonusCoin = false, .bonusWeapon = true};
    const RewardBonusData coins{.bonusCoin = true, .bonusWeapon = false};
    TireTower& tower = Tower(40, 5, weapon, {-4.1f, 0, 12});
    Barrel& barrel = BarrelOf(ObjectKey::Barrel, 25, coins, {0, 0, 9});
    Barrel& barrier = BarrelOf(ObjectKey::Barrier, 60, {}, {0, 0, 16});
    ContainmentPod& pod = Pod(30, 6, {4.1f, 0, 12});
    Run(0.3);
    const Image whole = DrawScene("obstacles-whole");
    EXPECT_GT(PixelsNear(whole, Color::Rgb(0xFFFFFF), 30), 300);  // the hit points read in white
    EXPECT_GT(PixelsNear(whole, Color::Rgb(0xE23B3B), 60), 200);  // the red drum

    tower.Hit(17);         // two tires off
    pod.Hit(16, nullptr);  // cracked
    barrier.Hit(30, nullptr);
    Run(0.05);
    DrawScene("obstacles-cracked");
    EXPECT_EQ(tower.TiresLeft(), 3);
    EXPECT_TRUE(pod.IsCracked());

    barrel.Hit(100, nullptr);
    pod.Hit(100, nullptr);
    Run(0.12);
    DrawScene("obstacles-bursting");

    manager->StartGame();
    tower.Hit(100);
    Run(0.25);
    DrawScene("obstacles-pickup-flying");
    Run(0.6);
    EXPECT_EQ(loadout->WeaponIndex(), 3);

    // Close up: the eight pickups side by side.
    eye->Tf().SetPosition({0, 3.2f, -6});
    eye->Tf().LookAt({0, 1.2f, 4});
    for (int i = 0; i < 8; ++i) {
        WeaponBonus& pickup = *pools->Get<WeaponBonus>(ObjectKey::WeaponBonus);
        pickup.SetWeapon(i);
        pickup.Tf().SetPosition({-4.2f + 1.2f * static_cast<float>(i % 8), 1.2f + (i % 2) * 0.9f, 4});
    }
    Run(0.1);
    DrawScene("obstacles-pickups-closeup");
}

// Close up, the bubbles rise through the glass in front of the captives: two frames a second apart differ
// inside the pod and nowhere much else.
TEST_F(ObstaclePictures, APodsBubblesRiseThroughItsGlass) {
    Pod(30, 3, {0, 0, 4});
    eye->Tf().SetPosition({0, 3.0f, -1.5f});
    eye->Tf().LookAt({0, 1.3f, 4});
    Run(2.0);  // the squad's count has faded
    const Image before = DrawScene("obstacles-pod-closeup");
    Run(1.0);
    const Image after = DrawScene("obstacles-pod-closeup-later");
    int changed = 0, changedAtTheEdges = 0;
    for (int y = 0; y < before.height; ++y) {
        for (int x = 0; x < before.width; ++x) {
            if (ColorDistance(before.At(x, y), after.At(x, y)) < 24) continue;
            ++changed;
            if (x < before.width / 6 || x > before.width * 5 / 6) ++changedAtTheEdges;
        }
    }
    EXPECT_GT(changed, 400);
    EXPECT_LT(changedAtTheEdges, changed / 20);
}

}  // namespace
}  // namespace lf::test
