/*
 * Moves, turns, animates and sounds the crowd of enemies, one step per frame. Enemies register
 * into parallel arrays and start as passengers of the normal root, which is moved as a whole. One
 * that comes near the player is promoted to a mover, which steers by itself: toward the player,
 * then away from its neighbours, which a grid finds. Removal only blanks an entry;
 * CompactIfPending closes the gaps later, so code that relies on dense indexes has to call it
 * first. Checks of figures, animation, facing and separation are spread over frames by step
 * settings.
 */
#include "level/crowd/EnemyCrowdManager.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

#include "engine/core/Profiler.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/config/Global.h"
#include "level/enemies/Enemy.h"
#include "run/fallback/FpsQualityController.h"
#include "run/flow/MainController.h"
#include "run/state/GameRunManager.h"
#include "shell/audio/SoundData.h"
#include "shell/audio/SoundManager.h"

namespace lf {
namespace {

// Larger than any index, so that std::min with the first removed index yields that index.
constexpr int32_t kNoPendingRemoval = std::numeric_limits<int32_t>::max();
constexpr int32_t kFrameOffsetRange = 9999;
constexpr size_t kMinCapacity = 8;
// Compared with squared lengths: 0.000001 stands for a length of 0.001.
constexpr float kDirectionEpsilon = 0.000001f;
constexpr float kLengthEpsilon = 0.00001f;
constexpr float kMinVelocitySquared = 0.001f;
constexpr float kMinMagnetSquared = 0.001f;
constexpr float kMinPushSquared = 0.001f;
constexpr float kMinSeparation = 0.001f;
constexpr float kMinPromoteRadius = 0.01f;
constexpr float kMinCellSize = 0.1f;
// A turn this close to the facing is taken as reached, so that a settled mover's rotation is not written.
constexpr float kFacingReached = 1.0f - 1e-7f;

const ProfileMarker& UpdateMarker() {
    static const ProfileMarker marker("EnemyCrowd.Update");
    return marker;
}
const ProfileMarker& BuildGridMarker() {
    static const ProfileMarker marker("EnemyCrowd.BuildGrid");
    return marker;
}
const ProfileMarker& SeparationMarker() {
    static const ProfileMarker marker("EnemyCrowd.Separation");
    return marker;
}

// Height is ignored, and the result stays squared so that callers can compare it with squared
// radii without a square root.
float DistanceSquaredXZ(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}

Vec3 NormalizedXZ(Vec3 v, Vec3 fallback) {
    // A vector too short to have a direction would divide by almost zero, so the caller's fallback
    // is returned.
    if (v.x * v.x + v.z * v.z <= kDirectionEpsilon) return fallback;
    return glm::normalize(Vec3(v.x, 0, v.z));
}

// The blend of two directions on the ground, `from` when they cancel out.
Vec3 Blend(Vec3 from, Vec3 to, float weight) {
    const float w = Clamp01(weight);
    const Vec3 r(from.x + (to.x - from.x) * w, 0, from.z + (to.z - from.z) * w);
    const float squared = r.x * r.x + r.z * r.z;
    // Opposite directions at weight 0.5 sum to zero and have no direction to normalize. Otherwise
    // the result has length one: (0, 0, -1) and (1, 0, 0) at 0.5 give (0.5, 0, -0.5), which
    // becomes about (0.71, 0, -0.71).
    if (squared <= kDirectionEpsilon) return from;
    const float length = std::sqrt(squared);
    return length > kLengthEpsilon ? r / length : Vec3(0.0f);
}

// The turn about y that looks along (x, 0, z) of length `length`: the look rotation of a level direction, without
// the trigonometry.
Quat YawToward(float x, float z, float length) {
    // The half-angle formulas turn the cosine straight into a quaternion. Facing +z gives cosine 1
    // and no turn; facing +x gives cosine 0 and both halves about 0.71, a quarter turn; a negative
    // x flips the sign of the sine. The clamp keeps rounding from putting a negative number under
    // a root.
    const float cosine = std::clamp(z / length, -1.0f, 1.0f);
    const float halfCos = std::sqrt((1 + cosine) * 0.5f);
    const float halfSin = std::copysign(std::sqrt((1 - cosine) * 0.5f), x);
    return Quat(halfCos, 0, halfSin, 0);  // w, x, y, z
}

// Rounds up to a power of two, at least 8: 5 gives 8, 9 gives 16, 100 gives 128. Registering
// enemies one by one therefore seldom grows the arrays.
size_t GrownCapacity(size_t count) { return std::max(kMinCapacity, std::bit_ceil(count)); }

// World placement of a transform under one of the crowd's roots, from the root's matrix taken once a step;
// any other parent is asked directly.
struct RootSpace {
    const Transform* root = nullptr;
    Mat4 toWorld{1.0f}, toLocal{1.0f};
    Quat rotation{1, 0, 0, 0}, inverseRotation{1, 0, 0, 0};

