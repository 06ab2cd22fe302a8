// Pictures of each weapon's volleys flying from the squad and bursting 12 m ahead, drawn with the real
// templates. Set LANEFIRE_SHOT_DIR to keep them as PNG files.
#include <gtest/gtest.h>

#include "engine/render/RenderFixture.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/host/GlSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/PoolManager.h"
#include "level/map/GameThemeController.h"
#include "run/effects/ParticleAutoDisable.h"
#include "run/projectiles/IProjectileHit.h"
#include "run/projectiles/Projectile.h"
#include "run/projectiles/ProjectileExplodeManager.h"
#include "run/projectiles/ProjectileMovementManager.h"
#include "templates/models/FigureModels.h"
#include "templates/obstacles/ObstacleTemplates.h"
#include "templates/run/ProjectileTemplates.h"
#include "templates/showcase/ShowcaseSlots.h"

namespace lf::test {
namespace {

// A crate on the lane that uses every shot up, so that some bursts happen on it short of the focus.
class Crate : public Component, public IProjectileHit {
public:
    bool OnHit(Projectile&) override { return true; }
};

class ProjectilePictures : public RenderTestOf<540, 960> {
protected:
    static Image Draw(const std::string& name) { return DrawScene(name); }
};

// The track, the sun, the camera high behind the squad, seven soldiers and two crates in the lanes.
std::vector<Vec3> BuildStage() {
    SceneObject& eye = SceneObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.Tf().SetPosition({0, 8.0f, -6.5f});
    eye.Tf().LookAt({0, 0, 8});
    eye.Add<Camera>().fieldOfView = 55;
    SceneObject::Create("Sun").Add<Light>().Tf().SetEulerAngles({50, -30, 0});
    // The three layers lie at heights -0.02, 0 and 0.01, so that grass, track and lane dashes
    // don't fight over the same depth.
    MeshBuilder ground;
    ground.SetColor(Color::Rgb(0x7CC46A)).Plane({0, -0.02f, 40}, {40, 100});
    ground.SetColor(Color::Rgb(0x9AA3AE)).Plane({0, 0, 40}, {9, 100});
    for (int i = 0; i < 30; ++i) ground.SetColor(Color::Rgb(0xFFFFFF)).Plane({0, 0.01f, i * 3.0f}, {0.12f, 1.4f});
    auto material = std::make_shared<Material>();
    auto& track = SceneObject::Create("Track").Add<MeshRenderer>();
    track.mesh = ground.Build();
    track.material = material;

    const MeshRef soldier = BuildFigure({});
    std::vector<Vec3> muzzles;
    for (const Vec3& slot : ShowcaseSlots()) {
        auto& figure = SceneObject::Create("Soldier").Add<MeshRenderer>();
        // Each figure stands 1.5 m ahead of its slot. Its muzzle, measured from the same slot, is
        // 0.4 m further on, 0.2 m to the side and 0.75 m up, so a change to one offset needs the
        // other changed with it.
        figure.Tf().SetPosition(slot + Vec3(0, 0, 1.5f));
        figure.mesh = soldier;
        figure.material = material;
        figure.outline = true;
        figure.shadow = true;
        figure.pose = {FigureClip::AimRun, 0.3f, 0, 0.5f};
        muzzles.push_back(slot + Vec3(0.2f, 0.75f, 1.9f));
    }
    MeshBuilder box;
    box.SetColor(Color::Rgb(0xC98B4B)).RoundedBox({0, 0.6f, 0}, {1.2f, 1.2f, 1.2f}, 0.1f, 1);
    const MeshRef crateMesh = box.Build();
    // The crates share their x with the two outer focus points of Squad::Volley and stand at z 10,
    // short of the focus at z 12. Shots aimed down the middle can pass between them.
    for (float x : {-2.2f, 2.4f}) {
        SceneObject& crate = SceneObject::Create("Crate");
        crate.Tf().SetPosition({x, 0, 10});
        auto& look = crate.Add<MeshRenderer>();
        look.mesh = crateMesh;
        look.material = material;
        look.outline = true;
        crate.Add<Crate>();
        crate.Add<BoxCollider>().SetCenter({0, 0.6f, 0});
    }
    return muzzles;
}

// Volleys every 0.2 s, each soldier aiming at a focus 12 m ahead that sways across the lanes.
struct Squad {
    PoolManager* pools;
    std::vector<Vec3> muzzles;
    int weapon;

