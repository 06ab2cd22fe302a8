/*
 * Feeds a level's enemies from a list sorted by z into pooled objects as the distance travelled
 * grows, and gives them back once they drop behind. Prepare fills the list, sizes the pools across
 * frames, places the first stretch and then opens the gate that Update tests. _next divides the
 * list into placed and waiting entries, while _active tracks the placed ones. StopStreaming
 * changes the generation, by which a Prepare still waiting for a frame learns that it has been
 * overtaken.
 */
#include "level/streaming/NormalEnemyStreamer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/PoolManager.h"
#include "level/crowd/EnemyCrowdManager.h"
#include "level/enemies/Enemy.h"
#include "level/streaming/EnemyWindow.h"
#include "run/flow/MainController.h"
#include "run/state/GameRunManager.h"
#include "services/analytics/PlayerDataTracker.h"

namespace lf {
namespace {

constexpr float kPoolHeadroom = 1.15f;  // pools hold 115 % of the densest window

// Indexed by the value of EnemyType, so the order must follow that enumeration.
constexpr ObjectKey kKeys[] = {
    ObjectKey::ZombieEnemy,  ObjectKey::GoblinEnemy, ObjectKey::SkeletonEnemy, ObjectKey::NurseEnemy,
    ObjectKey::PumpkinEnemy, ObjectKey::ChefEnemy,   ObjectKey::FrankEnemy,    ObjectKey::GirlEnemy,
    ObjectKey::DiverEnemy,   ObjectKey::SnowEnemy,   ObjectKey::HikerEnemy,    ObjectKey::PatientEnemy,
};

// The smallest of the kind's total, its peak with headroom rounded up, and the cap on active
// enemies. A peak of 20 among 300 enemies gives 23; among 21 it gives 21. The positions must
// already be sorted, as PeakInWindow needs them ascending.
int32_t PoolTarget(const std::vector<float>& positions) {
    const int32_t peak = PeakInWindow(positions, NormalEnemyStreamer::SpawnAheadZ);
    const double headroom = std::ceil(static_cast<double>(peak) * static_cast<double>(kPoolHeadroom));
    const auto count = static_cast<double>(positions.size());
    return static_cast<int32_t>(std::min({count, headroom, double{NormalEnemyStreamer::MaxActiveEnemies}}));
}

}  // namespace

// The record reader keeps enumeration values it does not know, so any type outside the table
// becomes a zombie here. A negative one turns into a huge index and fails the same test.
ObjectKey NormalEnemyStreamer::GetKey(EnemyType type) {
    const auto index = static_cast<size_t>(type);
    return index < std::size(kKeys) ? kKeys[index] : ObjectKey::ZombieEnemy;
}

void NormalEnemyStreamer::StopStreaming() {
    _prepared = false;
    ++_generation;
    _pending.clear();
    _active.clear();
    _positionsByType.clear();
    _next = 0;
    _travelled = 0;
}

Task<> NormalEnemyStreamer::Prepare(std::vector<EnemyData> enemies) {
    StopStreaming();
    // Taken after StopStreaming has raised the counter; a copy from before it would never match.
    const int32_t generation = _generation;
    if (enemies.empty()) co_return;
    _pending = std::move(enemies);
    PlayerDataTracker::SetItemsTotal(PlayerDataTracker::ItemsTotal() + static_cast<int32_t>(_pending.size()));
    for (const EnemyData& enemy : _pending) {
        const ObjectKey key = GetKey(enemy.type);
        // Grouped by pool key, not by type, so unknown types that fall back to the zombie pool are
        // counted along with the real zombies.
        auto list = std::find_if(_positionsByType.begin(), _positionsByType.end(),
                                 [key](const auto& entry) { return entry.first == key; });
        if (list == _positionsByType.end()) list = _positionsByType.insert(_positionsByType.end(), {key, {}});
        list->second.push_back(enemy.pos.z);
    }
    // SpawnUntil stops at the first entry beyond its limit and relies on this order.
    std::sort(_pending.begin(), _pending.end(),
              [](const EnemyData& a, const EnemyData& b) { return a.pos.z < b.pos.z; });
    if (!co_await SizePools(generation)) co_return;
    // No frame budget here, but the cap and an empty pool still stop it; what is left over waits
    // for Update.
    SpawnUntil(SpawnAheadZ, std::numeric_limits<int32_t>::max());
    // Set last, so that Update leaves the list alone while the pools are being sized.
    _prepared = true;
}

// False when a stop came while it waited for a frame.
Task<bool> NormalEnemyStreamer::SizePools(int32_t generation) {
    PoolManager& pools = PoolManager::Instance();
    int32_t created = 0;
    for (auto& [key, positions] : _positionsByType) {
        std::sort(positions.begin(), positions.end());
        const int32_t peak = PeakInWindow(positions, SpawnAheadZ);
        const int32_t target = PoolTarget(positions);
        const auto initial = std::upper_bound(positions.begin(), positions.end(), SpawnAheadZ) - positions.begin();
        for (int32_t count = pools.GetEnemyPoolCount(key); count < target; ++count) {
            pools.EnsureEnemyPoolCapacity(key, count + 1);
            // The count runs on across kinds: 20 objects of one and 12 of the next make 32 and
            // wait for a frame.
            if (++created < PoolCreatesPerFrame) continue;
            created = 0;
            co_await NextFrame();
            // A stop has cleared _positionsByType, so key and positions would refer to destroyed
            // elements; this check must come before any further use of them.
            if (_generation != generation) co_return false;
        }
        while (pools.GetEnemyPoolCount(key) > target) {
            // Without this exit, a pool that cannot shrink further would keep the loop waiting
            // frame after frame.
            if (pools.TrimEnemyPool(key, target, PoolDestroysPerFrame) == 0) break;
            co_await NextFrame();
            if (_generation != generation) co_return false;
        }
        Log::Info("[NormalEnemyStreamer] {}: total={}, initial(z<=55)={}, maxWindow55={}, poolTarget={}, poolActual={}",
                  ObjectKeyName(key), positions.size(), initial, peak, target, pools.GetEnemyPoolCount(key));
    }
    co_return _generation == generation;
}

void NormalEnemyStreamer::Update() {
    const GameRunManager* run = GameRunManager::Current();
    const MainController* main = MainController::Current();
    if (!_prepared || !run || !run->IsRunning() || !main || main->IsEndlessMode()) return;
    _travelled += EnemyCrowdManager::Instance().moveSpeed * Time::DeltaTime();
    // Recycling goes first, so the slots and objects it frees can serve this frame's spawns.
    RecycleBehind();
    SpawnUntil(_travelled + SpawnAheadZ, SpawnsPerFrame);
}

// The limit is in the level's own coordinates, which is why Update adds the distance travelled:
// after 85 m the limit is 140, and an enemy at z = 140 is placed at 140 - 85 = 55. _next moves
// only after a placement, so an entry that finds no pooled object keeps its turn.
void NormalEnemyStreamer::SpawnUntil(float limit, int32_t budget) {
    if (budget <= 0) return;
    PoolManager& pools = PoolManager::Instance();
    while (_next < _pending.size() && static_cast<int32_t>(_active.size()) < MaxActiveEnemies) {
        const EnemyData& data = _pending[_next];
        if (data.pos.z > limit) return;
        const ObjectKey key = GetKey(data.type);
        Enemy* enemy = pools.Get<Enemy>(key);
        if (!enemy) return;  // tried again next frame
        EnemyData placed = data;
        placed.pos.z -= _travelled;  // where the level put it, in the moved world
        enemy->SetData(placed);
        _active.emplace_back(key, Ref<Enemy>(*enemy));
        ++_next;
        if (--budget == 0) return;
    }
}

void NormalEnemyStreamer::RecycleBehind() {
    const EnemyCrowdManager* crowd = EnemyCrowdManager::Current();
    // Without a crowd or player the squad counts as standing at z = 0, which puts the line at -8.
    const float line = (crowd && crowd->player ? crowd->player->Position().z : 0.0f) - RecycleBehindZ;
    PoolManager* pools = PoolManager::Current();
    // Kept entries are moved to the front in their order and the tail is cut off once at the end.
    auto keep = _active.begin();
    for (auto& entry : _active) {
        Enemy* enemy = entry.second.Get();
        if (!enemy) continue;
        SceneObject& object = enemy->Owner();
        const bool inactive = !object.ActiveInHierarchy();
        // A dead enemy stays, even behind the line, until its object turns inactive, and counts
        // towards the cap until then.
        if (!inactive && (enemy->IsDead() || object.Tf().Position().z > line)) {
            *keep++ = std::move(entry);
            continue;
        }
        if (pools) pools->Release(entry.first, &object);
    }
    _active.erase(keep, _active.end());
}

}  // namespace lf