    void Take(const Transform* t) {
        root = t;
        // With no root, Holds is false for any transform, so the matrices are not used.
        if (!t) return;
        toWorld = t->LocalToWorld();
        toLocal = glm::inverse(toWorld);
        rotation = t->Rotation();
        inverseRotation = glm::inverse(rotation);
    }
    // Direct children only: a local position is relative to the immediate parent, so the root's
    // matrix alone would misplace anything deeper.
    bool Holds(const Transform& t) const { return root && t.Parent() == root; }
};

}  // namespace

// The two vectors run in parallel, and an enemy's _crowdIndex is its place in both. A null entry
// is a removed enemy waiting for compaction, and firstPendingRemoval is the lowest such place.
// `registered` counts the enemies still present, so it can be smaller than the vectors.
struct EnemyCrowdManager::Registry {
    std::vector<Enemy*> agents;
    std::vector<Transform*> transforms;
    int32_t registered = 0;
    bool hasPendingRemovals = false;
    int32_t firstPendingRemoval = kNoPendingRemoval;
};

// The registry belongs to the engine and not to the manager, so enemies can leave it when no crowd
// manager exists.
EnemyCrowdManager::Registry& EnemyCrowdManager::Agents() { return Engine::Current().Static<Registry>(); }

// --- registry ----------------------------------------------------------------------------------------------------

void EnemyCrowdManager::Register(Enemy* enemy) {
    // An index of 0 or more means the enemy is already registered; a second call changes nothing.
    if (!enemy || enemy->_crowdIndex >= 0) return;
    EnemyCrowdManager& crowd = Instance();
    // Gaps are closed first, so the new enemy's index follows directly on the last live one.
    crowd.CompactIfPending();
    Registry& registry = Agents();
    const auto index = static_cast<int32_t>(registry.agents.size());
    enemy->_crowdIndex = index;
    registry.agents.push_back(enemy);
    registry.transforms.push_back(&enemy->Tf());
    ++registry.registered;
    crowd.OnRegistered(index);
}

void EnemyCrowdManager::OnRegistered(int32_t index) {
    Registry& registry = Agents();
    // The arrays kept for each enemy must reach this index before the writes below.
    EnsureCapacity(registry.agents.size());
    const auto i = static_cast<size_t>(index);
    _enemyAnimStates[i] = EnemyAnimState::None;
    _isMover[i] = 0;
    _hasPassed[i] = 0;
    Transform& transform = *registry.transforms[i];
    if (parentEnemyToNormalRootOnRegister && normalEnemyRoot) ReparentUnder(normalEnemyRoot.Get(), transform);
    // Moving under a root that is itself going away switches the enemy off again.
    Enemy* enemy = i < registry.agents.size() ? registry.agents[i] : nullptr;
    if (!enemy) return;
    const FrameData frame = TakeFrameData();
    const Vec3 p = transform.Position();
    SetVisualFor(*enemy, p, frame, true);
    SetAnimationFor(index, p, frame, true);
}

void EnemyCrowdManager::Unregister(Enemy* enemy) {
    // The registry is reached through the current engine, so without one there is nothing to
    // update.
    if (!enemy || enemy->_crowdIndex < 0 || !Engine::HasCurrent()) return;
    Registry& registry = Agents();
    const int32_t index = enemy->_crowdIndex;
    // Set before anything else, so that a second call returns at once.
    enemy->_crowdIndex = -1;
    const auto i = static_cast<size_t>(index);
    if (i < registry.agents.size() && registry.agents[i] == enemy) {
        // The entry is blanked rather than erased: later enemies keep their indexes, and a loop
        // over the registry that causes a removal is not shifted under its feet.
        registry.agents[i] = nullptr;
        registry.transforms[i] = nullptr;
        registry.hasPendingRemovals = true;
        registry.firstPendingRemoval = std::min(registry.firstPendingRemoval, index);
    }
    --registry.registered;
    if (EnemyCrowdManager* crowd = Current(); crowd && i < crowd->_enemyAnimStates.size())
        crowd->_enemyAnimStates[i] = EnemyAnimState::None;
}

int32_t EnemyCrowdManager::ActiveEnemyCount() { return Engine::HasCurrent() ? Agents().registered : 0; }

const std::vector<Transform*>& EnemyCrowdManager::ActiveEnemyTransforms() {
    static const std::vector<Transform*> none;
    // The list can contain null entries until the next compaction, so readers have to skip them.
    return Engine::HasCurrent() ? Agents().transforms : none;
}

void EnemyCrowdManager::CompactIfPending() {
    Registry& registry = Agents();
    if (!registry.hasPendingRemovals) return;
    const size_t count = registry.agents.size();
    EnsureCapacity(count);
    // Entries before the first gap are already in place. With A, B, null, D, null, F the copy
    // starts at 2: D moves to 2, F to 3, and the length becomes 4.
    size_t write = std::min(static_cast<size_t>(registry.firstPendingRemoval), count);
    for (size_t read = write; read < count; ++read) {
        Enemy* enemy = registry.agents[read];
        if (!enemy) continue;
        if (write != read) {
            registry.agents[write] = enemy;
            registry.transforms[write] = registry.transforms[read];
            enemy->_crowdIndex = static_cast<int32_t>(write);
            // The lasting state of an enemy moves along with it. Positions and pushes stay behind,
            // because each separation pass writes them anew before they are read.
            _isMover[write] = _isMover[read];
            _hasPassed[write] = _hasPassed[read];
            _enemyAnimStates[write] = _enemyAnimStates[read];
        }
        ++write;
    }
    registry.agents.resize(write);
    registry.transforms.resize(write);
    // The freed tail, places 4 and 5 in the example above, goes back to its defaults.
    for (size_t i = write; i < count; ++i) {
        _isMover[i] = 0;
        _hasPassed[i] = 0;
        _enemyAnimStates[i] = EnemyAnimState::None;
    }
    // The mover lists are filtered after the indexes have been rewritten, because the flag is
    // looked up through the new _crowdIndex. Enemies that left have -1 and drop out; the order of
    // the rest is kept.
    size_t kept = 0;
    for (size_t k = 0; k < _moverEnemies.size(); ++k) {
        Enemy* enemy = _moverEnemies[k];
        if (enemy->_crowdIndex < 0 || !_isMover[static_cast<size_t>(enemy->_crowdIndex)]) continue;
        _moverEnemies[kept] = enemy;
        _moverTransforms[kept++] = _moverTransforms[k];
    }
    _moverEnemies.resize(kept);
    _moverTransforms.resize(kept);
    registry.hasPendingRemovals = false;
    registry.firstPendingRemoval = kNoPendingRemoval;
}

void EnemyCrowdManager::EnsureCapacity(size_t count) {
    if (_isMover.size() >= count) return;
    const size_t capacity = GrownCapacity(count);
    // Flags and animation states keep their values when the arrays grow. The arrays below hold
    // results of one separation pass and are simply reset, along with the count of valid mover
    // indexes.
    _isMover.resize(capacity, 0);
    _hasPassed.resize(capacity, 0);
    _enemyAnimStates.resize(capacity, EnemyAnimState::None);
    _positions.assign(capacity, Vec3(0.0f));
    _pushes.assign(capacity, Vec3(0.0f));
    _gridMoverIndices.assign(capacity, 0);
    _gridMoverCount = 0;
}

// Gives -1 both for null and for an enemy that is not registered.
int32_t EnemyCrowdManager::IndexOf(const Enemy* enemy) { return enemy ? enemy->_crowdIndex : -1; }

bool EnemyCrowdManager::IsMover(const Enemy* enemy) const {
    return enemy && enemy->_crowdIndex >= 0 && static_cast<size_t>(enemy->_crowdIndex) < _isMover.size() &&
           _isMover[static_cast<size_t>(enemy->_crowdIndex)];
}

bool EnemyCrowdManager::HasPassed(const Enemy* enemy) const {
    return enemy && enemy->_crowdIndex >= 0 && static_cast<size_t>(enemy->_crowdIndex) < _hasPassed.size() &&
           _hasPassed[static_cast<size_t>(enemy->_crowdIndex)];
}

// --- life --------------------------------------------------------------------------------------------------------

void EnemyCrowdManager::Awake() {
    // Added to the frame number in Step, so the frames on which the periodic work falls vary with
    // this draw.
    _frameOffset = Random::World().Range(0, kFrameOffsetRange);
    // Step moves the normal root along the track; the poses kept here are what ResetGroupRoots
    // puts back.
    if (normalEnemyRoot) {
        _normalRootPosition = normalEnemyRoot->LocalPosition();
        _normalRootRotation = normalEnemyRoot->LocalRotation();
        _normalRootScale = normalEnemyRoot->LocalScale();
    }
    if (moverEnemyRoot) {
        _moverRootPosition = moverEnemyRoot->LocalPosition();
        _moverRootRotation = moverEnemyRoot->LocalRotation();
        _moverRootScale = moverEnemyRoot->LocalScale();
    }
    _hasCachedRootPoses = true;
    GameRunManager::OnPlay().Connect(this, &EnemyCrowdManager::OnPlay);
    GameRunManager::OnPause().Connect(this, &EnemyCrowdManager::OnPause);
    GameRunManager::OnStop().Connect(this, &EnemyCrowdManager::OnStop);
    _subscribed = true;
}

void EnemyCrowdManager::OnDestroy() {
    if (_subscribed) {
        GameRunManager::OnPlay().Disconnect(this, &EnemyCrowdManager::OnPlay);
        GameRunManager::OnPause().Disconnect(this, &EnemyCrowdManager::OnPause);
        GameRunManager::OnStop().Disconnect(this, &EnemyCrowdManager::OnStop);
        _subscribed = false;
    }
    // The sound coroutine notices the changed generation when it next resumes, and ends.
    StopSounds();
    _grid.Clear();
    std::fill(_enemyAnimStates.begin(), _enemyAnimStates.end(), EnemyAnimState::None);
}

void EnemyCrowdManager::InitGame(Transform* mainPlayer) {
    _levelReadyForSounds = false;
    StopSounds();
    // Must precede the clearing of the mover lists and flags below, since compaction reads and
    // moves them.
    CompactIfPending();
    player = mainPlayer;
    // The roots return to their starting poses before enemies go back under the normal root; those
    // already under it move with it.
    if (resetRootsOnInit) ResetGroupRoots();
    _moverEnemies.clear();
    _moverTransforms.clear();
    std::fill(_isMover.begin(), _isMover.end(), 0);
    std::fill(_hasPassed.begin(), _hasPassed.end(), 0);
    Registry& registry = Agents();
    const FrameData frame = TakeFrameData();
    for (size_t i = 0; i < registry.agents.size(); ++i) {
        Enemy* enemy = registry.agents[i];
        if (!enemy || !normalEnemyRoot) continue;
        ReparentUnder(normalEnemyRoot.Get(), *registry.transforms[i]);
        SetVisualFor(*enemy, registry.transforms[i]->Position(), frame, true);
    }
    // The forced idle overwrites whatever state the last run left, including for enemies that the
    // loop above skipped.
    for (size_t i = 0; i < registry.agents.size(); ++i)
        if (registry.agents[i]) SetAnimState(static_cast<int32_t>(i), EnemyAnimState::Idle, true);
    // The setting is in tenths: 35 gives a speed of 3.5.
    moveSpeed = static_cast<float>(Global::MoverSpeed()) / 10.0f;
}

void EnemyCrowdManager::ResetGroupRoots() {
    // Before Awake has stored the poses, a reset would write default values into the roots.
    if (!_hasCachedRootPoses) return;
    if (Transform* root = normalEnemyRoot.Get())
        root->SetLocalPose(_normalRootPosition, _normalRootRotation, _normalRootScale);
    if (Transform* root = moverEnemyRoot.Get())
        root->SetLocalPose(_moverRootPosition, _moverRootRotation, _moverRootScale);
}

void EnemyCrowdManager::RefreshVisual(Enemy* enemy) {
    if (!enemy || enemy->IsDead()) return;
    EnemyCrowdManager& crowd = Instance();
    const FrameData frame = crowd.TakeFrameData();
    const Vec3 p = enemy->Tf().Position();
    crowd.SetVisualFor(*enemy, p, frame, true);
    // An enemy outside the registry gets its figure refreshed but no animation, because the state
    // is kept by index.
    if (enemy->_crowdIndex >= 0 && static_cast<size_t>(enemy->_crowdIndex) < crowd._enemyAnimStates.size()) {
        crowd._enemyAnimStates[static_cast<size_t>(enemy->_crowdIndex)] = EnemyAnimState::None;
        crowd.SetAnimationFor(enemy->_crowdIndex, p, frame, true);
    }
}

void EnemyCrowdManager::RefreshAllEnemyVisuals() {
    Registry& registry = Agents();
    const FrameData frame = TakeFrameData();
    for (size_t i = 0; i < registry.agents.size(); ++i)
        if (Enemy* enemy = registry.agents[i]) SetVisualFor(*enemy, registry.transforms[i]->Position(), frame, true);
}

void EnemyCrowdManager::ReparentUnder(Transform* root, Transform& transform) {
    // An unchanged parent is not written again.
    if (root && transform.Parent() != root) transform.SetParent(root, true);
}

// --- run state ---------------------------------------------------------------------------------------------------

void EnemyCrowdManager::OnPlay() {
    // Set before the loop, because SetAnimationFor chooses idle for as long as the crowd is not
    // running.
    _isRunning = true;
    Registry& registry = Agents();
    const FrameData frame = TakeFrameData();
    for (size_t i = 0; i < registry.agents.size(); ++i) {
        Enemy* enemy = registry.agents[i];
        if (enemy && !enemy->IsDead())
            SetAnimationFor(static_cast<int32_t>(i), registry.transforms[i]->Position(), frame, true);
    }
}

void EnemyCrowdManager::OnPause() {
    _isRunning = false;
    Registry& registry = Agents();
    for (size_t i = 0; i < registry.agents.size(); ++i) {
        Enemy* enemy = registry.agents[i];
        // Not forced, so an enemy that is already idle does not start its animation again.
        if (enemy && !enemy->IsDead()) SetAnimState(static_cast<int32_t>(i), EnemyAnimState::Idle, false);
    }
}

void EnemyCrowdManager::OnStop() {
    _levelReadyForSounds = false;
    StopSounds();
    OnPause();
}

// --- the step ----------------------------------------------------------------------------------------------------

FrameData EnemyCrowdManager::TakeFrameData() const {
    FrameData frame;
    frame.BaseDirection = NormalizedXZ(worldForwardDir, Vec3(0, 0, -1));
    // The reverse of the crowd's heading, so it points from the player to the oncoming enemies.
    // SetVisualFor measures along it.
    frame.EnemyFrontDirection = NormalizedXZ(-frame.BaseDirection, Vec3(0, 0, 1));
    if (const Transform* target = player.Get()) {
        frame.HasPlayer = true;
        frame.PlayerPosition = target->Position();
    }
    // The lower bound keeps SeparationPush from dividing by a zero range.
    frame.SeparationDistance = std::max(separationDistance, kMinSeparation);
    frame.SeparationDistanceSquared = frame.SeparationDistance * frame.SeparationDistance;
    frame.MagnetRadiusSquared = magnetRadius * magnetRadius;
    const float promote = std::max(promoteToMoverRadius, kMinPromoteRadius);
    frame.PromoteRadiusSquared = promote * promote;
    // A cell is at least as wide as the separation distance, so anyone within range lies in the 3
    // by 3 block around an enemy's cell. A cell size of 1 with a distance of 1.5 is raised to 1.5.
    frame.GridCellSize = std::max({gridCellSize, kMinCellSize, frame.SeparationDistance});
    frame.MaxNeighbours = std::max(maxSeparationNeighboursPerEnemy, 1);
    frame.MaxCandidates = std::max(maxSeparationCandidatesPerEnemy, 1);
    return frame;
}

void EnemyCrowdManager::LateUpdate() { Step(Time::DeltaTime()); }

void EnemyCrowdManager::Step(float dt) {
    ProfileSample sample(UpdateMarker());
    // Runs before the pause test, so gaps are closed while the crowd stands still too.
    CompactIfPending();
    if (!_isRunning) return;
    // In endless mode the speed follows the track and replaces the value set by InitGame.
    if (std::optional<float> endless = MainController::CurrentEndlessMoveSpeed()) moveSpeed = *endless;
    Registry& registry = Agents();
    if (registry.registered <= 0 || dt <= 0) return;

    const FrameData frame = TakeFrameData();
    // Switching enemies off can blank registry entries, hence the second compaction before the
    // count is taken.
    CleanUpBehindPlayer(frame);
    CompactIfPending();
    const size_t n = registry.agents.size();
    if (n == 0) return;
    EnsureCapacity(n);

    const Vec3 base = frame.BaseDirection * moveSpeed;
    // One translation carries the enemies under the normal root; the loop below writes no position
    // for those that are not movers.
    if (Transform* root = normalEnemyRoot.Get()) root->Translate(base * dt);

    const int64_t frameIndex = Time::FrameCount() + _frameOffset;
    const bool separationFrame = separationWeight > 0 && separationDistance > kMinSeparation &&
                                 frameIndex % std::max(separationFrameStep, 1) == 0;
    // The pushes are worked out from the positions at the start of the step, before any mover has
    // moved, so they do not depend on the order of the loop.
    if (separationFrame) {
        BuildGrid(n);
        ComputePushes(frame);
    }
    // A step below 2 means each frame; that test comes first and so also keeps zero out of the
    // modulo.
    const bool facingFrame = facingFrameStep < 2 || frameIndex % facingFrameStep == 0;
    const int64_t animationStep = std::max(animationFrameStep, 1);
    const int64_t visualStep = std::max(fakeVisualFrameStep, 1);
    // Spreads the checks over frames by index. With a step of 4 and frame index 10 the slot is 2,
    // so enemies 2, 6, 10 and so on have their turn, and each enemy gets one turn in 4 frames.
    const int64_t animationSlot = frameIndex % animationStep;
    const int64_t visualSlot = frameIndex % visualStep;
    // The exponential form makes smoothing independent of the frame rate: a rate of 5 over 0.1 s
    // covers about 39% of the gap, and two steps of 0.05 s cover the same share.
    const float turnT = Clamp01(1 - std::exp(-turnLerp * dt));
    const float facingT = 1 - std::exp(-facingLerp * dt);

    const bool noOutline = FpsQualityController::UseNoOutlineThisLevel();
    RootSpace normalSpace, moverSpace;
    // Taken after the translation above, so positions read through this matrix include the step
    // just made.
    normalSpace.Take(normalEnemyRoot.Get());
    moverSpace.Take(moverEnemyRoot.Get());
    const auto worldOf = [&](const Transform& t) {
        if (moverSpace.Holds(t)) return Vec3(moverSpace.toWorld * Vec4(t.LocalPosition(), 1));
        if (normalSpace.Holds(t)) return Vec3(normalSpace.toWorld * Vec4(t.LocalPosition(), 1));
        return t.Position();
    };

    for (size_t i = 0; i < n; ++i) {
        Enemy* enemy = registry.agents[i];
        Transform* transform = registry.transforms[i];
        // A dying enemy leaves the registry in the same call that marks it dead, so every entry here lives.
        if (!enemy || !transform) continue;
        const auto index = static_cast<int32_t>(i);
        // Read before a promotion can set the flag: _positions and _pushes hold values of this
        // step only for movers that were in the grid pass.
        const bool cached = separationFrame && _isMover[i];
        const Vec3 p = cached ? _positions[i] : worldOf(*transform);

        if (static_cast<int64_t>(i) % visualStep == visualSlot) {
            enemy->RefreshOutlineQuality(noOutline);
            SetVisualFor(*enemy, p, frame, false);
        }
        if (!_isMover[i]) {
            // An enemy within the radius is promoted and then goes on through the mover's part of
            // the loop in the same step. The others just record the shared velocity, walk, and
            // leave the iteration.
            if (frame.HasPlayer && DistanceSquaredXZ(frame.PlayerPosition, p) <= frame.PromoteRadiusSquared) {
                Promote(index, frame);
            } else {
                if (enemy->velocity != base) enemy->velocity = base;
                if (static_cast<int64_t>(i) % animationStep == animationSlot)
                    SetAnimState(index, EnemyAnimState::Walk, false);
                continue;
            }
        }

        // The pull toward the player comes first and the separation is blended over it, so the
        // push away from neighbours has the last word.
        Vec3 d = Magnet(index, p, frame.BaseDirection, frame);
        // A mover promoted in this step was not in the grid's pass; it looks for its neighbours itself.
        if (separationFrame) d = SeparationBlend(cached ? _pushes[i] : SeparationPush(index, p, frame), d);

        const Vec3 current = enemy->velocity;
        // A mover that hardly moves starts from the crowd's velocity, so that it does not have to
        // speed up from rest.
        const Vec3 s = glm::dot(current, current) > kMinVelocitySquared ? current : base;
        // Closes the share turnT of the gap to the wanted velocity. From 0 toward 0.6 at speed 5
        // with turnT 0.4, x becomes 0.4 * 3 = 1.2.
        const Vec3 v(s.x + turnT * (d.x * moveSpeed - s.x), 0, s.z + turnT * (d.z * moveSpeed - s.z));
        enemy->velocity = v;

        // clampX holds the lowest and highest x. Only the position is limited, and the height
        // stays as it was.
        const Vec3 next(std::clamp(p.x + dt * v.x, clampX.x, clampX.y), p.y, p.z + dt * v.z);
        // The new position is in world space, so under the mover root it goes back through the
        // inverse matrix.
        if (moverSpace.Holds(*transform))
            transform->SetLocalPosition(Vec3(moverSpace.toLocal * Vec4(next, 1)));
        else
            transform->SetPosition(next);
        if (facingFrame) {
            const bool underRoot = moverSpace.Holds(*transform);
            Face(*transform, v, facingT, moverSpace.rotation, moverSpace.inverseRotation, underRoot);
        }
        if (static_cast<int64_t>(i) % animationStep == animationSlot) SetAnimationFor(index, next, frame, false);
    }
}

void EnemyCrowdManager::BuildGrid(size_t count) {
    ProfileSample sample(BuildGridMarker());
    Registry& registry = Agents();
    const FrameData frame = TakeFrameData();
    RootSpace moverSpace;
    moverSpace.Take(moverEnemyRoot.Get());
    _gridMoverCount = 0;
    for (size_t i = 0; i < count; ++i) {
        Enemy* enemy = registry.agents[i];
        const Transform* transform = registry.transforms[i];
        // Only live movers enter the grid, so enemies riding the normal root push nobody away.
        if (!_isMover[i] || !enemy || !transform || enemy->IsDead()) continue;
        _positions[i] = moverSpace.Holds(*transform) ? Vec3(moverSpace.toWorld * Vec4(transform->LocalPosition(), 1))
                                                     : transform->Position();
        // A dense list of the movers' indexes, which spares ComputePushes a walk over the whole
        // crowd.
        _gridMoverIndices[static_cast<size_t>(_gridMoverCount++)] = static_cast<int32_t>(i);
    }
    _grid.Clear();
    for (int32_t k = 0; k < _gridMoverCount; ++k) {
        const int32_t index = _gridMoverIndices[static_cast<size_t>(k)];
        const Vec3 p = _positions[static_cast<size_t>(index)];
        _grid.Add(index, p.x, p.z, frame.GridCellSize);
    }
}

void EnemyCrowdManager::Promote(int32_t index, const FrameData& frame) {
    Registry& registry = Agents();
    const auto i = static_cast<size_t>(index);
    // A second promotion would enter the enemy twice in the mover lists.
    if (index < 0 || i >= registry.agents.size() || _isMover[i]) return;
    Enemy* enemy = registry.agents[i];
    Transform* transform = registry.transforms[i];
    if (!enemy || !transform) return;
    if (moverEnemyRoot) ReparentUnder(moverEnemyRoot.Get(), *transform);
    _isMover[i] = 1;
    _hasPassed[i] = 0;
    // The two mover lists grow together, as CompactIfPending and CleanUpBehindPlayer read them by
    // one index.
    _moverEnemies.push_back(enemy);
    _moverTransforms.push_back(transform);
    SetVisualFor(*enemy, transform->Position(), frame, true);
}

Vec3 EnemyCrowdManager::Magnet(int32_t index, Vec3 p, Vec3 d, const FrameData& frame) {
    if (!frame.HasPlayer) return d;
    const auto i = static_cast<size_t>(index);
    // The flag stays set in later steps, so a mover that fell behind does not turn back even if
    // the player comes near again. With the player at z 10 and a margin of 2, it is set below z 8.
    if (stopChasingAfterPassing && p.z < frame.PlayerPosition.z - passMargin) _hasPassed[i] = 1;
    if (_hasPassed[i]) return d;
    const Vec3 o(frame.PlayerPosition.x - p.x, 0, frame.PlayerPosition.z - p.z);
    const float squared = o.x * o.x + o.z * o.z;
    // The lower bound avoids dividing by almost zero when the mover stands on the player; beyond
    // the magnet radius the heading is unchanged.
    if (squared > kMinMagnetSquared && squared <= frame.MagnetRadiusSquared)
        d = Blend(d, o / std::sqrt(squared), magnetWeight);
    return d;
}

Vec3 EnemyCrowdManager::SeparationPush(int32_t index, Vec3 p, const FrameData& frame) const {
    const int32_t cx = CellCoordinate(p.x, frame.GridCellSize);
    const int32_t cz = CellCoordinate(p.z, frame.GridCellSize);
    std::array<SeparationCell*, 9> looked{};
    const std::array<SeparationCell*, 9>* block = nullptr;
    // A mover from the grid pass finds its own cell, which leads to the block around it. One
    // promoted in this step may stand where no cell exists, so the nine cells are then looked up
    // singly.
    if (SeparationCell* own = _grid.Find(CellKey(cx, cz))) {
        block = &_grid.NeighboursOf(*own, cx, cz);
    } else {
        int k = 0;
        // The neighbour coordinates are added as unsigned numbers, because signed overflow at the
        // edge of the range would be undefined.
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx)
                looked[static_cast<size_t>(k++)] =
                    _grid.Find(CellKey(static_cast<int32_t>(static_cast<uint32_t>(cx) + static_cast<uint32_t>(dx)),
                                       static_cast<int32_t>(static_cast<uint32_t>(cz) + static_cast<uint32_t>(dz))));
        block = &looked;
    }

