// The enemy crowd on the game's own templates. CrowdStep: one crowd step with every enemy steered one by one.
// Frame: a whole frame but the drawing, with the squad firing its volleys into the crowd.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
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
#include "shell/startup/App.h"
#include "templates/enemies/EnemyTemplates.h"
#include "templates/run/ProjectileTemplates.h"
#include "templates/run/SoldierTemplates.h"

namespace {

using lf::Vec3;

constexpr double kFrame = 1.0 / 60;
constexpr int kColumns = 20;
constexpr float kSpacing = 0.55f;
constexpr float kTrackDepth = 55;  // metres in front of the squad where enemies are placed
constexpr float kTrackHalfWidth = 4;
constexpr int kResetEvery = 60;  // frames, after which the scene is put back as it was

// Turned to face the squad, as the levels place them.
lf::EnemyData Record(Vec3 position, float hp) { return {position, Vec3(0, 180, 0), Vec3(1.0f), hp, {}}; }

// The crowd in the physics benchmark's columns, 5 m ahead of the player and back.
std::vector<lf::EnemyData> Columns(int count) {
    std::vector<lf::EnemyData> records;
    for (int i = 0; i < count; ++i) {
        const float x = (float(i % kColumns) - (kColumns - 1) * 0.5f) * kSpacing;
        records.push_back(Record({x, 0, 5.0f + float(i / kColumns) * kSpacing}, 10));
    }
    return records;
}

// The crowd spread evenly over the track's width and its first 55 m.
std::vector<lf::EnemyData> Spread(int count) {
    std::vector<lf::EnemyData> records;
    const int columns = 14;
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const float x = -kTrackHalfWidth + 2 * kTrackHalfWidth * (float(i % columns) + 0.5f) / float(columns);
        const float z = 1.5f + (kTrackDepth - 1.5f) * (float(i / columns) + 0.5f) / float(rows);
        records.push_back(Record({x, 0, z}, 30));
    }
    return records;
}

lf::ObjectKey KeyOf(int i) { return lf::kEnemyKeys[size_t(i) % std::size(lf::kEnemyKeys)]; }

void CrowdStep(benchmark::State& state) {
    lf::Engine engine(5);
    lf::RegisterAllTemplates();
    lf::SceneObject& player = lf::SceneObject::Create("Player");
    lf::EnemyCrowdManager& crowd = lf::BuildEnemyCrowd(nullptr);
    crowd.promoteToMoverRadius = 1000;
    crowd.clampX = {-100, 100};
    engine.Frame(kFrame);
    crowd.InitGame(&player.Tf());
    const std::vector<lf::EnemyData> records = Columns(int(state.range(0)));
    std::vector<lf::Enemy*> enemies;
    for (size_t i = 0; i < records.size(); ++i) {
        lf::SceneObject& object = lf::Templates::Instantiate(std::string(lf::ObjectKeyName(KeyOf(int(i)))));
        enemies.push_back(object.Get<lf::Enemy>());
        enemies.back()->SetData(records[i]);
    }
    lf::GameRunManager::Instance().StartGame();
    lf::TimeState& time = lf::Time::State();
    int frames = 0;
    for (auto _ : state) {
        ++time.frameCount;
        crowd.Step(float(kFrame));
        if (++frames % kResetEvery == 0) {
            state.PauseTiming();
            for (size_t i = 0; i < enemies.size(); ++i) enemies[i]->SetData(records[i]);
            state.ResumeTiming();
        }
    }
    state.counters["movers"] = crowd.MoverCount();
}
BENCHMARK(CrowdStep)->Arg(1500)->Arg(6000)->Unit(benchmark::kMicrosecond);

