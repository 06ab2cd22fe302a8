/*
 * Moves the live shots in two passes. The first ages each one, checks for an overlap at its start,
 * and queues a sphere cast along this frame's path; the casts then run as one batch. The second
 * pass applies the nearest usable hit, or moves the shot on. A shot's command, results, next
 * position and frame entry share one index, and targets come from a cache by collider slot. Hits
 * can remove shots from the live list at any point, so loops that end shots run backwards.
 */
#include "run/projectiles/ProjectileMovementManager.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <span>

#include "engine/core/Profiler.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "run/projectiles/IProjectileHit.h"
#include "run/projectiles/Projectile.h"

namespace lf {
namespace {

const ProfileMarker kUpdateWithBatchHit("Projectile.UpdateWithBatchHit");
const ProfileMarker kWaitForSpherecasts("Projectile.WaitForSpherecasts");
const ProfileMarker kOverlapFallback("Projectile.OverlapFallback");
const ProfileMarker kResolveHit("Projectile.ResolveHit");

constexpr size_t kMinCapacity = 8;
constexpr size_t kReservedProjectiles = 256;
constexpr float kMinStepTime = 0.001f;     // seconds
constexpr float kMinSweep = 1e-4f;         // metres; shorter paths are moved without a cast
constexpr float kInsideTolerance = 1e-3f;  // metres: a closest point this near is the point itself

}  // namespace

void ProjectileMovementManager::Awake() {
    _projectiles.reserve(kReservedProjectiles);
    // Shots never touch each other or the squad that fires them.
    Physics::SetLayersInteract(kProjectileLayer, kProjectileLayer, false);
    Physics::SetLayersInteract(kProjectileLayer, kPlayerLayer, false);
}

void ProjectileMovementManager::OnDestroy() { ForgetAll(); }

// A stored index counts only if the list holds this very shot there, so a stale index does not
// keep a shot from being added.
void ProjectileMovementManager::Register(Projectile& projectile) {
    const int32_t index = projectile._registeredIndex;
    if (index >= 0 && size_t(index) < _projectiles.size() && _projectiles[size_t(index)] == &projectile) return;
    projectile._registeredIndex = static_cast<int32_t>(_projectiles.size());
    _projectiles.emplace_back(projectile);
}

void ProjectileMovementManager::Unregister(Projectile& projectile) {
    const int32_t index = projectile._registeredIndex;
    if (index < 0 || size_t(index) >= _projectiles.size() || _projectiles[size_t(index)] != &projectile) return;
    RemoveAt(size_t(index));
    projectile._registeredIndex = -1;
}

// Fills the gap with the last entry, so removal costs the same at any place but does not keep the
// order. Removing index 1 of 5 moves entry 4 to index 1 and corrects that shot's stored index. The
// removed shot's own index is left to the caller.
void ProjectileMovementManager::RemoveAt(size_t index) {
    const size_t last = _projectiles.size() - 1;
    if (index != last) {
        _projectiles[index] = std::move(_projectiles[last]);
        if (Projectile* moved = _projectiles[index].Get()) moved->_registeredIndex = static_cast<int32_t>(index);
    }
    _projectiles.pop_back();
}

void ProjectileMovementManager::HandleGamePlay() { _isRunning = true; }

// The live list is kept, so the shots hang in place and fly on when play resumes.
void ProjectileMovementManager::HandleGamePause() { _isRunning = false; }

void ProjectileMovementManager::HandleGameStop() {
    _isRunning = false;
    // DestroySelf unregisters the shot, which moves the last entry into its place. Going
    // backwards, that entry has already been visited, so none is skipped. The bounds check covers
    // a call that removes several.
    for (size_t i = _projectiles.size(); i-- > 0;) {
        if (i >= _projectiles.size()) continue;
        Projectile* projectile = _projectiles[i].Get();
        if (projectile && !projectile->Consumed()) projectile->DestroySelf();
    }
    // Shots that were already used up are still listed here. Without the reset they would keep an
    // index of 0 or more, and their next Launch would not register them.
    for (Ref<Projectile>& projectile : _projectiles)
        if (Projectile* left = projectile.Get()) left->_registeredIndex = -1;
    _projectiles.clear();
    _frameProjectiles.clear();
    _hitTargetCache.clear();
}

void ProjectileMovementManager::ForgetAll() {
    for (Ref<Projectile>& projectile : _projectiles)
        if (Projectile* left = projectile.Get()) left->_registeredIndex = -1;
    _projectiles = {};
    _frameProjectiles = {};
    _hitTargetCache = {};
    _commands = {};
    _results = {};
    _nextPositions = {};
    // Zero makes the next EnsureCapacity set up the buffers again before any command is written.
    _capacity = 0;
}

void ProjectileMovementManager::EnsureCapacity(size_t count) {
    if (_capacity > 0 && _capacity >= count) return;
    // Rounding up to a power of two keeps a slowly growing volley from resizing every frame: 3
    // shots get room for 8, and 9 get room for 16. Old contents are overwritten, so this must run
    // before anything is queued.
    const size_t capacity = std::bit_ceil(std::max(count, kMinCapacity));
    _commands.assign(capacity, SphereCastCommand{});
    _results.assign(capacity * MaxHitsPerProjectile, SphereCastHit{});
    _nextPositions.assign(capacity, Vec3(0.0f));
    _frameProjectiles.reserve(capacity);
    _capacity = capacity;
}

void ProjectileMovementManager::Update() { Step(Time::DeltaTime()); }

void ProjectileMovementManager::Step(float frameTime) {
    // Written as a negated comparison so that a NaN frame time is rejected along with zero and
    // negative ones.
    if (!_isRunning || _projectiles.empty() || !(frameTime > 0)) return;
    ProfileSample sample(kUpdateWithBatchHit);
    // Capping slows the shots down in a long frame instead of letting them leap; a cap set below
    // 0.001 is raised to that.
    const float deltaTime = clampDeltaTime ? std::min(frameTime, std::max(maxDeltaTime, kMinStepTime)) : frameTime;
    EnsureCapacity(_projectiles.size());
    _frameProjectiles.clear();
    for (size_t i = _projectiles.size(); i-- > 0;) {
        if (i >= _projectiles.size()) continue;  // a hit took away more than this entry
        Projectile* projectile = _projectiles[i].Get();
        if (!projectile || projectile->Consumed()) {
            RemoveAt(i);
            continue;
        }
        // Ageing comes first, so a shot whose life runs out bursts where it stands and is not
        // swept this frame.
        if (projectile->AgeBy(deltaTime)) {
            projectile->Explode();
            continue;
        }
        QueueOrMove(*projectile, deltaTime);
    }
    const size_t count = _frameProjectiles.size();
    if (count == 0) return;
    {
        ProfileSample wait(kWaitForSpherecasts);
        // Only the filled front part of the buffers is passed. Results lie in blocks of
        // MaxHitsPerProjectile, so the hits of command 2 begin at record 2 * MaxHitsPerProjectile.
        Physics::SphereCasts(std::span(_commands).first(count), std::span(_results).first(count * MaxHitsPerProjectile),
                             MaxHitsPerProjectile, std::max(minCommandsPerJob, 1));
    }
    ProfileSample resolve(kResolveHit);
    for (size_t command = 0; command < count; ++command) ResolveSwept(command);
}

// Settles the shot at once if it already overlaps a target or barely moves; otherwise leaves it to
// the batch, and ResolveSwept finishes its step.
void ProjectileMovementManager::QueueOrMove(Projectile& projectile, float deltaTime) {
    const Vec3 start = projectile.LastHitCheckPosition();
    const Vec3 end = projectile.PlannedEnd(deltaTime);
    if (useStartOverlapCheck) {
        Vec3 hitPoint;
        if (IProjectileHit* target = OverlapTarget(start, hitPoint)) {
            HandleProjectileHit(projectile, hitPoint, target, end);
            return;
        }
    }
    const Vec3 path = end - start;
    const float length = glm::length(path);
    // Also guards the division by the length below, which a zero path would turn into an invalid
    // direction.
    if (length <= kMinSweep) {
        projectile.MoveOrReachTarget(end);
        return;
    }
    // Commands beyond the capacity cannot happen: only entries present at the start of the step are queued.
    const size_t command = _frameProjectiles.size();
    _commands[command] = {start, hitRadius, path / length, length, hitMask, triggerInteraction};
    // NearestUsableResult reads the whole block whatever the number of hits, so no record of an
    // earlier frame may remain in it.
    for (int k = 0; k < MaxHitsPerProjectile; ++k) _results[command * MaxHitsPerProjectile + size_t(k)] = {};
    _nextPositions[command] = end;
    _frameProjectiles.push_back(&projectile);
}

void ProjectileMovementManager::ResolveSwept(size_t command) {
    // Destruction waits for the end of the frame, so a projectile used up meanwhile is still here to ask.
    Projectile& projectile = *_frameProjectiles[command];
    // Resolving an earlier command may have used this shot up, since targets run their own code in
    // OnHit.
    if (projectile.Consumed()) return;
    const Vec3 next = _nextPositions[command];
    Vec3 hitPoint;
    if (IProjectileHit* target = NearestUsableResult(command, hitPoint)) {
        HandleProjectileHit(projectile, hitPoint, target, next);
        return;
    }
    // A last check around the planned end, made only when the sweep gave no usable target.
    if (useEndOverlapCheck) {
        IProjectileHit* target;
        {
            ProfileSample overlap(kOverlapFallback);
            target = OverlapTarget(next, hitPoint);
        }
        if (target) {
            HandleProjectileHit(projectile, hitPoint, target, next);
            return;
        }
    }
    projectile.MoveOrReachTarget(next);
}

// Takes the records in any order and keeps the smallest distance that has a target: with a bare
// collider at 2 m and targets at 5 m and 3 m, the one at 3 m wins. At equal distances the earlier
// record stays.
IProjectileHit* ProjectileMovementManager::NearestUsableResult(size_t command, Vec3& hitPoint) {
    IProjectileHit* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int k = 0; k < MaxHitsPerProjectile; ++k) {
        const SphereCastHit& result = _results[command * MaxHitsPerProjectile + size_t(k)];
        // The distance is compared before the target is resolved, which spares lookups for hits
        // that could not win. An infinite or NaN distance fails the test too.
        if (!result.collider || !(result.distance < bestDistance)) continue;
        IProjectileHit* target = ResolveTarget(result.collider, nullptr);
        if (!target) continue;  // a collider without a target does not shield the ones behind it
        best = target;
        bestDistance = result.distance;
        hitPoint = result.point;
    }
    return best;
}