    Vec3 push(0.0f);
    int32_t candidates = 0, neighbours = 0;
    const float range = frame.SeparationDistance;
    for (const SeparationCell* cell : *block) {
        if (!cell) continue;
        // The distance from the point to the box around the cell's members, zero on an axis where
        // the point lies inside. With a box from x 2 to 3 and p.x at 1, ex is 1. A box out of
        // range is skipped without looking at its members.
        const float ex = std::max({cell->MinX - p.x, p.x - cell->MaxX, 0.0f});
        const float ez = std::max({cell->MinZ - p.z, p.z - cell->MaxZ, 0.0f});
        if (ex * ex + ez * ez > frame.SeparationDistanceSquared) continue;
        const size_t members = cell->Indices.size();
        for (size_t m = 0; m < members; ++m) {
            if (cell->Indices[m] == index) continue;
            // Caps the work in a dense crowd: the push gathered so far is returned, even if some
            // neighbours were not examined.
            if (candidates >= frame.MaxCandidates) return push;
            ++candidates;
            const Vec2 q = cell->Points[m];
            // Points are flat, so the second component, y, holds the world z.
            const float dx = p.x - q.x, dz = p.z - q.y;
            const float t = dx * dx + dz * dz;
            // Two enemies on the same spot have no direction to part in, so such a pair adds
            // nothing.
            if (t <= kDirectionEpsilon || t >= frame.SeparationDistanceSquared) continue;
            const float distance = std::sqrt(t);
            // The first factor makes the offset a unit vector, the second fades it with distance.
            // At 0.5 apart with a range of 2 the scale is 2 * 0.75 = 1.5, so the push is 0.75
            // long, that is 1 - 0.5 / 2.
            const float scale = (1 / distance) * (1 - distance / range);
            push.x += dx * scale;
            push.z += dz * scale;
            if (++neighbours >= frame.MaxNeighbours) return push;
        }
    }
    return push;
}

