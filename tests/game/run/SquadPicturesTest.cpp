// Pictures of the squad in formation as the camera sees it from high behind, steering to the right while it
// fires, for squads of 1, 2, 7, 8, 30 and 120 soldiers, drawn with the real templates. Set LANEFIRE_SHOT_DIR to
// keep them as PNG files.
#include <gtest/gtest.h>

#include "engine/render/RenderFixture.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/host/GlSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Templates.h"
#include "game/PictureStage.h"
#include "game/run/SquadFixture.h"
#include "level/map/GameThemeController.h"
#include "run/effects/MuzzleFlashes.h"
#include "run/projectiles/ProjectileExplodeManager.h"
#include "run/projectiles/ProjectileMovementManager.h"
#include "run/weapons/PlayerLoadout.h"
#include "run/weapons/PlayerLoadoutController.h"
#include "templates/models/FigureModels.h"

namespace lf::test {
namespace {

// The scene's main camera, to be moved for a close-up; null when there is none.
SceneObject* MainCamera() {
    for (SceneObject* root : Engine::Current().ActiveScene().Roots())
        if (root->CompareTag("MainCamera")) return root;
    return nullptr;
}

class SquadPictures : public RenderTestOf<540, 960> {
protected:
    static Image Draw(const std::string& name) { return DrawScene(name); }
};

int PixelsNear(const Image& image, Color color, int tolerance = 40) {
    const Rgba8 expected = ToRgba8(color);
    int count = 0;
    for (const Rgba8& p : image.pixels) {
        const int distance =
            std::max({std::abs(p.r - expected.r), std::abs(p.g - expected.g), std::abs(p.b - expected.b)});
        if (distance < tolerance) ++count;
    }
    return count;
}

// A world of its own for each squad: the pools, the shots with their bursts, the stage and the player's side.
struct PictureWorld {
    explicit PictureWorld(int soldiers, int weapon) : engine(200 + soldiers) {
        RegisterAllTemplates();
        config.poolDatas = SoldierPoolRows();
        for (PoolData& row : ProjectilePoolRows()) config.poolDatas.push_back(std::move(row));
        auto& pools = SceneObject::Create("PoolManager").Add<PoolManager>();
        pools.config = &config;
        SceneObject::Create("GameThemeController").Add<GameThemeController>();
        Templates::Instantiate(kProjectileExplosionsTemplate);
        SceneObject::Create("ProjectileMovementManager").Add<ProjectileMovementManager>();
        BuildPictureStage();
        player = &BuildPlayerSide(nullptr);
        engine.Frame(1.0 / 60);
        manager = player->Get<PlayerManager>();
        manager->InitGame(soldiers);
        player->Get<PlayerLoadoutController>()->SetWeapon(weapon, false);
        manager->StartGame();
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) engine.Frame(1.0 / 60);
    }
    void Pointer(PointerEvent::Kind kind, float x) {
        engine.Pointer().Push({kind, {x, 700}});
        engine.Frame(1.0 / 60);
    }

    Engine engine;
    PoolConfigData config;
    SceneObject* player = nullptr;
    PlayerManager* manager = nullptr;
};

TEST_F(SquadPictures, SquadsOfEverySizeStandInTheirRingsSteerAndFire) {
    const struct {
        int soldiers, weapon;
    } squads[] = {{1, 0}, {2, 1}, {7, 2}, {8, 3}, {30, 5}, {120, 7}};
    int previousBlue = 0;
    for (const auto& squad : squads) {
        PictureWorld world(squad.soldiers, squad.weapon);
        world.Run(0.6);
        const std::string name = "squad-" + std::to_string(squad.soldiers);
        const Image standing = Draw(name + "-formation");
        const int blue = PixelsNear(standing, Color::Rgb(0x2F8CFF), 60);
        EXPECT_GT(blue, previousBlue) << squad.soldiers << " soldiers";  // a bigger squad shows more blue
        previousBlue = blue;
        // A drag to the right: the squad leans into the turn and strafes while it fires.
        world.Pointer(PointerEvent::Kind::Down, 200);
        world.Pointer(PointerEvent::Kind::Move, 330);
        world.Run(0.12);
        const Image steering = Draw(name + "-steering");
        EXPECT_GT(world.player->Tf().Position().x, 0.3f);
        EXPECT_GT(PixelsNear(steering, WeaponTracerColor(squad.weapon)), 20) << squad.soldiers << " soldiers";
    }
}

// Close up from the front and the side: each soldier of a row holds another of the eight weapons.
TEST_F(SquadPictures, EightSoldiersHoldEightDifferentWeapons) {
    PictureWorld world(8, 0);
    world.manager->OnGamePause();
    CrowdManager& crowd = *world.player->Get<CrowdManager>();
    for (int i = 0; i < 8; ++i) {
        Transform& soldier = *crowd.Agents()[size_t(i)].root;
        soldier.Owner().Get<PlayerLoadout>()->SetWeapon(i, false);
    }
    crowd.freezeFormation = true;
    crowd.CancelCurrentFormationReflow();
    for (int i = 0; i < 8; ++i) crowd.Agents()[size_t(i)].root->SetLocalPosition({-2.8f + 0.8f * i, 0, 0});
    SceneObject* eye = MainCamera();
    ASSERT_NE(eye, nullptr);
    eye->Tf().SetPosition({2.2f, 2.6f, 4.2f});
    eye->Tf().LookAt({0, 0.6f, 0});
    world.Run(0.3);
    const Image closeUp = Draw("squad-weapons-closeup");
    for (int i = 0; i < 8; ++i) EXPECT_EQ(crowd.Agents()[size_t(i)].loadout->WeaponIndex(), i);
    EXPECT_GT(PixelsNear(closeUp, Color::Rgb(0x2F8CFF), 60), 2000);
}

// Each weapon flashes at its muzzles in its own way, and no other weapon's flash shows.
TEST_F(SquadPictures, EveryWeaponFlashesAtItsMuzzles) {
    for (int weapon = 0; weapon < 8; ++weapon) {
        SCOPED_TRACE(weapon);
        PictureWorld world(8, weapon);
        SceneObject* eye = MainCamera();
        ASSERT_NE(eye, nullptr);
        eye->Tf().SetPosition({2.4f, 2.4f, 4.6f});
        eye->Tf().LookAt({0, 0.9f, 0.6f});
        const MuzzleFlashes& flashes = *world.player->GetInChildren<MuzzleFlashes>();
        const auto live = [&](int index) {
            size_t count = 0;
            for (const MuzzleFlashes::Emitter& emitter : flashes.byWeapon[size_t(index)])
                count += emitter.particle->ParticleCount();
            return count;
        };
        for (int frame = 0; frame < 60 && live(weapon) < 4; ++frame) world.Run(1.0 / 60);
        EXPECT_GE(live(weapon), 4u);
        for (int other = 0; other < 8; ++other)
            if (other != weapon) EXPECT_EQ(live(other), 0u) << other;
        Draw("squad-muzzle-" + std::to_string(weapon));
    }
}

}  // namespace
}  // namespace lf::test
