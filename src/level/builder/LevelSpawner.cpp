/*
 * Builds a playable run in the scene, either from a level number or as the endless track. For a
 * level, the number is wrapped into the list, its string is loaded through LoadLevel, and the
 * resulting data drives the tear-down, the enemy streamer, the pooled lane objects, the bosses,
 * the lanes and finally the player. Both builds await DespawnAll before they place anything,
 * because it stops the previous run, resets the pools and sets the pool manager that Take uses.
 * The streamer and the endless spawner are components of the same owner, created on first need and
 * then kept for later runs.
 */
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
#include "level/bosses/BossController.h"
#include "level/bosses/BossManager.h"
#include "level/builder/LevelChoice.h"
#include "level/builder/PlacementLimit.h"
#include "level/builder/RemoteLevelLoader.h"
#include "level/crowd/EnemyCrowdManager.h"
#include "level/endless/EndlessModeSpawner.h"
#include "level/gates/GateFixed.h"
#include "level/gates/GateMulti.h"
#include "level/gates/GateSingle.h"
#include "level/gates/GateTwo.h"
#include "level/lanes/LevelLaneManager.h"
#include "level/map/GameMapController.h"
#include "level/map/LevelMap.h"
#include "level/obstacles/Barrel.h"
#include "level/obstacles/ContainmentPod.h"
#include "level/obstacles/TireTower.h"
#include "level/records/LevelDataInfo.h"
#include "level/streaming/NormalEnemyStreamer.h"
#include "run/fallback/FpsQualityController.h"
#include "run/match/GameController.h"
#include "run/player/PlayerManager.h"
#include "screens/upgrades/UpgradePriceSO.h"
#include "services/analytics/PlayerDataTracker.h"

