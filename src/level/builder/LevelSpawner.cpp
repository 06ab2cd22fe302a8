#include "level/builder/LevelSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "foundation/config/Global.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/save/ProgressData.h"
#include "foundation/save/SavePackage.h"
#include "level/builder/LevelChoice.h"
#include "level/builder/RemoteLevelLoader.h"
#include "level/records/LevelDataInfo.h"
#include "run/fallback/FpsQualityController.h"
#include "run/match/GameController.h"
#include "run/player/PlayerManager.h"

namespace lf {

void LevelSpawner::Start() { EventManager::SubscribeTo<StartLevelEvent>(this, &LevelSpawner::OnStartLevel, 0); }

void LevelSpawner::OnDestroy() { EventManager::UnsubscribeFrom<StartLevelEvent>(this, &LevelSpawner::OnStartLevel); }

void LevelSpawner::OnStartLevel(StartLevelEvent& e) { e.levelSpawner = Ref<LevelSpawner>(*this); }

const LevelDataInfo& LevelSpawner::LevelList() {
    if (!levelDataInfo) levelDataInfo = Assets::Load<LevelDataInfo>(LevelDataInfo::AssetKey);
    static const LevelDataInfo empty;
    return levelDataInfo ? *levelDataInfo : empty;
}

Task<> LevelSpawner::SpawnLevel(int32_t level) {
    const LevelDataInfo& list = LevelList();
    const auto count = static_cast<int32_t>(list.levelDatas.size());
    if (level > count && count > 0) {
        level = WrapLevelNumber(level, count);
        Log::Info("Random Level: {}", level);
    }
    LevelSources sources{Global::CurrentLevelData(), RemoteLevelLoader::Instance().GetLevel(level), &list};
    if (sources.remote) Log::Info("LevelSpawner: LevelData Remote: {}", *sources.remote);
    std::optional<LevelDataSO> levelData = LoadLevel(level, sources, Random::World());
    if (levelData)
        co_await SpawnLevel(std::move(*levelData));
    else
        co_await DespawnAll();
}

Task<> LevelSpawner::SpawnLevel(LevelDataSO levelData) {
    FpsQualityController::BeginLevel(GameController::Instance());
    co_await DespawnAll();
    ResetItemCounters();
    const MapData& mapData = levelData.mapData;
    SetUpgradePrices();
    PlaceLaneContent(mapData);
    PlaceBosses(mapData);
    PlayerManager::Instance().InitGame(StartingSoldiers(levelData.playerData.amountStart, false));
}

Task<> LevelSpawner::DespawnAll() {
    if (PlayerManager* player = PlayerManager::Current()) player->OnGameStop();
    _poolManager = Ref<PoolManager>(PoolManager::Instance());
    _poolManager->ResetAll();
    co_return;
}

void LevelSpawner::ResetItemCounters() {}

void LevelSpawner::SetUpgradePrices() {}

int32_t LevelSpawner::StartingSoldiers(int32_t base, bool endless) const {
    const int32_t pending = SavePackage::Default().progressData->GetPendingSoldiers(endless);
    return base + pending;
}

void LevelSpawner::PlaceLaneContent(const MapData&) {}

void LevelSpawner::PlaceBosses(const MapData&) {}

Task<> LevelSpawner::SpawnEndless() { co_return; }

bool LevelSpawner::HasEndlessData() { return false; }

int32_t LevelSpawner::EndlessDistanceMeters() const { return 0; }

float LevelSpawner::EndlessMoveSpeed() const { return 0; }

int32_t LevelSpawner::EndlessLevelNumber() const { return 0; }

void LevelSpawner::RecordEndlessMapStarted() {}

void LevelSpawner::ShowRandomEndlessMap() {}

}  // namespace lf