void EnemyCrowdManager::ComputePushes(const FrameData& frame) {
    ProfileSample sample(SeparationMarker());
    for (int32_t k = 0; k < _gridMoverCount; ++k) {
        const auto index = static_cast<size_t>(_gridMoverIndices[static_cast<size_t>(k)]);
        _pushes[index] = SeparationPush(static_cast<int32_t>(index), _positions[index], frame);
    }
}

Vec3 EnemyCrowdManager::SeparationBlend(Vec3 push, Vec3 d) const {
    const float squared = push.x * push.x + push.z * push.z;
    // A faint push is ignored. Above that bound only its direction counts; how strongly it bends
    // the path is set by separationWeight.
    if (squared <= kMinPushSquared) return d;
    return Blend(d, push / std::sqrt(squared), separationWeight);
}

void EnemyCrowdManager::Face(Transform& transform, Vec3 velocity, float t, const Quat& rootRotation,
                             const Quat& inverseRootRotation, bool underRoot) {
    const float speedSquared = velocity.x * velocity.x + velocity.z * velocity.z;
    // A mover that hardly moves has no reliable heading and keeps its facing.
    if (speedSquared <= kMinVelocitySquared) return;
    const Quat target = YawToward(velocity.x, velocity.z, std::sqrt(speedSquared));
    const Quat current = underRoot ? rootRotation * transform.LocalRotation() : transform.Rotation();
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    if (std::abs(glm::dot(current, target)) >= kFacingReached) return;
    const Quat next = Slerp(current, target, t);
    if (underRoot)
        transform.SetLocalRotation(glm::normalize(inverseRootRotation * next));
    else
        transform.SetRotation(next);
}

