#pragma once
// A world for the enemies: a save for the coins they pay, the pools of soldiers, shots and enemies, the player's
// side with its squad, and the enemy crowd, as the game scene has them. The squad root stands at the origin and
// the crowd walks toward it along -z. Frames are 1/60 s.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/data/KeyValueStore.h"
#include "engine/host/HeadlessHost.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SavePackage.h"
#include "level/crowd/EnemyCrowdManager.h"
#include "level/enemies/Enemy.h"
#include "level/map/GameThemeController.h"
#include "level/records/EnemyData.h"
#include "run/player/PlayerManager.h"
#include "run/projectiles/ProjectileMovementManager.h"
#include "run/squad/CrowdManager.h"
#include "run/state/GameRunManager.h"
#include "shell/haptics/Vibrator.h"
#include "shell/startup/App.h"
#include "templates/enemies/EnemyTemplates.h"
#include "templates/run/ProjectileTemplates.h"
#include "templates/run/SoldierTemplates.h"

namespace lf::test {

// A folder of its own for the world's save, removed when the world has gone.
struct EnemyTestFolder {
    std::filesystem::path path;
    EnemyTestFolder() {
        static int worlds = 0;
        path = std::filesystem::temp_directory_path() /
               ("lanefire-enemies-" + std::to_string(::getpid()) + "-" + std::to_string(++worlds));
        std::filesystem::create_directories(path);
    }
    ~EnemyTestFolder() { std::filesystem::remove_all(path); }
};

class EnemyWorldBase {
public:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr Vec3 kFacingSquad{0, 180, 0};

    explicit EnemyWorldBase(uint64_t seed = 17) : _host(HeadlessHost::Options{.dataFolder = _folder.path.string()}) {
        Host::SetCurrent(&_host);
        _store.emplace(_folder.path);
        _engine.emplace(seed);
        RegisterAllTemplates();
        PlayerDataManager::Instance().Init(std::make_unique<SavePackage>(*_store));
        _config.poolDatas = SoldierPoolRows();
        for (PoolData& row : ProjectilePoolRows()) _config.poolDatas.push_back(std::move(row));
        for (PoolData& row : EnemyPoolRows()) _config.poolDatas.push_back(std::move(row));
        SceneObject::Create("PoolManager").Add<PoolManager>().config = &_config;
        SceneObject::Create("GameThemeController").Add<GameThemeController>();
        Templates::Instantiate(kProjectileExplosionsTemplate);
        SceneObject::Create("ProjectileMovementManager").Add<ProjectileMovementManager>();
        crowd = &BuildEnemyCrowd(nullptr);
        playerObject = &BuildPlayerSide(nullptr);
        player = playerObject->Get<PlayerManager>();
        squad = playerObject->Get<CrowdManager>();
        Vibrator::Instance().Init().Forget();
        Frame();  // the managers start and are held
        pools = &PoolManager::Instance();
    }
    ~EnemyWorldBase() {
        _engine.reset();
        _store.reset();
        Host::SetCurrent(nullptr);
    }

    Engine& World() { return *_engine; }
    HeadlessHost& GameHost() { return _host; }
    KeyValueStore& Store() { return *_store; }
    void Frame(double seconds = kFrame) {
        Physics::SyncTransforms();
        _engine->Frame(seconds);
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Frame();
    }

    // A level start with `soldiers`, and the player's tap; without `fire` the squad holds its fire.
    void StartRun(int soldiers, bool fire = true) {
        GameRunManager::Instance().InitGame();
        player->InitGame(soldiers);
        if (fire) player->StartGame();
        GameRunManager::Instance().StartGame();
    }

    // Turned to face the squad, as the levels place them.
    Enemy& Spawn(ObjectKey key, Vec3 position, float hp = 10) {
        Enemy* enemy = pools->Get<Enemy>(key);
        if (!enemy) throw std::runtime_error("no enemy in the pool");
        enemy->SetData(EnemyData{position, kFacingSquad, Vec3(1.0f), hp, {}});
        return *enemy;
    }
    Enemy& Spawn(Vec3 position, float hp = 10) { return Spawn(ObjectKey::ZombieEnemy, position, hp); }

    // Every live enemy of the world, in the scenes' order.
    static std::vector<Enemy*> LiveEnemies() {
        std::vector<Enemy*> enemies;
        Engine& engine = Engine::Current();
        for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()})
            for (SceneObject* root : scene->Roots()) root->GetAllInChildren<Enemy>(enemies);
        return enemies;
    }

    EnemyCrowdManager* crowd = nullptr;
    SceneObject* playerObject = nullptr;
    PlayerManager* player = nullptr;
    CrowdManager* squad = nullptr;
    PoolManager* pools = nullptr;

private:
    EnemyTestFolder _folder;
    HeadlessHost _host;
    std::optional<KeyValueStore> _store;
    std::optional<Engine> _engine;
    PoolConfigData _config;
};

class EnemyWorld : public ::testing::Test, public EnemyWorldBase {
protected:
    using EnemyWorldBase::Run;
};

}  // namespace lf::test
