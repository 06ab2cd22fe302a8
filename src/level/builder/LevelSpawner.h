#pragma once
// The level builder of the game scene: turns a level number into a playable level (where its string comes
// from, the level that replaces one that does not read, the tear-down of the previous run, the lane content
// from the pools, the enemy streaming, the lane stages and the squad's size), and builds the endless track.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "foundation/pools/ObjectKey.h"
#include "level/map/LevelMap.h"
#include "level/records/BossType.h"
#include "level/records/LevelDataSO.h"

namespace lf {

class EndlessModeSpawner;
class NormalEnemyStreamer;
class PlacementLimit;
class PoolManager;
struct ChunkDataInfo;
struct LevelDataInfo;
struct StartLevelEvent;

class LevelSpawner : public Component {
public:
    // Set by the scene; the packed level list and map table when left empty.
    const LevelDataInfo* levelDataInfo = nullptr;
    const LevelMap* levelMap = nullptr;
    Ref<EndlessModeSpawner> endlessSpawner;
    Ref<NormalEnemyStreamer> normalEnemyStreamer;

    void OnStartLevel(StartLevelEvent& e);

    // Chooses, reads and builds level `level` (1 is the first), then shows its background map.
    Task<> SpawnLevel(int32_t level);
    // Builds a level that has been read.
    Task<> SpawnLevel(LevelDataSO levelData);
    // Tears down the previous run; complete when it returns.
    Task<> DespawnAll();

    // The endless track.
    Task<> SpawnEndless();
    // Whether the endless layout can be played.
    static bool HasEndlessData();
    int32_t EndlessDistanceMeters() const;
    float EndlessMoveSpeed() const;
    int32_t EndlessLevelNumber() const;
    void RecordEndlessMapStarted();

    // The pool of a level's boss kind; any other value takes the brutes'.
    static ObjectKey BossKey(BossType type);

private:
    void Start() override;
    void OnDestroy() override;

    const LevelDataInfo& LevelList();
    void ResetItemCounters();
    void SetUpgradePrices();
    int32_t StartingSoldiers(int32_t base, bool endless) const;
    template <typename T>
    T* Take(ObjectKey key, PlacementLimit& limit);
    void PlaceLaneContent(const MapData& mapData, PlacementLimit& limit);
    void PlaceBosses(const MapData& mapData, PlacementLimit& limit);
    void ShowRandomEndlessMap();
    static std::vector<const ChunkDataInfo*> ChunkInfos();
    const LevelMap& LevelBackgrounds();

    Ref<PoolManager> _poolManager;
};

}  // namespace lf