void EnemyCrowdManager::CleanUpBehindPlayer(const FrameData& frame) {
    if (!destroyWhenFarBehindPlayer || !frame.HasPlayer) return;
    // With the player at z 50 and a distance of 20, movers below z 30 are switched off.
    const float line = frame.PlayerPosition.z - destroyDistanceBehindPlayer;
    RootSpace moverSpace;
    moverSpace.Take(moverEnemyRoot.Get());
    // k is unsigned, so it is tested before it is decremented and the loop ends cleanly at zero,
    // also for an empty list.
    for (size_t k = _moverEnemies.size(); k-- > 0;) {
        Enemy* enemy = _moverEnemies[k];
        const int32_t index = enemy->_crowdIndex;
        // Entries whose enemy has left since the last compaction are still in the list and are
        // passed over.
        if (index < 0 || !_isMover[static_cast<size_t>(index)]) continue;
        const Transform& transform = *_moverTransforms[k];
        const float z = moverSpace.Holds(transform) ? (moverSpace.toWorld * Vec4(transform.LocalPosition(), 1)).z
                                                    : transform.Position().z;
        if (z < line) enemy->Owner().SetActive(false);
    }
}

// --- figures and animation ---------------------------------------------------------------------------------------

void EnemyCrowdManager::SetVisualFor(Enemy& enemy, Vec3 p, const FrameData& frame, bool force) {
    if (enemy.IsDead()) return;
    // Level 0 stays when far figures are turned off or there is no player to measure from.
    int level = 0;
    if (useFakeVisualForFarEnemies && frame.HasPlayer) {
        const Vec3 offset = p - frame.PlayerPosition;
        const float ahead = offset.x * frame.EnemyFrontDirection.x + offset.z * frame.EnemyFrontDirection.z;
        // The larger of the two distances is used, so level 2 cannot begin nearer than level 1.
        // With starts at 30 and 50, an enemy 40 ahead gets level 1 and one 60 ahead gets level 2.
        if (ahead >= std::max(fakeVisualStartDistanceZ, fakeVisual2StartDistanceZ))
            level = 2;
        else if (ahead >= fakeVisualStartDistanceZ)
            level = 1;
    }
    enemy.SetFakeVisualLevel(level, force);
}

