#pragma once
// One walking enemy of a crowd: its health and health bar, its real figure and the cheaper still figures it
// swaps to by distance, its locomotion animation, the hits it takes, the soldier it takes with it on contact,
// and its death: coins, the kill report, a flight up and back, and the return to its pool. It never moves
// itself while alive: the enemy crowd moves, steers, turns and animates every live enemy.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Profiler.h"
#include "engine/core/Task.h"
#include "engine/render/Material.h"
#include "engine/render/PropertyBlock.h"
#include "foundation/pools/ObjectKey.h"
#include "foundation/singletons/BaseMono.h"
#include "level/BonePoses.h"
#include "run/projectiles/IProjectileHit.h"

namespace lf {

class Animator;
class Body;
class CapsuleCollider;
class EnemyFigure;
class HealthWindow;
class MeshRenderer;
class RandomWeaponObject;
struct EnemyData;

enum class EnemyMoveAnimState : int32_t { Idle = 0, Walking = 1, Running = 2 };

class Enemy : public BaseMono, public IProjectileHit {
public:
    static constexpr float kDeathFeedbackVolume = 0.6f;

    float deathFeedbackInterval = 0.05f;  // seconds, shared by every enemy
    float maxHealth = 10;

    Ref<Animator> animator;  // found among the children when empty
    Ref<HealthWindow> healthWindow;
    Ref<RandomWeaponObject> randomWeaponObject;
    Ref<CapsuleCollider> capsuleCollider;  // the enemy's own when empty
    ObjectKey type = ObjectKey::ZombieEnemy;

    std::string locomotionStateName = "Locomotion";
    std::string deadTriggerName = "dead";
    int animatorLayer = 0;

    // Written to the animation's "speed".
    float idleSpeedValue = 0;
    float walkSpeedValue = 0.5f;
    float runSpeedValue = 1;

    // So that a crowd does not walk in step.
    bool randomizeStartFrame = true;
    bool randomizeAnimatorSpeed = true;
    Vec2 animatorSpeedRange{0.92f, 1.08f};

    float deathDelay = 1.2f;  // seconds from the death to the return to the pool
    float deathFlyHeight = 2.2f;
    float deathKnockBackDistance = 2.8f;
    float deathFlyDuration = 0.45f;  // seconds
    bool deathUseOppositeBulletDirection = true;
    bool rotateOnDeathFly = true;
    Vec3 deathRotateEuler{-60, 0, 20};  // degrees

    Ref<Transform> boneRoot;  // whose pose is restored; the enemy's own transform when empty

    bool multiMaterials = false;
    Ref<MeshRenderer> skinnedMeshRenderer;  // the animated figure; found among the children when empty
    Ref<EnemyFigure> figure;                // poses it; on only while it shows
    MaterialRef normalMat, noOutlineMat, dieMat;

    Ref<SceneObject> fakeVisualRoot;  // a still figure
    Ref<SceneObject> fakeMesh_2;      // a cheaper still figure
    bool disableColliderWhenFake = true;
    bool disableRigidbodyCollisionWhenFake = true;
    Ref<Body> rb;

    bool blinkAlphaOnDeath = true;
    MaterialRef deathTransparentMat;
    float deathAlphaMin = 0.1f;
    float deathAlphaMax = 1;
    float deathBlinkSpeed = 14;

    Vec3 velocity{0.0f};  // the crowd's steering velocity; the crowd alone writes it

    AudioClipPtr dieSound;

    void SetData(const EnemyData& data);
    bool OnHit(Projectile& projectile) override;
    void SetHealth(float health);

    void SetFakeVisualLevel(int level, bool force);
    void SetFakeVisual(bool isFake, bool force) { SetFakeVisualLevel(isFake ? 1 : 0, force); }

    void PlayIdleAnimation(bool force = false) { SetMoveAnimationState(EnemyMoveAnimState::Idle, force); }
    void PlayWalkAnimation(bool force = false) { SetMoveAnimationState(EnemyMoveAnimState::Walking, force); }
    void PlayRunAnimation(bool force = false) { SetMoveAnimationState(EnemyMoveAnimState::Running, force); }
    void SetMoveAnimationState(EnemyMoveAnimState state, bool force = false);

    // Applies the outline choice again when the frame-rate fallback changed it since.
    void RefreshOutlineQuality();
    // The same with the fallback's flag read once by the caller for a whole crowd.
    void RefreshOutlineQuality(bool noOutline) {
        if (noOutline != _appliedNoOutline) ApplyOutlineChoice();
    }

    bool IsDead() const { return died; }
    bool IsFakeVisual() const { return _isFakeVisual; }
    int FakeVisualLevel() const { return _fakeVisualLevel; }
    EnemyMoveAnimState CurrentMoveAnimState() const { return _moveAnimState; }
    Animator* GetAnimator() const;
    float CurrentHealth() const { return currentHealth; }
    int LifeToken() const { return _lifeToken; }

    // Once per world, before the first scene loads.
    static void ResetDeathFeedback();

    // Not yet started by anything: a fading blink of the dying figure while its token holds.
    Task<> BlinkAlpha(int token);

protected:
    float currentHealth = 0;
    bool died = false;

private:
    friend class EnemyCrowdManager;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    void ResolveComponents();
    void HashNames();
    void CacheBonePose();
    void RestoreBonePose();
    void CachePhysicsState();
    void RandomizeAnimationData();
    void ResetAnimatorToIdle();
    void ApplyLocomotionSpeed();
    void EvaluateIfActive();
    void ClearPropertyBlock();
    const MaterialRef& NormalMaterial() const;
    void PutNormalMaterial();
    void ApplyOutlineChoice();
    void RestoreCollider();
    void RestoreBody();
    void SetBodyOff();

    void BeginDeath(bool shotDown);
    Task<> DeathSequence(bool shotDown);
    void ReportKill(bool shotDown);
    void PayCoins();
    void PlayDeathFeedback();
    Task<> DeathFly(int token);

    bool _appliedNoOutline = false;
    bool _isFakeVisual = false;
    int _fakeVisualLevel = 0;
    EnemyMoveAnimState _moveAnimState = EnemyMoveAnimState::Idle;
    float _randomNormalizedTime = 0;
    float _randomAnimatorSpeed = 1;
    int _locomotionStateHash = 0;
    int _deadTriggerHash = 0;
    int _lifeToken = 0;
    Vec3 _lastHitDirection{0, 0, 1};
    Vec3 _lastHitPoint{0.0f};
    BonePoses _initialBonePoses;
    bool _hasCachedBonePose = false;
    bool _resolved = false;
    PropertyBlock _meshBlock;
    std::vector<Ref<MeshRenderer>> _visualRenderers;
    bool _originalColliderEnabled = true;
    bool _originalRigidbodyKinematic = true;
    bool _originalRigidbodyDetectCollisions = true;
    bool _hasCachedPhysicsState = false;
    int32_t _crowdIndex = -1;  // in the crowd's registry while registered
};

}  // namespace lf
