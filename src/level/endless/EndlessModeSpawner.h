#pragma once
// The endless generator: strings chunks of lane content together into a track without end. It chooses an
// endless map, decodes each chunk just before it is needed, places it from the pools 100 m ahead of the squad
// and returns its objects 30 m behind it; the world speed rises with the distance run, which is the score.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/pools/ObjectKey.h"
#include "foundation/pools/PoolManager.h"
#include "level/builder/PlacementLimit.h"
#include "level/endless/ChunkPackBags.h"
#include "level/records/ChunkData.h"
#include "level/records/ChunkDataInfo.h"
#include "level/records/EndlessModeDefineSO.h"

namespace lf {

class EndlessModeSpawner : public Component {
public:
    float firstChunkZ = 25;            // metres: the origin of the first chunk
    float initialSpawnUntilZ = 100;    // metres of track filled at the start
    float spawnAheadDistance = 100;    // metres kept filled ahead of the distance run
    float recycleBehindDistance = 30;  // an object at z <= -30 goes back to its pool

    // Chooses a map and fills the first 100 m; false when there is no map to play.
    bool Prepare(const EndlessModeDefineSO* definition, std::vector<const ChunkDataInfo*> infos);
    void StopSpawning();
    // Records the map as played, once per prepared run.
    void RecordMapStarted();

    int32_t DistanceMeters() const;
    // Metres per second.
    float CurrentMoveSpeed() const;
    int32_t SelectedLevelIndex() const { return _selectedLevelIndex; }
    bool IsGenerating() const { return _active; }

    // Whether a pack can be drawn from: it holds strings and none of them is blank.
    static bool HasUsableData(const ChunkDataPack& pack);
    // A chunk's largest z, 0 without objects.
    static float GetLastObjectZ(const ChunkData& chunk);
    static int32_t GetWeaponIndex(int32_t weaponLevel);
    // Endless mode's pools: a shorter table than a level's, every other kind taking the first pool.
    static ObjectKey EnemyKey(EnemyType type);
    static ObjectKey BossKey(BossType type);

private:
    void Update() override;

    void Fill(float target, int32_t budget);
    bool PrepareNext();
    bool PrepareChunk(const std::string& encoded, const ChunkDataInfo* info, const ChunkDefine& slot,
                      const std::string& source);
    bool PrepareFromPacks(const ChunkDefine& slot);
    const ChunkDataInfo* FirstInfoOf(ChunkType type) const;
    bool SpawnPending();
    float HitPointMultiplier() const;
    void SpawnObjects(const ChunkData& chunk, float chunkZ, float hpMultiplier);
    void SpawnGates(const ChunkData& chunk, float chunkZ, PlacementLimit& limit);
    void SpawnBosses(const ChunkData& chunk, float chunkZ, float hpMultiplier, PlacementLimit& limit);
    template <typename T>
    T* Take(ObjectKey key, PlacementLimit& limit) {
        if (!limit.Take()) return nullptr;
        T* object = PoolManager::Instance().Get<T>(key);
        Track(key, object);
        return object;
    }
    void RecycleBehind();
    void Track(ObjectKey key, Component* component);
    // A boss leaves the boss manager before its pool takes it back.
    void ReleaseTracked(ObjectKey key, SceneObject& object);
    void OnScoreChanged(int32_t meters);
    void DiscardPending();

    ChunkPackBags _packs;
    bool _firstEndlessRun = false;
    bool _mapRunRecorded = false;
    std::vector<std::pair<ObjectKey, Ref<SceneObject>>> _objects;
    const EndlessLevel* _level = nullptr;
    std::vector<const ChunkDataInfo*> _infos;
    int32_t _index = 0;
    float _lastChunkEndDistance = 0;
    float _pendingDistance = 0;
    float _travelled = 0;
    std::unique_ptr<ChunkData> _pendingChunk;
    const ChunkDataInfo* _pendingInfo = nullptr;
    bool _active = false;
    int32_t _selectedLevelIndex = -1;
};

}  // namespace lf