namespace lf {

void LevelSpawner::Start() { EventManager::SubscribeTo<StartLevelEvent>(this, &LevelSpawner::OnStartLevel, 0); }

void LevelSpawner::OnDestroy() { EventManager::UnsubscribeFrom<StartLevelEvent>(this, &LevelSpawner::OnStartLevel); }

// The event arrives by reference, so its sender finds this spawner in the field after the event
// has been raised.
void LevelSpawner::OnStartLevel(StartLevelEvent& e) { e.levelSpawner = Ref<LevelSpawner>(*this); }

const LevelDataInfo& LevelSpawner::LevelList() {
    // The pointer is kept after the first successful load; after a failed one it stays null and
    // the next call tries again.
    if (!levelDataInfo) levelDataInfo = Assets::Load<LevelDataInfo>(LevelDataInfo::AssetKey);
    // A static object, so that the reference returned for a missing asset stays valid after the
    // call.
    static const LevelDataInfo empty;
    return levelDataInfo ? *levelDataInfo : empty;
}

Task<> LevelSpawner::SpawnLevel(int32_t level) {
    const LevelDataInfo& list = LevelList();
    const auto count = static_cast<int32_t>(list.levelDatas.size());
    // Cleared first, so that a loop level recorded by an earlier build does not stay behind: with
    // 50 levels, level 51 records -1 and then 1, while level 12 leaves -1.
    PlayerDataTracker::SetLoopLevel(-1);
    if (level > count && count > 0) {
        level = WrapLevelNumber(level, count);
        Log::Info("Random Level: {}", level);
        PlayerDataTracker::SetLoopLevel(level);
    }
    // The remote lookup takes the wrapped number: level 51 of a list of 50 asks for
    // "RemoteLevel_1".
    LevelSources sources{Global::CurrentLevelData(), RemoteLevelLoader::Instance().GetLevel(level), &list};
    if (sources.remote) Log::Info("LevelSpawner: LevelData Remote: {}", *sources.remote);
    std::optional<LevelDataSO> levelData = LoadLevel(level, sources, Random::World());
    // With no readable level the previous run is still torn down, and the background below is
    // still set.
    if (levelData)
        co_await SpawnLevel(std::move(*levelData));
    else
        co_await DespawnAll();
    // The background follows the wrapped number, also when a replacement was built.
    GameMapController::Instance().SetMap(static_cast<int>(LevelBackgrounds().GetBgType(level)));
}

const LevelMap& LevelSpawner::LevelBackgrounds() {
    if (!levelMap) levelMap = Assets::Load<LevelMap>(LevelMap::kAssetKey);
    static const LevelMap empty;
    return levelMap ? *levelMap : empty;
}

Task<> LevelSpawner::SpawnLevel(LevelDataSO levelData) {
    FpsQualityController::BeginLevel(GameController::Instance());
    co_await DespawnAll();
    ResetItemCounters();
    // The parameter lives in the coroutine's frame, so this reference stays valid across the
    // co_awaits below.
    const MapData& mapData = levelData.mapData;
    GameMapController::Instance().SetLevelType(mapData.levelType);
    SetUpgradePrices();
    // A streamer set by the scene wins, then one already on the owner; a new component is added
    // when neither exists.
    if (!normalEnemyStreamer) {
        NormalEnemyStreamer* own = Owner().Get<NormalEnemyStreamer>();
        normalEnemyStreamer = Ref<NormalEnemyStreamer>(own ? *own : Owner().Add<NormalEnemyStreamer>());
    }
    co_await normalEnemyStreamer->Prepare(mapData.enemyDatas);
    // Lane content and bosses draw on one allowance. As bosses are placed last, 1990 lane objects
    // would leave room for 10 bosses out of the default 2000.
    PlacementLimit limit("LevelSpawner");
    PlaceLaneContent(mapData, limit);
    PlaceBosses(mapData, limit);
    co_await LevelLaneManager::Instance().SetUp(mapData);
    // The player is set up last, once the lanes are ready and the level's content has been placed.
    PlayerManager::Instance().InitGame(StartingSoldiers(levelData.playerData.amountStart, false));
}

Task<> LevelSpawner::DespawnAll() {
    // Current() may give no player, and the two spawners may not exist yet, so each is tested
    // before it is stopped. The stops come before the pool reset, so that none of them is still at
    // work when the pools are cleared.
    if (PlayerManager* player = PlayerManager::Current()) player->OnGameStop();
    if (normalEnemyStreamer) normalEnemyStreamer->StopStreaming();
    if (endlessSpawner) endlessSpawner->StopSpawning();
    // Take goes through this reference without a check, so DespawnAll has to run before any
    // placement.
    _poolManager = Ref<PoolManager>(PoolManager::Instance());
    _poolManager->ResetAll();
    co_return;
}

void LevelSpawner::ResetItemCounters() { PlayerDataTracker::ResetRunItems(); }

// The upgrade prices follow the saved level, not the wrapped one.
void LevelSpawner::SetUpgradePrices() {
    const UpgradePriceSO* prices = Assets::Load<UpgradePriceSO>(UpgradePriceSO::AssetKey);
    // Without the asset the prices already held in Global stay as they are.
    if (!prices) {
        Log::Error("LevelSpawner: no {} asset", UpgradePriceSO::AssetKey);
        return;
    }
    UpgradePriceData row = prices->GetPriceData(Global::CurrentMainLevel());
    Global::SetPriceLevel1(std::move(row.priceLevel1));
    Global::SetPriceLevel2(std::move(row.priceLevel2));
}

int32_t LevelSpawner::StartingSoldiers(int32_t base, bool endless) const {
    // Kept soldiers count only while KeepSolider() is on, and the pending ones are asked for the
    // given mode. A base of 10 with 3 kept and 5 pending starts with 18; with keeping off it
    // starts with 15.
    const int32_t kept = Global::KeepSolider() ? PlayerDataTracker::AmountSoldierPlus() : 0;
    const int32_t pending = SavePackage::Default().progressData->GetPendingSoldiers(endless);
    return base + kept + pending;
}

template <typename T>
T* LevelSpawner::Take(ObjectKey key, PlacementLimit& limit) {
    // The allowance is charged before the pool is asked, so a record whose pool gives nothing
    // still uses up one place. Callers must expect null for either reason.
    if (!limit.Take()) return nullptr;
    T* object = _poolManager->Get<T>(key);
    if (!object) Log::Warning("LevelSpawner: the {} pool gives no object; its record is skipped", ObjectKeyName(key));
    return object;
}

void LevelSpawner::PlaceLaneContent(const MapData& mapData, PlacementLimit& limit) {
    for (const TireTowerData& data : mapData.tireTowerDatas)
        if (auto* tower = Take<TireTower>(ObjectKey::TireTower, limit)) tower->SetData(data, -1);
    for (const GateData& data : mapData.gateDatas) {
        // Exactly one value makes a GateSingle, any other number a GateTwo. The braces tie the
        // else to this size test, so a GateSingle that cannot be taken is skipped instead of
        // becoming a GateTwo.
        if (data.values.size() == 1) {
            if (auto* gate = Take<GateSingle>(ObjectKey::GateSingle, limit)) gate->SetData(data);
        } else if (auto* gate = Take<GateTwo>(ObjectKey::GateTwo, limit)) {
            gate->SetData(data);
        }
    }
    for (const GateMultiData& data : mapData.gateMultiDatas)
        if (auto* gate = Take<GateMulti>(ObjectKey::GateMulti, limit)) gate->SetData(data);
    for (const GateFixedData& data : mapData.gateFixedDatas)
        if (auto* gate = Take<GateFixed>(ObjectKey::GateFixed, limit)) gate->SetData(data);
    for (const BarrelData& data : mapData.barrelDatas)
        if (auto* barrel = Take<Barrel>(ObjectKey::Barrel, limit)) barrel->SetData(data, -1);
    for (const ContainmentPodData& data : mapData.podDatas)
        if (auto* pod = Take<ContainmentPod>(ObjectKey::ContainmentPod, limit)) pod->SetData(data);
    // Barriers are Barrel components from a pool of their own, so their record is converted to a
    // barrel's first.
    for (const BarrierData& data : mapData.barrierDatas)
        if (auto* barrier = Take<Barrel>(ObjectKey::Barrier, limit)) barrier->SetData(data.AsBarrel(), -1);
}

ObjectKey LevelSpawner::BossKey(BossType type) {
    // There is no default branch, so a number outside the enum drops through to the final return.
    // Some pools are named differently from the boss kind: Scarecrow takes FarmerBoss and
    // MutantDoctor takes DoctorBoss.
    switch (type) {
        case BossType::Brute:
            return ObjectKey::BruteBoss;
        case BossType::Worker:
            return ObjectKey::WorkerBoss;
        case BossType::Scientist:
            return ObjectKey::ScientistBoss;
        case BossType::Rider:
            return ObjectKey::RiderBoss;
        case BossType::Scarecrow:
            return ObjectKey::FarmerBoss;
        case BossType::MutantDoctor:
            return ObjectKey::DoctorBoss;
        case BossType::KingKong:
            return ObjectKey::KingKongBoss;
        case BossType::Fatass:
            return ObjectKey::FatassBoss;
        case BossType::Chicken:
            return ObjectKey::ChickenBoss;
        case BossType::Bear:
            return ObjectKey::BearBoss;
    }
    return ObjectKey::BruteBoss;
}

void LevelSpawner::PlaceBosses(const MapData& mapData, PlacementLimit& limit) {
    // On a gate-mover level the group's endGame flag decides how its bosses move. An end-game boss
    // gets stop-behind and stop-at-player and does not attack while moving; the others get the
    // reverse. On other level types stopBehind comes from the data, bosses stop at the player, and
    // none attacks while moving.
    const bool gateMover = mapData.levelType == LevelType::TwoLaneGateMover;
    BossManager& bosses = BossManager::Instance();
    for (size_t i = 0; i < mapData.bossDatas.size(); ++i) {
        const BossObstacle& group = mapData.bossDatas[i];
        std::vector<BossController*> chunk;
        for (const BossData& data : group.bossDatas) {
            BossController* boss = Take<BossController>(BossKey(data.type), limit);
            // A boss that cannot be taken is left out, so a chunk can be shorter than its group,
            // or empty.
            if (!boss) continue;
            boss->SetData(data);
            boss->SetIsEndGame(group.endGame);
            boss->SetIsStopBehind(gateMover ? group.endGame : group.stopBehind);
            boss->SetStopAtPlayer(gateMover ? group.endGame : true);
            boss->SetAttackWhileMoving(gateMover && !group.endGame);
            chunk.push_back(boss);
            // Registered after its data and flags are set, so the manager receives a configured
            // boss.
            bosses.RegisterBoss(boss);
        }
        // The chunk number is the group's place in the data. Empty chunks are added too, which
        // keeps the numbers in step with the groups.
        bosses.AddChunk(static_cast<int32_t>(i), std::move(chunk));
    }
}

Task<> LevelSpawner::SpawnEndless() {
    FpsQualityController::BeginLevel(GameController::Instance());
    co_await DespawnAll();
    ResetItemCounters();
    // An empty MapData gives the lanes no content from a level; the chunks come from the endless
    // spawner.
    co_await LevelLaneManager::Instance().SetUp(MapData{});
    GameMapController::Instance().SetLevelType(LevelType::Normal);
    if (!endlessSpawner) {
        EndlessModeSpawner* own = Owner().Get<EndlessModeSpawner>();
        endlessSpawner = Ref<EndlessModeSpawner>(own ? *own : Owner().Add<EndlessModeSpawner>());
    }
    if (!endlessSpawner->Prepare(Assets::Load<EndlessModeDefineSO>(EndlessModeDefineSO::AssetKey), ChunkInfos()))
        Log::Error("Endless map could not be prepared. Check EndlessModeDefine and ChunkDataInfo assets.");
    SetUpgradePrices();
    // The endless squad starts from a base of one soldier, plus the kept ones and those pending
    // for endless mode.
    PlayerManager::Instance().InitGame(StartingSoldiers(1, true));
    // Which figure an enemy shows depends on how far it is ahead of the player, so the refresh
    // follows the player's set-up.
    EnemyCrowdManager::Instance().RefreshAllEnemyVisuals();
    ShowRandomEndlessMap();
}

std::vector<const ChunkDataInfo*> LevelSpawner::ChunkInfos() {
    std::vector<const ChunkDataInfo*> infos;
    for (ChunkDataInfo* info : Assets::LoadAll<ChunkDataInfo>()) infos.push_back(info);
    return infos;
}

namespace {

bool HasPack(const ChunkDefine& define, const std::vector<const ChunkDataInfo*>& infos) {
    // A define that carries its own default data needs no pack from the assets.
    if (!define.dataDefault.empty()) return true;
    for (const ChunkDataInfo* info : infos) {
        // Both the chunk type and the pack type have to match, and the pack must hold usable data.
        if (!info || info->chunkType != define.chunkType) continue;
        for (const ChunkDataPack& pack : info->chunkDataPacks)
            if (pack.packType == define.chunkPackType && EndlessModeSpawner::HasUsableData(pack)) return true;
    }
    return false;
}

}  // namespace

bool LevelSpawner::HasEndlessData() {
    const EndlessModeDefineSO* definition = Assets::Load<EndlessModeDefineSO>(EndlessModeDefineSO::AssetKey);
    if (!definition || definition->endlessLevels.empty()) {
        Log::Info("Ko co define");
        return false;
    }
    const std::vector<const ChunkDataInfo*> infos = ChunkInfos();
    // One gap in any endless level makes the whole layout unplayable. A level may have no start
    // chunks, but it needs at least one loop chunk.
    for (const EndlessLevel& level : definition->endlessLevels) {
        if (level.loopChunks.empty()) {
            Log::Info("Log 1");
            return false;
        }
        for (const ChunkDefine& define : level.startChunks)
            if (!HasPack(define, infos)) {
                Log::Info("Log 2");
                return false;
            }
        for (const ChunkDefine& define : level.loopChunks)
            if (!HasPack(define, infos)) {
                Log::Info("Log 3");
                return false;
            }
    }
    return true;
}

int32_t LevelSpawner::EndlessDistanceMeters() const { return endlessSpawner ? endlessSpawner->DistanceMeters() : 0; }

float LevelSpawner::EndlessMoveSpeed() const { return endlessSpawner ? endlessSpawner->CurrentMoveSpeed() : 0; }

int32_t LevelSpawner::EndlessLevelNumber() const {
    // The index counts from 0 and the number shown from 1, which leaves 0 to mean that there is no
    // endless spawner.
    return endlessSpawner ? endlessSpawner->SelectedLevelIndex() + 1 : 0;
}

void LevelSpawner::RecordEndlessMapStarted() {
    if (endlessSpawner) endlessSpawner->RecordMapStarted();
}

void LevelSpawner::ShowRandomEndlessMap() {
    GameMapController& map = GameMapController::Instance();
    // Empty slots are left out before the draw, so each present map is equally likely. With slots
    // 0, 2 and 3 filled, the draw is over 0 to 2, and a draw of 1 shows map 2.
    std::vector<int> present;
    for (size_t i = 0; i < map.maps.size(); ++i)
        if (map.maps[i]) present.push_back(static_cast<int>(i));
    // With no map to choose from, the current background stays.
    if (present.empty()) return;
    map.SetMap(present[static_cast<size_t>(Random::World().Range(0, static_cast<int32_t>(present.size())))]);
}

}  // namespace lf