// The game's frame with a run in progress: 300 soldiers firing, the enemies from their pools, coins paid into a
// save of its own.
struct RunWorld {
    explicit RunWorld(int enemyCount)
        : host(lf::HeadlessHost::Options{.dataFolder = folder.path.string()}),
          hostScope(host),
          store(folder.path),
          engine(9) {
        lf::RegisterAllTemplates();
        lf::PlayerDataManager::Instance().Init(std::make_unique<lf::SavePackage>(store));
        config.poolDatas = lf::SoldierPoolRows();
        for (lf::PoolData& row : lf::ProjectilePoolRows()) config.poolDatas.push_back(std::move(row));
        for (lf::PoolData& row : lf::EnemyPoolRows()) config.poolDatas.push_back(std::move(row));
        lf::SceneObject::Create("PoolManager").Add<lf::PoolManager>().config = &config;
        lf::SceneObject::Create("GameThemeController").Add<lf::GameThemeController>();
        lf::Templates::Instantiate(lf::kProjectileExplosionsTemplate);
        lf::SceneObject::Create("ProjectileMovementManager").Add<lf::ProjectileMovementManager>();
        lf::BuildEnemyCrowd(nullptr);
        player = lf::BuildPlayerSide(nullptr).Get<lf::PlayerManager>();
        engine.Frame(kFrame);
        pools = &lf::PoolManager::Instance();
        records = Spread(enemyCount);
        for (size_t i = 0; i < records.size(); ++i) pools->EnsureEnemyPoolCapacity(KeyOf(int(i)), int(i / 12) + 2);
        lf::GameRunManager::Instance().InitGame();
        player->InitGame(kSoldiers);
        enemies.resize(records.size());
        TopUp();
        player->StartGame();
        lf::GameRunManager::Instance().StartGame();
    }
    // The host of this thread while the world lives.
    struct HostScope {
        explicit HostScope(lf::Host& host) { lf::Host::SetCurrent(&host); }
        ~HostScope() { lf::Host::SetCurrent(nullptr); }
    };

    // The save's folder, removed after everything else has gone.
    struct TempFolder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("lanefire-bench-" + std::to_string(::getpid()));
        TempFolder() { std::filesystem::create_directories(path); }
        ~TempFolder() { std::filesystem::remove_all(path); }
    };

    // Every enemy back on its place at full health, and the squad back to its size.
    void TopUp() {
        for (size_t i = 0; i < records.size(); ++i) {
            lf::Enemy* enemy = enemies[i].Get();
            if (!enemy || enemy->IsDead() || !enemy->Owner().ActiveInHierarchy()) {
                if (enemy && enemy->Owner().ActiveInHierarchy()) pools->Release(KeyOf(int(i)), &enemy->Owner());
                enemy = pools->Get<lf::Enemy>(KeyOf(int(i)));
                enemies[i] = enemy;
            }
            if (enemy) enemy->SetData(records[i]);
        }
        lf::CrowdManager& squad = *player->crowdManager;
        if (squad.AgentCount() < kSoldiers) squad.AddMany(kSoldiers - squad.AgentCount(), false);
    }

    static constexpr int kSoldiers = 300;
    TempFolder folder;
    lf::HeadlessHost host;
    HostScope hostScope;
    lf::KeyValueStore store;
    lf::Engine engine;
    lf::PoolConfigData config;
    lf::PoolManager* pools = nullptr;
    lf::PlayerManager* player = nullptr;
    std::vector<lf::EnemyData> records;
    std::vector<lf::Ref<lf::Enemy>> enemies;
};

void Frame(benchmark::State& state) {
    RunWorld world(int(state.range(0)));
    for (int i = 0; i < 30; ++i) world.engine.Frame(kFrame);  // the first volleys are in the air
    world.TopUp();
    int frames = 0;
    for (auto _ : state) {
        world.engine.Frame(kFrame);
        if (++frames % kResetEvery == 0) {
            state.PauseTiming();
            world.TopUp();
            state.ResumeTiming();
        }
    }
    state.counters["enemies"] = lf::EnemyCrowdManager::ActiveEnemyCount();
    state.counters["soldiers"] = world.player->GetSoldierCount();
}
BENCHMARK(Frame)->Arg(1500)->Arg(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
