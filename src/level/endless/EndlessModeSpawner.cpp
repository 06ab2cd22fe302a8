/*
 * Builds the track through a queue one chunk deep: PrepareNext selects and decodes a chunk into
 * the pending fields, and SpawnPending places it and moves _index and _lastChunkEndDistance on.
 * Prepare resets this state and fills the opening stretch; Update then advances _travelled, fills
 * further ahead and recycles what lies behind. Chunk origins and ends are distances from the start
 * of the run, and _travelled is subtracted only when objects are placed. The map definition and
 * chunk assets are held by pointer, so they must outlive the run. A chunk that fails to decode or
 * place clears _active, which ends generation.
 */
#include "level/endless/EndlessModeSpawner.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/save/ProgressData.h"
#include "foundation/save/SavePackage.h"
#include "foundation/save/SaveUtility.h"
#include "level/builder/PlacementLimit.h"
#include "level/codec/LevelConvert.h"
#include "level/endless/EndlessPace.h"
#include "level/endless/EndlessPlacement.h"
#include "level/enemies/Enemy.h"
#include "level/gates/GateFixed.h"
#include "level/gates/GateMulti.h"
#include "level/gates/GateSingle.h"
#include "level/gates/GateTwo.h"
#include "level/obstacles/Barrel.h"
#include "level/obstacles/ContainmentPod.h"
#include "level/obstacles/TireTower.h"
#include "run/flow/MainController.h"
#include "run/state/GameRunManager.h"
#include "services/analytics/PlayerDataTracker.h"

