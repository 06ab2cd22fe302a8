#pragma once
// Moves every live enemy once a frame, after the other components' updates. Far enemies hang under one root
// that carries them toward the squad as a block; an enemy that comes near the player is promoted to a mover
// under a second root and steered one by one: drawn to the player, pushed apart from its neighbours, turned
// smoothly and kept inside the lane band, until it is far behind and goes back to its pool. The crowd also
// picks each enemy's figure by its distance, staggers animation and figure checks over the frames, idles while
// the run is paused and plays ambient enemy sounds while a big crowd is on the track.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "foundation/singletons/MonoSingleton.h"
#include "level/crowd/SeparationGrid.h"

namespace lf {

class Enemy;

enum class EnemyAnimState : uint8_t { None = 0, Idle = 1, Walk = 2, Run = 3 };

// What one crowd step or single-enemy refresh reads, taken once at its start.
struct FrameData {
    bool HasPlayer = false;
    Vec3 PlayerPosition{0.0f};
    Vec3 BaseDirection{0, 0, -1};       // where the crowd walks
    Vec3 EnemyFrontDirection{0, 0, 1};  // along which the distance ahead of the player is measured
    float MagnetRadiusSquared = 0;
    float PromoteRadiusSquared = 0;
    float GridCellSize = 1;
    float SeparationDistance = 0;
    float SeparationDistanceSquared = 0;
    int32_t MaxNeighbours = 1;
    int32_t MaxCandidates = 1;
};

class EnemyCrowdManager : public MonoSingleton<EnemyCrowdManager> {
public:
    static constexpr int32_t kAmbientSoundCrowd = 20;  // more than this many enemies make ambient sounds
    static constexpr float kAmbientSoundGap = 10;      // seconds after a sound ends

    Ref<Transform> player;
    Ref<Transform> normalEnemyRoot;
    Ref<Transform> moverEnemyRoot;

    bool parentEnemyToNormalRootOnRegister = true;
    bool resetRootsOnInit = true;
    bool rotateNormalRootToMoveDirection = true;

    Vec3 worldForwardDir{0, 0, -1};
    float moveSpeed = 3;    // m/s; replaced at each level start
    float turnLerp = 8;     // per second
    float facingLerp = 12;  // per second

    float promoteToMoverRadius = 8;  // m

    bool useFakeVisualForFarEnemies = true;
    float fakeVisualStartDistanceZ = 25;   // m ahead of the player
    float fakeVisual2StartDistanceZ = 35;  // m
    int32_t fakeVisualFrameStep = 4;

    float magnetRadius = 8;  // m
    float magnetWeight = 0.5f;
    bool stopChasingAfterPassing = true;
    float passMargin = 0.5f;  // m

    float separationDistance = 0.6f;  // m
    int32_t separationFrameStep = 2;
    float separationWeight = 0.35f;
    float gridCellSize = 1;  // m
    int32_t maxSeparationNeighboursPerEnemy = 8;
    int32_t maxSeparationCandidatesPerEnemy = 64;

    int32_t animationFrameStep = 6;
    int32_t facingFrameStep = 1;

    Vec2 clampX{-4, 4};  // the band of x that movers stay in

    bool destroyWhenFarBehindPlayer = true;
    float destroyDistanceBehindPlayer = 40;  // m

    // The registry, shared by every enemy of the world.
    static void Register(Enemy* enemy);
    static void Unregister(Enemy* enemy);
    // For an enemy just armed: its animation state forgotten, its figure and animation set for where it is.
    static void RefreshVisual(Enemy* enemy);
    static int32_t ActiveEnemyCount();
    // Where the registered enemies stand, for read-outs; an entry is empty for one that left since the registry
    // was last compacted.
    static const std::vector<Transform*>& ActiveEnemyTransforms();

    // At every level start, with the squad root.
    void InitGame(Transform* mainPlayer);
    void ResetGroupRoots();
    // The level is built: ambient sounds may play.
    void OnLevelSpawned();
    void RefreshAllEnemyVisuals();

    // One crowd step of `dt` seconds of game time; the manager runs it after the other components' updates.
    void Step(float dt);

    bool IsRunning() const { return _isRunning; }
    int32_t MoverCount() const { return static_cast<int32_t>(_moverEnemies.size()); }
    bool IsMover(const Enemy* enemy) const;
    // The enemy's place in the registry; -1 while it is not registered.
    static int32_t IndexOf(const Enemy* enemy);
    bool HasPassed(const Enemy* enemy) const;
    int32_t FrameOffset() const { return _frameOffset; }
    void SetFrameOffset(int32_t offset) { _frameOffset = offset; }
    const SeparationGrid& Grid() const { return _grid; }
    FrameData TakeFrameData() const;

    // The push of separation for a mover at `p` among the cached movers; exposed for the crowd's tests.
    Vec3 SeparationPush(int32_t index, Vec3 p, const FrameData& frame) const;

private:
    struct Registry;
    static Registry& Agents();

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void OnPlay();
    void OnPause();
    void OnStop();

    void CompactIfPending();
    void EnsureCapacity(size_t count);
    void CleanUpBehindPlayer(const FrameData& frame);
    void BuildGrid(size_t count);
    // The separation pushes of every mover in the grid, by index.
    void ComputePushes(const FrameData& frame);
    void Promote(int32_t index, const FrameData& frame);
    Vec3 Magnet(int32_t index, Vec3 p, Vec3 d, const FrameData& frame);
    Vec3 SeparationBlend(Vec3 push, Vec3 d) const;
    void Face(Transform& transform, Vec3 velocity, float t, const Quat& rootRotation, const Quat& inverseRootRotation,
              bool underRoot);
    void SetVisualFor(Enemy& enemy, Vec3 p, const FrameData& frame, bool force);
    void SetAnimationFor(int32_t index, Vec3 p, const FrameData& frame, bool force);
    void SetAnimState(int32_t index, EnemyAnimState state, bool force);
    void OnRegistered(int32_t index);
    void ReparentUnder(Transform* root, Transform& transform);

    void StopSounds();
    bool SoundMayPlay() const;
    Task<> EnemySoundSequence(uint32_t generation);

    uint32_t _soundGeneration = 0;
    bool _soundSequenceRunning = false;
    double _nextEnemySoundTime = 0;  // unscaled seconds
    bool _levelReadyForSounds = false;

    std::vector<Enemy*> _moverEnemies;
    std::vector<Transform*> _moverTransforms;

    SeparationGrid _grid;
    // Per registry index; moved along when the registry compacts.
    std::vector<EnemyAnimState> _enemyAnimStates;
    std::vector<Vec3> _positions;  // the movers' positions, cached on separation frames
    std::vector<Vec3> _pushes;     // and their separation pushes
    std::vector<int32_t> _gridMoverIndices;
    int32_t _gridMoverCount = 0;
    std::vector<uint8_t> _hasPassed, _isMover;

    bool _isRunning = false;
    int32_t _frameOffset = 0;
    bool _hasCachedRootPoses = false;
    Vec3 _normalRootPosition{0.0f}, _normalRootScale{1.0f}, _moverRootPosition{0.0f}, _moverRootScale{1.0f};
    Quat _normalRootRotation{1, 0, 0, 0}, _moverRootRotation{1, 0, 0, 0};
    bool _subscribed = false;
};

}  // namespace lf
