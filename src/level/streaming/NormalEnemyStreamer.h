#pragma once
// Level mode's enemy streaming: of a level's several hundred enemies only those of the next 55 m are alive.
// It sizes each enemy pool once per level to the densest 55 m of that kind, places the first 55 m at the
// build, then each running frame places the enemies that come within 55 m (at most 32) and returns those that
// have fallen 8 m behind the squad. Its own distance counter follows the enemy crowd's speed.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "foundation/pools/ObjectKey.h"
#include "level/records/EnemyData.h"

namespace lf {

class Enemy;

class NormalEnemyStreamer : public Component {
public:
    static constexpr float SpawnAheadZ = 55;    // metres placed ahead
    static constexpr float RecycleBehindZ = 8;  // metres behind the squad
    static constexpr int32_t PoolCreatesPerFrame = 32;
    static constexpr int32_t PoolDestroysPerFrame = 16;
    static constexpr int32_t SpawnsPerFrame = 32;
    // Enemies alive at once, whatever a level string asks for: the largest crowd the game is built to carry.
    static constexpr int32_t MaxActiveEnemies = 6000;

    // Stops any streaming, sizes the enemy pools over as many frames as it takes and places the first 55 m.
    Task<> Prepare(std::vector<EnemyData> enemies);
    // Stops and forgets everything; the placed enemies stay until their pools take them back.
    void StopStreaming();

    static ObjectKey GetKey(EnemyType type);

    bool IsStreaming() const { return _prepared; }
    float Travelled() const { return _travelled; }
    size_t PendingCount() const { return _pending.size() - _next; }
    size_t ActiveCount() const { return _active.size(); }

    void SpawnUntil(float limit, int32_t budget);
    void RecycleBehind();

private:
    void Update() override;
    Task<bool> SizePools(int32_t generation);

    std::vector<EnemyData> _pending;  // sorted by z
    std::vector<std::pair<ObjectKey, Ref<Enemy>>> _active;
    std::vector<std::pair<ObjectKey, std::vector<float>>> _positionsByType;  // in order of first appearance
    size_t _next = 0;
    float _travelled = 0;
    bool _prepared = false;
    int32_t _generation = 0;
};

}  // namespace lf