namespace lf {
namespace {

constexpr size_t kRecentMaps = 2;

ProgressData& Progress() { return *SavePackage::Default().progressData; }

}  // namespace

// ---- Choosing the map and starting -------------------------------------------------------------------------

bool EndlessModeSpawner::Prepare(const EndlessModeDefineSO* definition, std::vector<const ChunkDataInfo*> infos) {
    // Comes before every early return, so a failed Prepare leaves the previous run stopped rather
    // than half replaced.
    StopSpawning();
    if (!definition || definition->endlessLevels.empty()) return false;
    ProgressData& progress = Progress();
    _selectedLevelIndex = definition->PickLevelIndex(progress.recentEndlessMapIndices);
    if (_selectedLevelIndex < 0) return false;
    Log::Info("_______________________________ Endless selected level index: {}", _selectedLevelIndex);
    _level = &definition->endlessLevels[static_cast<size_t>(_selectedLevelIndex)];
    if (_level->startChunks.empty() && _level->loopChunks.empty()) return false;
    // Read once, before RecordMapStarted adds this map to the list, so the whole run keeps its
    // first-run chunks.
    _firstEndlessRun = progress.playedEndlessMapIndices.empty();
    _infos = std::move(infos);
    _index = 0;
    _lastChunkEndDistance = 0;
    _travelled = 0;
    _pendingDistance = firstChunkZ;
    // Fill checks _active in its loop and would place nothing if this came after it.
    _active = true;
    // The budget bounds the work if chunks are so short that the target is hardly approached. A
    // failure inside Fill shows in IsGenerating, not in the returned value.
    Fill(initialSpawnUntilZ, 100);
    return true;
}

// Tracked objects are forgotten here, not handed back to their pools. _travelled is left alone, so
// the distance can still be read until the next Prepare.
void EndlessModeSpawner::StopSpawning() {
    _active = false;
    DiscardPending();
    _packs.Clear();
    _objects.clear();
    _mapRunRecorded = false;
}

void EndlessModeSpawner::RecordMapStarted() {
    // Needs an active run, so it has to be called after Prepare and before StopSpawning.
    if (!_active || _mapRunRecorded) return;
    ProgressData& progress = Progress();
    std::vector<int32_t>& played = progress.playedEndlessMapIndices;
    // The played list holds a map once, whereas the recent list below takes every run, repeats
    // included.
    if (std::find(played.begin(), played.end(), _selectedLevelIndex) == played.end())
        played.push_back(_selectedLevelIndex);
    std::vector<int32_t>& recent = progress.recentEndlessMapIndices;
    recent.push_back(_selectedLevelIndex);
    // Drops the oldest entries from the front: {3, 1} followed by map 4 becomes {3, 1, 4}, then
    // {1, 4}.
    if (recent.size() > kRecentMaps) recent.erase(recent.begin(), recent.end() - kRecentMaps);
    progress.Save();
    SaveUtility::Flush();
    _mapRunRecorded = true;
}

// ---- Distance and speed -------------------------------------------------------------------------------------

int32_t EndlessModeSpawner::DistanceMeters() const { return EndlessMetres(_travelled); }

float EndlessModeSpawner::CurrentMoveSpeed() const { return EndlessMoveSpeedAt(_travelled); }

void EndlessModeSpawner::Update() {
    const GameRunManager* run = GameRunManager::Current();
    // Once generation has ended, this return also stops the distance, the score and the recycling.
    if (!_active || !run || !run->IsRunning()) return;
    const int32_t before = DistanceMeters();
    // Distance moves first, so that the chunks placed below are offset by this frame's value. The
    // speed is the one at the distance before the step.
    _travelled += CurrentMoveSpeed() * Time::DeltaTime();
    const int32_t after = DistanceMeters();
    if (after != before) OnScoreChanged(after);
    // At most three chunks a frame, which spreads the cost of decoding and placing when the track
    // has fallen behind.
    Fill(_travelled + spawnAheadDistance, 3);
    RecycleBehind();
}

// ---- Preparing chunks ---------------------------------------------------------------------------------------

void EndlessModeSpawner::Fill(float target, int32_t budget) {
    // Suppose the first chunk starts at 25 and its last object is at z 40, so it ends at 65. With
    // a gap of 10 the second starts at 75; if its last object is at z 30 it ends at 105, and the
    // third starts at 115. That is past a target of 100, so it waits until 15 m have been run.
    for (int32_t placed = 0; placed < budget && _active; ++placed) {
        if (!PrepareNext()) {
            _active = false;
            return;
        }
        if (_pendingDistance > target) return;  // decoded, and waiting for a later frame
        if (!SpawnPending()) _active = false;
    }
}

bool EndlessModeSpawner::PrepareNext() {
    // A waiting chunk is kept as it is. Choosing again each frame would use up a pack from the bag
    // every time.
    if (_pendingChunk) return true;
    const size_t starts = _level->startChunks.size();
    const ChunkDefine* slot = nullptr;
    // Start chunks play once, then the loop chunks repeat. With 2 start and 3 loop chunks, index 6
    // gives loop chunk (6 - 2) % 3 = 1.
    if (static_cast<size_t>(_index) < starts) {
        slot = &_level->startChunks[static_cast<size_t>(_index)];
    } else {
        if (_level->loopChunks.empty()) {
            Log::Error("Endless loopChunks is empty.");
            return false;
        }
        slot = &_level->loopChunks[(static_cast<size_t>(_index) - starts) % _level->loopChunks.size()];
    }
    // A slot without first-run text falls back to its default text, even on the first run.
    const bool first = _firstEndlessRun && !slot->dataFirst.empty();
    const std::string& text = first ? slot->dataFirst : slot->dataDefault;
    // Text written in the slot comes from no pack, so an asset of the same chunk type is looked up
    // just for its hit-point bands. It may be null, which means no bonus.
    if (!text.empty()) return PrepareChunk(text, FirstInfoOf(slot->chunkType), *slot, first ? "first" : "default");
    return PrepareFromPacks(*slot);
}

// Unlike the search in PrepareFromPacks, this does not ask for a usable pack, so the two can
// settle on different assets.
const ChunkDataInfo* EndlessModeSpawner::FirstInfoOf(ChunkType type) const {
    for (const ChunkDataInfo* info : _infos)
        if (info && info->chunkType == type) return info;
    return nullptr;
}

bool EndlessModeSpawner::HasUsableData(const ChunkDataPack& pack) { return ChunkPackBags::IsUsable(pack); }

bool EndlessModeSpawner::PrepareFromPacks(const ChunkDefine& slot) {
    const ChunkDataInfo* info = nullptr;
    // Takes the first asset that has a usable pack of the slot's type. That is what Draw requires,
    // since it would otherwise face an empty bag.
    for (const ChunkDataInfo* candidate : _infos) {
        if (!candidate || candidate->chunkType != slot.chunkType) continue;
        const auto& packs = candidate->chunkDataPacks;
        if (std::any_of(packs.begin(), packs.end(),
                        [&](const ChunkDataPack& p) { return p.packType == slot.chunkPackType && HasUsableData(p); })) {
            info = candidate;
            break;
        }
    }
    if (!info) {
        Log::Error("Missing ChunkDataInfo for {}/{}.", NamesOf(slot.chunkType)[static_cast<size_t>(slot.chunkType)],
                   NamesOf(slot.chunkPackType)[static_cast<size_t>(slot.chunkPackType)]);
        return false;
    }
    const int32_t packIndex = _packs.Draw(*info, slot.chunkPackType, Random::World());
    const std::vector<std::string>& datas = info->chunkDataPacks[static_cast<size_t>(packIndex)].datas;
    // A usable pack holds at least one string, so the range is not empty. Strings are picked
    // independently and may repeat, unlike packs.
    const std::string& text = datas[static_cast<size_t>(Random::World().Range(0, static_cast<int32_t>(datas.size())))];
    return PrepareChunk(text, info, slot, std::to_string(packIndex));
}

bool EndlessModeSpawner::PrepareChunk(const std::string& encoded, const ChunkDataInfo* info, const ChunkDefine& slot,
                                      const std::string& source) {
    // Malformed text throws while decoding or parsing. The pending fields are written only after
    // that has succeeded, so a failure leaves nothing pending.
    try {
        auto chunk = std::make_unique<ChunkData>(
            ChunkData::FromJsonText(LevelConvert::Decode(encoded, LevelConvert::PassPhrase())));
        // The first chunk starts at firstChunkZ and ignores its own chunkSpace; later ones keep at
        // least 1 m from the last object of the chunk before.
        const float space = _index == 0 ? 0.0f : std::max(chunk->chunkSpace, 1.0f);
        const float origin = _index == 0 ? firstChunkZ : _lastChunkEndDistance + space;
        Log::Info("SPACEE____ chunk={} space={} previousEnd={} spawnAt={}", _index, space, _lastChunkEndDistance,
                  origin);
        _pendingDistance = origin;
        _pendingChunk = std::move(chunk);
        _pendingInfo = info;
        return true;
    } catch (const std::exception& error) {
        Log::Error("Endless chunk {}/{}/{}: {}", NamesOf(slot.chunkType)[static_cast<size_t>(slot.chunkType)],
                   NamesOf(slot.chunkPackType)[static_cast<size_t>(slot.chunkPackType)], source, error.what());
        return false;
    }
}

void EndlessModeSpawner::DiscardPending() {
    _pendingChunk.reset();
    _pendingInfo = nullptr;
}

// ---- Placing chunks -----------------------------------------------------------------------------------------

float EndlessModeSpawner::HitPointMultiplier() const {
    // Rolls anew on each call, so SpawnPending calls it once and gives the whole chunk the same
    // multiplier.
    if (!_pendingInfo) return 1;
    for (const HPBuffDistance& buff : _pendingInfo->hPBuffDistances) {
        // The lower bound is excluded and the upper included, so with bands 0 to 500 and 500 to
        // 1000 a chunk at 500 falls in the first alone. The distance tested is the chunk's origin,
        // not how far the squad has run.
        if (!(buff.minDistance < _pendingDistance && _pendingDistance <= buff.maxDistance)) continue;
        // Bounds entered in reverse order are put right. The roll is a percentage: 30 gives 1.3,
        // and a negative roll counts as 0, so hit points are never lowered.
        const float r = Random::World().Range(std::min(buff.minHp, buff.maxHp), std::max(buff.minHp, buff.maxHp));
        return 1 + std::max(r, 0.0f) / 100;
    }
    return 1;
}

// Has to look at every kind SpawnObjects places; a kind left out could end up inside the next
// chunk. The result is relative to the chunk's origin.
float EndlessModeSpawner::GetLastObjectZ(const ChunkData& chunk) {
    float end = 0;
    bool any = false;
    auto see = [&](float z) {
        // The first z is taken as it is, so a chunk with only negative positions gives a negative
        // end instead of 0.
        end = any ? std::max(end, z) : z;
        any = true;
    };
    for (const auto& e : chunk.enemyDatas) see(e.pos.z);
    for (const auto& t : chunk.tireTowerDatas)
        if (t.tireData) see(t.tireData->pos.z);
    for (const auto& b : chunk.barrelDatas)
        if (b.barrel) see(b.barrel->pos.z);
    for (const auto& b : chunk.barrierDatas)
        if (b.barrierData) see(b.barrierData->pos.z);
    for (const auto& p : chunk.podDatas) see(p.pos.z);
    for (const auto& g : chunk.gateDatas) see(g.pos.z);
    for (const auto& g : chunk.gateMultiDatas) see(g.pos.z);
    for (const auto& g : chunk.gateFixedDatas) see(g.pos.z);
    for (const auto& group : chunk.bossDatas)
        for (const auto& boss : group.bossDatas) see(boss.pos.z);
    return end;
}

// Turns a level counted from 1 into an index from 0 to 7: levels 0 and 1 give 0, level 5 gives 4,
// and level 8 or more gives 7.
int32_t EndlessModeSpawner::GetWeaponIndex(int32_t weaponLevel) {
    if (weaponLevel <= 1) return 0;
    if (weaponLevel <= 8) return weaponLevel - 1;
    return 7;
}

bool EndlessModeSpawner::SpawnPending() {
    bool placed = false;
    try {
        // Reads _pendingInfo and _pendingDistance, so it must run before DiscardPending.
        const float multiplier = HitPointMultiplier();
        const float end = GetLastObjectZ(*_pendingChunk);
        // Turns track distance into scene z: a chunk at 115 with 15 m run is placed at 100.
        SpawnObjects(*_pendingChunk, _pendingDistance - _travelled, multiplier);
        // Reached only when all objects were placed without an exception. Objects taken before a
        // failure are already tracked, so RecycleBehind still knows them.
        ++_index;
        _lastChunkEndDistance = end + _pendingDistance;
        placed = true;
    } catch (const std::exception& error) {
        Log::Error("Endless chunk at index {}: {}", _index, error.what());
    }
    DiscardPending();
    return placed;
}

void EndlessModeSpawner::Track(ObjectKey key, Component* component) {
    if (component) _objects.emplace_back(key, Ref<SceneObject>(component->Owner()));
}

void EndlessModeSpawner::RecycleBehind() {
    PoolManager* pools = PoolManager::Current();
    // Runs backwards because erasing shifts only the entries after i, which have been visited
    // already.
    for (size_t i = _objects.size(); i-- > 0;) {
        SceneObject* object = _objects[i].second.Get();
        // An object that is gone or was deactivated elsewhere only loses its entry; it is not
        // released to the pool from here.
        const bool live = object && object->ActiveInHierarchy();
        if (live && object->Tf().Position().z > -recycleBehindDistance) continue;
        if (live) {
            ReleaseTracked(_objects[i].first, *object);
            if (pools) pools->Release(_objects[i].first, object);
        }
        _objects.erase(_objects.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void EndlessModeSpawner::OnScoreChanged(int32_t meters) {
    if (MainController* main = MainController::Current()) main->NotifyEndlessScoreChanged(meters);
}

// The table follows the numeric order of EnemyType from 1, so type 3 gives NurseEnemy; 0 and
// values above 10 give ZombieEnemy. A new entry needs the bound raised with it.
ObjectKey EndlessModeSpawner::EnemyKey(EnemyType type) {
    static constexpr ObjectKey keys[] = {ObjectKey::GoblinEnemy,  ObjectKey::SkeletonEnemy, ObjectKey::NurseEnemy,
                                         ObjectKey::PumpkinEnemy, ObjectKey::ChefEnemy,     ObjectKey::FrankEnemy,
                                         ObjectKey::GirlEnemy,    ObjectKey::DiverEnemy,    ObjectKey::SnowEnemy,
                                         ObjectKey::HikerEnemy};
    const auto index = static_cast<int32_t>(type);
    return index >= 1 && index <= 10 ? keys[index - 1] : ObjectKey::ZombieEnemy;
}

void EndlessModeSpawner::SpawnObjects(const ChunkData& chunk, float chunkZ, float hpMultiplier) {
    // One limit covers the whole chunk, gates and bosses included. Where it refuses, Take gives
    // null and the object is skipped, so the order of the blocks below decides which kinds draw on
    // it first.
    PlacementLimit limit("EndlessModeSpawner");
    for (const EnemyData& data : chunk.enemyDatas) {
        Enemy* enemy = Take<Enemy>(EnemyKey(data.type), limit);
        if (!enemy) continue;
        // Counts only enemies really obtained, so one refused by the limit does not add to the
        // total.
        PlayerDataTracker::SetItemsTotal(PlayerDataTracker::ItemsTotal() + 1);
        enemy->SetData(Raised(data, chunkZ, hpMultiplier));
    }
    for (const TireTowerEndlessData& data : chunk.tireTowerDatas)
        if (data.tireData)
            if (auto* tower = Take<TireTower>(ObjectKey::TireTower, limit))
                tower->SetData(Raised(*data.tireData, chunkZ, hpMultiplier), GetWeaponIndex(data.weaponIndex));
    for (const BarrelEndlessData& data : chunk.barrelDatas)
        if (data.barrel)
            if (auto* barrel = Take<Barrel>(ObjectKey::Barrel, limit))
                barrel->SetData(Raised(*data.barrel, chunkZ, hpMultiplier), GetWeaponIndex(data.weaponIndex));
    // Barriers are Barrel components from a pool of their own, which is why their record is
    // converted with AsBarrel first.
    for (const BarrierEndlessData& data : chunk.barrierDatas)
        if (data.barrierData)
            if (auto* barrier = Take<Barrel>(ObjectKey::Barrier, limit))
                barrier->SetData(Raised(data.barrierData->AsBarrel(), chunkZ, hpMultiplier),
                                 GetWeaponIndex(data.weaponIndex));
    for (const ContainmentPodData& data : chunk.podDatas)
        if (auto* pod = Take<ContainmentPod>(ObjectKey::ContainmentPod, limit))
            pod->SetData(Raised(data, chunkZ, hpMultiplier));
    SpawnGates(chunk, chunkZ, limit);
    SpawnBosses(chunk, chunkZ, hpMultiplier, limit);
}

// Gates keep their values: the hit-point bonus does not apply to them.
void EndlessModeSpawner::SpawnGates(const ChunkData& chunk, float chunkZ, PlacementLimit& limit) {
    // Each record is copied because its z is shifted while the chunk stays const.
    for (GateData data : chunk.gateDatas) {
        data.pos.z += chunkZ;
        // Exactly one value makes a single gate; any other count, zero included, goes to GateTwo.
        if (data.values.size() == 1) {
            if (auto* gate = Take<GateSingle>(ObjectKey::GateSingle, limit)) gate->SetData(data);
        } else if (auto* gate = Take<GateTwo>(ObjectKey::GateTwo, limit)) {
            gate->SetData(data);
        }
    }
    for (GateMultiData data : chunk.gateMultiDatas) {
        data.pos.z += chunkZ;
        if (auto* gate = Take<GateMulti>(ObjectKey::GateMulti, limit)) gate->SetData(data);
    }
    for (GateFixedData data : chunk.gateFixedDatas) {
        data.pos.z += chunkZ;
        if (auto* gate = Take<GateFixed>(ObjectKey::GateFixed, limit)) gate->SetData(data);
    }
}

}  // namespace lf
