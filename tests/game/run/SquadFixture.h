#pragma once
// A world with the player's side as the game builds it: the pools of soldiers and of their loss effect, the
// player's object with its squad, steering, loadout and volley fire, and a listener that keeps every run result
// and count change. Frames are 1/60 s unless a test asks for others.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/pools/PoolManager.h"
#include "run/player/PlayerController.h"
#include "run/player/PlayerManager.h"
#include "run/squad/ChangeSoldierText.h"
#include "run/squad/CrowdManager.h"
#include "run/state/GameRunManager.h"
#include "run/weapons/CrowdConeShooter.h"
#include "run/weapons/PlayerLoadoutController.h"
#include "shell/startup/App.h"
#include "templates/run/ProjectileTemplates.h"
#include "templates/run/SoldierTemplates.h"

namespace lf::test {

class RunResults : public Component {
public:
    std::vector<GameFinishEvent> finishes;
    int countChanges = 0;
    int dpsChanges = 0;

    void Awake() override {
        EventManager::SubscribeTo<GameFinishEvent>(this, &RunResults::OnFinish);
        EventManager::SubscribeTo<OnUpdateInfoText>(this, &RunResults::OnInfo);
    }
    void OnFinish(GameFinishEvent& event) { finishes.push_back(event); }
    void OnInfo(OnUpdateInfoText& event) { ++(event.dps ? dpsChanges : countChanges); }
};

class SquadWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override {
        RegisterAllTemplates();
        results = &SceneObject::Create("Results").Add<RunResults>();
        BuildPools(SoldierRows());
        playerObject = &BuildPlayerSide(nullptr);
        crowd = playerObject->Get<CrowdManager>();
        manager = playerObject->Get<PlayerManager>();
        controller = playerObject->Get<PlayerController>();
        loadout = playerObject->Get<PlayerLoadoutController>();
        shooter = playerObject->Get<CrowdConeShooter>();
        squadRoot = crowd->playerParent.Get();
        engine.Frame(kFrame);  // the managers start and are held
    }

    virtual std::vector<PoolData> SoldierRows() { return SoldierPoolRows(); }

    void BuildPools(std::vector<PoolData> soldierRows) {
        config.poolDatas = std::move(soldierRows);
        for (PoolData& row : ProjectilePoolRows()) config.poolDatas.push_back(std::move(row));
        pools = &SceneObject::Create("PoolManager").Add<PoolManager>();
        pools->config = &config;  // read by its start hook, in the first frame
    }

    void Run(double seconds, double frame = kFrame) {
        for (double t = 0; t < seconds - 1e-9; t += frame) {
            Physics::SyncTransforms();
            engine.Frame(frame);
        }
    }
    void Frames(int count, double frame = kFrame) {
        for (int i = 0; i < count; ++i) engine.Frame(frame);
    }

    // One pointer event and one frame, as the driver's `pointer` command does.
    void Pointer(PointerEvent::Kind kind, float x, double frame = kFrame) {
        engine.Pointer().Push({kind, {x, 700}});
        engine.Frame(frame);
    }

    Vec3 LocalOf(size_t agent) const { return crowd->Agents()[agent].root->LocalPosition(); }
    Transform* HitboxOf(size_t agent) const { return crowd->Agents()[agent].root->Find("Hitbox"); }
    bool TextShows(const Ref<ChangeSoldierText>& text) const { return text->Owner().ActiveSelf(); }

    Engine engine{11};
    PoolConfigData config;
    PoolManager* pools = nullptr;
    RunResults* results = nullptr;
    SceneObject* playerObject = nullptr;
    CrowdManager* crowd = nullptr;
    PlayerManager* manager = nullptr;
    PlayerController* controller = nullptr;
    PlayerLoadoutController* loadout = nullptr;
    CrowdConeShooter* shooter = nullptr;
    Transform* squadRoot = nullptr;
};

}  // namespace lf::test
