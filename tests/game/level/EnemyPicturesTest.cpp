// Pictures of the twelve enemy kinds walking at the squad, close up and from the game's camera, near and far,
// and of a crowd of 1,500, drawn with the real templates. Set LANEFIRE_SHOT_DIR to keep them as PNG files.
#include <gtest/gtest.h>

#include "engine/render/RenderFixture.h"

#include <set>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/PictureStage.h"
#include "game/level/EnemyFixture.h"

namespace lf::test {
namespace {

class EnemyPictures : public RenderTestOf<540, 960> {};

// How many pixels differ from the empty stage's picture.
int ChangedPixels(const Image& a, const Image& b) {
    int changed = 0;
    for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
        if (ColorDistance(a.pixels[i], b.pixels[i]) > 24) ++changed;
    return changed;
}

struct PictureWorld : EnemyWorldBase {
    PictureWorld() : EnemyWorldBase(31) {
        eye = &BuildPictureStage(120);
        StartRun(12, false);
        crowd->moveSpeed = 0.05f;  // they walk almost on the spot, so that the picture shows them where placed
    }
    // Two rows of six, one of each kind, the first at `z`.
    void PlaceKinds(float z, float rowGap = 1.6f) {
        for (int i = 0; i < 12; ++i)
            Spawn(kEnemyKeys[size_t(i)], {-3.0f + 1.2f * float(i % 6), 0, z + rowGap * float(i / 6)}, 20);
    }
    Transform* eye = nullptr;
};

TEST_F(EnemyPictures, TheTwelveKindsDifferCloseUpAndFromTheGameCamera) {
    PictureWorld world;
    world.Run(0.1);
    const Image empty = DrawScene("enemies-empty-stage");
    world.PlaceKinds(5);
    world.crowd->moveSpeed = 0;
    const std::vector<Enemy*> kinds = world.LiveEnemies();
    for (size_t i = 0; i < kinds.size(); i += 4) kinds[i]->SetHealth(kinds[i]->maxHealth * 0.4f);  // bars show
    world.Run(1.2);  // the squad's count has faded
    const Image near = DrawScene("enemies-near");
    EXPECT_GT(ChangedPixels(empty, near), 15000);

    // Close up, from a little above their heads: each kind's hat, hair and load.
    world.eye->SetPosition({0, 2.6f, 0.6f});
    world.eye->LookAt({0, 0.6f, 5.8f});
    const Image closeUp = DrawScene("enemies-closeup");
    std::set<uint32_t> colours;
    for (const Rgba8& p : closeUp.pixels) colours.insert((p.r / 32) << 16 | (p.g / 32) << 8 | (p.b / 32));
    EXPECT_GT(colours.size(), 60u);  // many kinds of colour, not one tinted figure
}

TEST_F(EnemyPictures, FarEnemiesDrawTheirStillFigures) {
    PictureWorld world;
    world.Run(0.1);
    const Image empty = DrawScene("enemies-far-empty");
    world.PlaceKinds(28, 10);  // the first row still, the second row past 35 m: the cheapest
    world.Spawn(ObjectKey::GoblinEnemy, {0, 0, 40});
    world.Run(0.3);
    const Image far = DrawScene("enemies-far");
    int stills = 0, cheapest = 0;
    for (const Enemy* enemy : world.LiveEnemies()) {
        stills += enemy->FakeVisualLevel() == 1;
        cheapest += enemy->FakeVisualLevel() == 2;
    }
    EXPECT_EQ(stills, 6);
    EXPECT_EQ(cheapest, 7);
    EXPECT_GT(ChangedPixels(empty, far), 1500);
}

TEST_F(EnemyPictures, ACrowdOf1500FillsTheTrack) {
    PictureWorld world;
    world.pools->EnsureEnemyPoolCapacity(ObjectKey::ZombieEnemy, 200);
    for (int i = 0; i < 1500; ++i) {
        const float x = -4 + 8 * (float(i % 14) + 0.5f) / 14;
        const float z = 5 + 50 * (float(i / 14) + 0.5f) / 108;
        world.Spawn(kEnemyKeys[size_t(i) % 12], {x, 0, z});
    }
    world.crowd->moveSpeed = 3;
    world.Run(0.3);
    const Image image = DrawScene("enemies-crowd-1500");
    EXPECT_EQ(EnemyCrowdManager::ActiveEnemyCount(), 1500);
    int track = 0;
    for (const Rgba8& p : image.pixels) track += ColorDistance(p, ToRgba8(Color::Rgb(0xE8D9B5))) < 30;
    EXPECT_LT(track, int(image.pixels.size()) / 4);  // the crowd covers most of the sand
}

}  // namespace
}  // namespace lf::test