// Returns the first overlapping collider that has a target, in the order the query reports them,
// not the nearest.
IProjectileHit* ProjectileMovementManager::OverlapTarget(Vec3 point, Vec3& hitPoint) {
    const int count = Physics::OverlapSphere(point, hitRadius, hitMask, triggerInteraction, _overlapHits);
    for (int i = 0; i < count; ++i) {
        Collider* collider = _overlapHits[size_t(i)];
        if (!collider) continue;
        IProjectileHit* target = ResolveTarget(collider->Id(), collider);
        if (!target) continue;
        const Vec3 closest = collider->ClosestPoint(point);
        // For a point inside the collider, the closest point is the point itself. The tolerance
        // absorbs rounding, so the shot then stays exactly where it is.
        hitPoint = glm::distance(closest, point) <= kInsideTolerance ? point : closest;
        return target;
    }
    return nullptr;
}

// Finds the target by collider id, walking the parents only when the cache entry does not hold.
// The slot picks the entry and the full id is compared, so another collider that takes over the
// slot is looked up afresh.
IProjectileHit* ProjectileMovementManager::ResolveTarget(ColliderId id, Collider* collider) {
    if (!id) return nullptr;
    if (id.slot >= _hitTargetCache.size()) _hitTargetCache.resize(size_t(id.slot) + 1);
    HitTarget& entry = _hitTargetCache[id.slot];
    // A cached "no target" stands, so colliders without one are looked up once; a target that died is
    // looked up again.
    if (entry.id == id && entry.collider && (!entry.target || entry.owner)) return entry.target;
    if (!collider) collider = Physics::ColliderOf(id);
    entry.id = id;
    entry.collider = collider;
    entry.target = collider ? FindProjectileHitInParents(collider->Owner()) : nullptr;
    // The owner reference shows later whether the plain target pointer may still be used.
    entry.owner = entry.target ? dynamic_cast<Component*>(entry.target) : nullptr;
    return entry.target;
}

void ProjectileMovementManager::HandleProjectileHit(Projectile& projectile, Vec3 hitPoint, IProjectileHit* hitTarget,
                                                    Vec3 fallbackNextPosition) {
    if (projectile.Consumed()) return;
    if (!hitTarget) {
        projectile.MoveOrReachTarget(fallbackNextPosition);
        return;
    }
    // Placed before OnHit, so that the target, and any burst, sees the shot at the point of
    // contact. If the target ignores it, the move below still takes it to the planned end of the
    // frame.
    projectile.PlaceAt(hitPoint);
    if (!hitTarget->OnHit(projectile)) {
        // The rest of this frame's path behind an ignoring target is not swept again.
        projectile.MoveOrReachTarget(fallbackNextPosition);
        return;
    }
    // The target may already have called Explode itself; otherwise the shot bursts here, at the
    // hit point.
    if (!projectile.Consumed()) projectile.Explode();
}

}  // namespace lf
