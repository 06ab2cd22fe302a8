#pragma once
// A world for gate tests: the player's side as the game builds it, the gate pools from the real templates, and
// the shots' movement and bursts, so that gates meet the squad and projectiles through real contacts.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Templates.h"
#include "game/run/SquadFixture.h"
#include "level/gates/GateFixed.h"
#include "level/gates/GateHitBox.h"
#include "level/gates/GateMulti.h"
#include "level/gates/GateRewardLane.h"
#include "level/gates/GateSide.h"
#include "level/gates/GateSideFixed.h"
#include "level/gates/GateSingle.h"
#include "level/gates/GateTwo.h"
#include "level/map/GameThemeController.h"
#include "run/projectiles/Projectile.h"
#include "run/projectiles/ProjectileDamage.h"
#include "run/projectiles/ProjectileExplodeManager.h"
#include "run/projectiles/ProjectileLayers.h"
#include "run/projectiles/ProjectileMovementManager.h"
#include "templates/gates/GateTemplates.h"

namespace lf::test {

inline GateData SingleData(int value, Vec3 pos, int maxValue = 30, std::vector<GateConfig> configs = {}) {
    GateData data;
    data.pos = pos;
    data.scale = Vec3(1);
    data.slot = 1.5f;
    data.values = {value};
    data.maxValue = maxValue;
    data.gateConfigs = std::move(configs);
    return data;
}

inline GateData SidedData(std::vector<int32_t> values, Vec3 pos, int segmentPerSlot = 2, int minSegment = 1,
                          std::vector<GateConfig> configs = {{-50, 50, 0, 1}}) {
    GateData data = SingleData(0, pos, 30, std::move(configs));
    data.slot = 3;
    data.values = std::move(values);
    data.segmentPerSlot = segmentPerSlot;
    data.minSegment = minSegment;
    return data;
}

inline GateMultiData MultiData(float value, Vec3 pos, float incValue = 0.5f, float maxValue = 3,
                               std::vector<GateConfig> configs = {}) {
    GateMultiData data;
    data.pos = pos;
    data.scale = Vec3(1);
    data.slot = 1.5f;
    data.value = value;
    data.incValue = incValue;
    data.maxValue = maxValue;
    data.displayDecimals = 1;
    data.gateConfigs = std::move(configs);
    return data;
}

inline GateFixedData FixedData(std::vector<GateFixedSide> sides, Vec3 pos) {
    GateFixedData data;
    data.pos = pos;
    data.scale = Vec3(1);
    data.slot = 3;
    data.values = std::move(sides);
    return data;
}

class GateWorld : public SquadWorld {
public:
    void SetUp() override {
        SquadWorld::SetUp();
        movement = &SceneObject::Create("ProjectileMovementManager").Add<ProjectileMovementManager>();
        Templates::Instantiate(kProjectileExplosionsTemplate);
        engine.Frame(kFrame);
        movement->HandleGamePlay();
    }

    std::vector<PoolData> SoldierRows() override {
        std::vector<PoolData> rows = SoldierPoolRows();
        for (PoolData& row : GatePoolRows()) rows.push_back(std::move(row));
        return rows;
    }

    template <typename Gate, typename Data>
    Gate& Take(ObjectKey key, const Data& data) {
        Gate* gate = pools->Get<Gate>(key);
        EXPECT_NE(gate, nullptr);
        gate->SetData(data);
        return *gate;
    }
    GateSingle& Single(const GateData& data) { return Take<GateSingle>(ObjectKey::GateSingle, data); }
    GateMulti& Multi(const GateMultiData& data) { return Take<GateMulti>(ObjectKey::GateMulti, data); }
    GateTwo& Two(const GateData& data) { return Take<GateTwo>(ObjectKey::GateTwo, data); }
    GateFixed& Fixed(const GateFixedData& data) { return Take<GateFixed>(ObjectKey::GateFixed, data); }
    GateRewardLane& Reward(bool isMulti, float value, Vec3 pos) {
        GateRewardLane* gate = pools->Get<GateRewardLane>(ObjectKey::GateRewardLane);
        gate->Tf().SetPosition(pos);
        gate->SetData(isMulti, value);
        return *gate;
    }

    // A squad of `soldiers` that runs, so that the gates' movers carry them to it. It holds its fire, which
    // would otherwise step the gates' values on the way.
    void StartRun(int soldiers) {
        shooter->SetEnabled(false);
        manager->InitGame(soldiers);
        manager->StartGame();
        GameRunManager::Instance().StartGame();
    }
    // Frames until the gate has gone back to its pool, for at most `seconds`.
    void RunUntilReleased(Component& gate, double seconds = 4) {
        for (double t = 0; t < seconds && gate.Owner().ActiveSelf(); t += kFrame) Run(kFrame);
    }

    // A shot along +z from `from` carrying `damage` before the gates' factor `gateMul`.
    Projectile& Shoot(Vec3 from, float damage, float gateMul = 1) {
        SceneObject& object = SceneObject::Create("Projectile");
        object.SetLayer(kProjectileLayer);
        object.SetTag("Projectile");
        object.Tf().SetPosition(from);
        auto& carried = object.Add<ProjectileDamage>();
        carried.projectileHealth = damage;
        carried.gateHitMultiplier = gateMul;
        object.Add<SphereCollider>().SetTrigger(true);
        auto& shot = object.Add<Projectile>();
        shot.Launch(0, {0, 0, 1}, 25, 2);
        return shot;
    }
    // One shot that flies into a gate standing at z 4 and has hit it once the frames are over.
    Projectile& ShootInto(float x, float damage, float gateMul = 1) {
        Projectile& shot = Shoot({x, 1.3f, 2}, damage, gateMul);
        Run(0.2);
        EXPECT_TRUE(shot.Consumed());
        return shot;
    }

    ProjectileMovementManager* movement = nullptr;
};

}  // namespace lf::test