void EnemyCrowdManager::SetAnimationFor(int32_t index, Vec3 p, const FrameData& frame, bool force) {
    Registry& registry = Agents();
    Enemy* enemy = registry.agents[static_cast<size_t>(index)];
    if (!enemy || enemy->IsDead()) return;
    // Idle holds while the crowd is not running or has no player; otherwise enemies run inside the
    // magnet radius and walk outside it.
    EnemyAnimState state = EnemyAnimState::Idle;
    if (_isRunning && frame.HasPlayer)
        state = DistanceSquaredXZ(frame.PlayerPosition, p) <= frame.MagnetRadiusSquared ? EnemyAnimState::Run
                                                                                        : EnemyAnimState::Walk;
    SetAnimState(index, state, force);
}

void EnemyCrowdManager::SetAnimState(int32_t index, EnemyAnimState state, bool force) {
    const auto i = static_cast<size_t>(index);
    // An unchanged state is not played again, so a looping animation is not restarted by the
    // periodic checks; `force` gets past this.
    if (!force && _enemyAnimStates[i] == state) return;
    _enemyAnimStates[i] = state;
    Enemy* enemy = Agents().agents[i];
    if (!enemy) return;
    switch (state) {
        case EnemyAnimState::Run:
            enemy->PlayRunAnimation(force);
            break;
        case EnemyAnimState::Walk:
            enemy->PlayWalkAnimation(force);
            break;
        // Idle and None both end here.
        default:
            enemy->PlayIdleAnimation(force);
            break;
    }
}