    void Volley(int count) {
        // The aim repeats every three volleys: count 0 goes left to -2.2, 1 to the middle, 2 right
        // to 2.4, and 3 left again.
        const Vec3 focus{count % 3 == 0 ? -2.2f : (count % 3 == 1 ? 0.0f : 2.4f), 1.0f, 12.0f};
        for (const Vec3& muzzle : muzzles) {
            Projectile* shot = pools->GetProjectile();
            if (!shot) continue;
            // Each shot starts up to 0.6 m further forward at random, which keeps a volley from
            // flying as one flat row. The direction is taken from the shifted point, so the shot
            // still heads for the focus.
            const Vec3 from = muzzle + Vec3(0, 0, Random::World().Range(0.0f, 0.6f));
            shot->CachedTransform().SetPosition(from);
            shot->Launch(weapon, focus - from, 25, 2, focus);
        }
    }
};

// Pixels within a small distance of a colour.
int PixelsNear(const Image& image, Color color) {
    const Rgba8 expected = ToRgba8(color);
    int count = 0;
    for (const Rgba8& p : image.pixels) {
        // The largest difference of the three channels decides: 47 off in all of them still
        // counts, 48 off in a single one doesn't.
        const int distance =
            std::max({std::abs(p.r - expected.r), std::abs(p.g - expected.g), std::abs(p.b - expected.b)});
        if (distance < 48) ++count;
    }
    return count;
}

// Counts the pixels whose channel differences add up to more than 60, so 20 in each channel is not
// yet a change. Both images must have the same size, because the loop runs over the second and
// reads the first at the same index.
int PixelsChanged(const Image& before, const Image& after) {
    int count = 0;
    for (size_t i = 0; i < after.pixels.size(); ++i) {
        const Rgba8 a = before.pixels[i], b = after.pixels[i];
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) ++count;
    }
    return count;
}

TEST_F(ProjectilePictures, EveryWeaponFliesInItsOwnColourAndBurstsInItsOwnWay) {
    for (int weapon = 0; weapon < 8; ++weapon) {
        // Each weapon gets an engine and a scene of its own with a fixed seed, so no shot, burst
        // or random draw carries over from the weapon before.
        Engine engine(100 + weapon);
        RegisterProjectileTemplates();
        PoolConfigData config;
        config.poolDatas = ProjectilePoolRows();
        SceneObject& poolObject = SceneObject::Create("PoolManager");
        auto& pools = poolObject.Add<PoolManager>();
        // The manager is given a pointer to the local config, which has to be filled in before the
        // first frame and stay alive while the pools are used.
        pools.config = &config;
        SceneObject::Create("GameThemeController").Add<GameThemeController>();
        auto& explosions = *Templates::Instantiate(kProjectileExplosionsTemplate).Get<ProjectileExplodeManager>();
        auto& movement = SceneObject::Create("ProjectileMovementManager").Add<ProjectileMovementManager>();
        Squad squad{&pools, BuildStage(), weapon};
        // One frame lets the managers start, and only then is the movement told to play.
        engine.Frame(1.0 / 60);
        movement.HandleGamePlay();
        // Launch tells a shot its weapon, while the burst manager keeps a current weapon of its
        // own. Both are set to the same index, so that tracers and bursts match.
        explosions.SetWeaponIndex(weapon);

        // Taken before the first volley, as the bare stage that the flight picture is compared
        // with.
        const Image empty = Draw("projectiles-empty");
        int volleys = 0;
        auto run = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                // Twelve frames at 60 per second make the 0.2 s between volleys. Any 72 frames in
                // a row hold six multiples of 12, so six volleys leave before the flight picture
                // and one more before the burst picture.
                if (engine.FrameCount() % 12 == 0) squad.Volley(volleys++);
                engine.Frame(1.0 / 60);
            }
        };
        run(72);
        const std::string name = "projectiles-weapon" + std::to_string(weapon);
        const Image flight = Draw(name + "-flight");
        // A volley has at most seven shots, so more than seven live ones means that at least two
        // volleys are in the air.
        EXPECT_GT(movement.LiveCount(), 7u);
        run(12);  // the volley aimed down the middle bursts at its focus
        const Image burst = Draw(name + "-burst");

        EXPECT_GT(PixelsNear(flight, WeaponTracerColor(weapon)), 150) << "weapon " << weapon;
        EXPECT_GT(PixelsChanged(empty, flight), 1000) << "weapon " << weapon;
        EXPECT_GT(PixelsChanged(flight, burst), 1000) << "weapon " << weapon;
    }
}

TEST_F(ProjectilePictures, ThePooledEffectsPlayWhereLaneContentPutsThem) {
    Engine engine(9);
    RegisterProjectileTemplates();
    RegisterObstacleTemplates();
    PoolConfigData config;
    config.poolDatas = ProjectilePoolRows();
    // The effects asked for below come from both sets of templates, so one config has to hold the
    // rows of both before the pools are used.
    for (PoolData& row : ObstaclePoolRows()) config.poolDatas.push_back(std::move(row));
    auto& pools = SceneObject::Create("PoolManager").Add<PoolManager>();
    pools.config = &config;
    BuildStage();
    engine.Frame(1.0 / 60);
    const Image empty = Draw("effects-empty");
    // The two arrays run in parallel: keys[i] is played at places[i]. The loop takes its length
    // from the keys, so a new key needs a place too.
    const ObjectKey keys[] = {ObjectKey::ProjectileDestroy, ObjectKey::TireExplode, ObjectKey::RemovePlayerEffect,
                              ObjectKey::PodHaft, ObjectKey::PodFull};
    const Vec3 places[] = {{-2.5f, 1, 6}, {0, 0.5f, 8}, {1.4f, 0.6f, 1.5f}, {-2.2f, 1, 8.5f}, {2.4f, 1, 8.5f}};
    std::vector<ParticleAutoDisable*> effects;
    for (size_t i = 0; i < std::size(keys); ++i) {
        auto* effect = pools.Get<ParticleAutoDisable>(keys[i]);
        // An assertion and not an expectation, because the next line uses the pointer.
        ASSERT_NE(effect, nullptr) << ObjectKeyName(keys[i]);
        effect->PlayAt(places[i], Quat(1, 0, 0, 0));
        effects.push_back(effect);
    }
    // Eight frames, about 0.13 s, bring the effects to a visible stage for the picture.
    for (int frame = 0; frame < 8; ++frame) engine.Frame(1.0 / 60);
    const Image picture = Draw("effects");
    EXPECT_GT(PixelsChanged(empty, picture), 3000);
    // After 108 frames in all, 1.8 s, each effect must have switched its own object off. The
    // pointers can still be read then, since the objects are only inactive.
    for (int frame = 0; frame < 100; ++frame) engine.Frame(1.0 / 60);
    for (ParticleAutoDisable* effect : effects) EXPECT_FALSE(effect->Owner().ActiveSelf()) << effect->Owner().Name();
}

}  // namespace
}  // namespace lf::test