// --- ambient sounds ----------------------------------------------------------------------------------------------

void EnemyCrowdManager::OnLevelSpawned() {
    // Set before the early returns, so that a sequence already running sees the level as ready.
    _levelReadyForSounds = true;
    if (_soundSequenceRunning) return;
    const SoundData* sounds = SoundData::Default();
    // The sequence picks clips modulo their number, so it must not start without at least one.
    if (!sounds || std::none_of(sounds->enemySounds.begin(), sounds->enemySounds.end(),
                                [](const SoundTime& entry) { return entry.sound != nullptr; }))
        return;
    EnemySoundSequence(_soundGeneration).Forget();
}

void EnemyCrowdManager::StopSounds() {
    // A running sequence compares this number with the one it was started with and ends on a
    // mismatch. The flag is cleared here because that exit leaves it alone: by then it may belong
    // to a newer sequence.
    ++_soundGeneration;
    _soundSequenceRunning = false;
}

bool EnemyCrowdManager::SoundMayPlay() const {
    const GameRunManager* run = GameRunManager::Current();
    // A popup silences the crowd only once the game has started; before that the popup state does
    // not matter.
    return _levelReadyForSounds && run && ActiveEnemyCount() > kAmbientSoundCrowd &&
           (!run->IsStartGame() || !run->PopupPaused());
}

Task<> EnemyCrowdManager::EnemySoundSequence(uint32_t generation) {
    _soundSequenceRunning = true;
    // The clips are collected once, so the order and number stay fixed while the sequence runs.
    std::vector<AudioClipPtr> clips;
    for (const SoundTime& entry : SoundData::Default()->enemySounds)
        if (entry.sound) clips.push_back(entry.sound);
    size_t next = 0;
    bool checkReady = true;
    while (true) {
        if (!IsAlive() || generation != _soundGeneration) co_return;
        // Readiness ends the sequence only at its start and on the frame after a clip was played.
        // In between, SoundMayPlay keeps it silent while the level is not ready, and it goes on
        // waiting.
        if (checkReady && !_levelReadyForSounds) {
            _soundSequenceRunning = false;
            co_return;
        }
        checkReady = false;
        // Unscaled time keeps the gaps the same length when the game's time scale changes.
        const double now = Time::UnscaledTime();
        if (SoundMayPlay() && now >= _nextEnemySoundTime) {
            const AudioClipPtr& clip = clips[next];
            SoundManager::Instance().PlayOneShot(clip, 1);
            // The next sound waits for this clip to end plus the gap: a 2 s clip started at 10
            // holds the next one back until 12 plus kAmbientSoundGap. The clips take turns, so
            // with three the order is 0, 1, 2, 0.
            _nextEnemySoundTime = now + clip->LengthSeconds() + kAmbientSoundGap;
            next = (next + 1) % clips.size();
            checkReady = true;
        }
        co_await NextFrame();
    }
}

}  // namespace lf
