/*
 * Runs an enemy through repeated lives on one pooled object. Awake finds its parts and records the
 * resting bones and physics switches, and SetData arms a life. Shots and contact lower the health
 * and lead to BeginDeath; DeathSequence then reports, pays and finally releases the object, and
 * OnDisable puts the recorded state back. _lifeToken ties the death coroutines to one life:
 * SetData and OnDisable raise it, and a coroutine holding an older value leaves the object alone.
 */
#include "level/enemies/Enemy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Animator.h"
#include "foundation/pools/PoolManager.h"
#include "level/crowd/EnemyCrowdManager.h"
#include "level/enemies/EnemyFigure.h"
#include "level/enemies/EnemyHooks.h"
#include "level/enemies/HealthWindow.h"
#include "level/enemies/RandomWeaponObject.h"
#include "level/obstacles/CoinSpawner.h"
#include "level/records/EnemyData.h"
#include "run/fallback/FpsQualityController.h"
#include "run/match/GameController.h"
#include "run/projectiles/Projectile.h"
#include "run/squad/CrowdManager.h"
#include "services/analytics/AttemptTracker.h"
#include "services/analytics/PlayerDataTracker.h"
#include "shell/audio/SoundManager.h"
#include "shell/haptics/Vibrator.h"

namespace lf {
namespace {

// Compared with squared lengths, so it stands for a length of 0.01.
constexpr float kTinySquared = 0.0001f;
constexpr float kTinyLength = 0.00001f;
constexpr float kHealthTween = 0.1f;  // seconds
constexpr float kMinFlyDuration = 0.01f;
constexpr float kFlyArc = 0.35f;  // of the flight's height, added at its middle

// Shared by every enemy of a world: the next unscaled time at which a death may vibrate and sound.
struct DeathFeedbackClock {
    double next = 0;
};

double& NextDeathFeedbackTime() { return Engine::Current().Static<DeathFeedbackClock>().next; }

int SpeedHash() {
    static const int hash = Animator::StringToHash("speed");
    return hash;
}

const ProfileMarker& RewardsMarker() {
    static const ProfileMarker marker("Enemy.Death.Rewards");
    return marker;
}
const ProfileMarker& FeedbackMarker() {
    static const ProfileMarker marker("Enemy.Death.Feedback");
    return marker;
}
const ProfileMarker& HealthMarker() {
    static const ProfileMarker marker("Enemy.Health");
    return marker;
}

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

// Lengths up to kTinyLength give a zero vector rather than a division by almost nothing.
Vec3 NormalizedOrZero(Vec3 v) {
    const float length = glm::length(v);
    return length > kTinyLength ? v / length : Vec3(0.0f);
}

}  // namespace

void Enemy::ResetDeathFeedback() { NextDeathFeedbackTime() = 0; }

Animator* Enemy::GetAnimator() const { return animator.Get(); }

// --- creation and the pool ---------------------------------------------------------------------------------------

void Enemy::Awake() {
    BaseMono::Awake();
    // Goes first, since CachePhysicsState reads the collider that may be found here.
    ResolveComponents();
    HashNames();
    CacheBonePose();
    CachePhysicsState();
    RandomizeAnimationData();
}

void Enemy::ResolveComponents() {
    // Runs once per object, from Awake or SetData, whichever comes first; the links found then
    // serve every later life.
    if (_resolved) return;
    _resolved = true;
    if (!animator) animator = Owner().GetInChildren<Animator>(true);
    if (!capsuleCollider) capsuleCollider = Get<CapsuleCollider>();
    if (!skinnedMeshRenderer) skinnedMeshRenderer = Owner().GetInChildren<MeshRenderer>(true);
    // The figures, not the health bar, which keeps its own look.
    std::vector<MeshRenderer*> renderers;
    Owner().GetAllInChildren<MeshRenderer>(renderers, true);
    const Transform* bar = healthWindow ? &healthWindow->Tf() : nullptr;
    _visualRenderers.clear();
    for (MeshRenderer* renderer : renderers)
        if (!bar || !renderer->Tf().IsChildOf(*bar)) _visualRenderers.emplace_back(renderer);
}

void Enemy::HashNames() {
    // A hash of 0 stands for an empty name, and the code that plays the state or sets the trigger
    // skips it.
    _locomotionStateHash = locomotionStateName.empty() ? 0 : Animator::StringToHash(locomotionStateName);
    _deadTriggerHash = deadTriggerName.empty() ? 0 : Animator::StringToHash(deadTriggerName);
}

void Enemy::CacheBonePose() {
    // Captured once, because a second capture on reuse could store a fallen pose as the resting
    // one.
    if (_hasCachedBonePose) return;
    _hasCachedBonePose = true;
    // The root itself is where SetData places the enemy, so only what lies below it is kept.
    _initialBonePoses.Capture(boneRoot ? *boneRoot : TF());
}

void Enemy::RestoreBonePose() { _initialBonePoses.Restore(); }

void Enemy::CachePhysicsState() {
    // Kept from the first call, so that a collider switched off by a still figure or a death is
    // not taken for the original setting.
    if (_hasCachedPhysicsState) return;
    _hasCachedPhysicsState = true;
    if (CapsuleCollider* collider = capsuleCollider.Get()) _originalColliderEnabled = collider->Enabled();
    // A body here never takes forces, so it is always kinematic; whether it meets anything is whether it is on.
    if (Body* body = rb.Get()) _originalRigidbodyDetectCollisions = body->Enabled();
}

void Enemy::RandomizeAnimationData() {
    Random& random = Random::World();
    // With the switches off, the phase is 0 and the speed 1. With the default range, clips run at
    // 0.92 to 1.08 times normal speed.
    _randomNormalizedTime = randomizeStartFrame ? random.Value() : 0.0f;
    _randomAnimatorSpeed = randomizeAnimatorSpeed ? random.Range(animatorSpeedRange.x, animatorSpeedRange.y) : 1.0f;
}

void Enemy::OnEnable() { EnemyCrowdManager::Register(this); }

void Enemy::OnDisable() {
    // Ends this life for its coroutines, which compare their token after each wait.
    ++_lifeToken;
    EnemyCrowdManager::Unregister(this);
    ClearPropertyBlock();
    SetFakeVisualLevel(0, false);
    // Undoes the death material. ApplyOutlineChoice could not do it here, because it returns early
    // for an enemy that died.
    PutNormalMaterial();
    RestoreCollider();
    RestoreBody();
    RestoreBonePose();
    if (Animator* anim = animator.Get()) {
        anim->SetEnabled(true);
        anim->SetSpeed(1);
        if (_deadTriggerHash != 0) anim->ResetTrigger(_deadTriggerHash);
    }
}

// --- arming ------------------------------------------------------------------------------------------------------

void Enemy::SetData(const EnemyData& data) {
    // A flight or a release still waiting from the last life now finds its token stale.
    ++_lifeToken;
    ResolveComponents();
    HashNames();
    CacheBonePose();

    Transform& tf = TF();
    tf.SetPosition(data.pos);
    tf.SetLocalEulerAngles(data.rotation);
    tf.SetLocalScale(data.scale);

    // Cleared before the calls below, since ApplyOutlineChoice, SetFakeVisualLevel and SetHealth
    // return at once while it is set.
    died = false;
    currentHealth = 0;
    _moveAnimState = EnemyMoveAnimState::Idle;
    velocity = Vec3(0.0f);
    // Taken from the new placement, so these two must follow the transform writes above.
    _lastHitDirection = tf.Forward();
    _lastHitPoint = tf.Position();

    ClearPropertyBlock();
    ResetAnimatorToIdle();
    if (CapsuleCollider* collider = capsuleCollider.Get()) collider->SetEnabled(true);

    PutNormalMaterial();
    ApplyOutlineChoice();

    // Forced, because the stored level may already be 0 and an unforced call would then skip
    // setting up the parts.
    SetFakeVisualLevel(0, true);
    RandomizeAnimationData();
    // SetFakeVisualLevel above wrote the previous speed, so the fresh draw has to be written after
    // it.
    if (Animator* anim = animator.Get()) anim->SetSpeed(_randomAnimatorSpeed);

    // Set before SetHealth, which clamps to it. Negative hit points become 0; such an enemy still
    // stands until a shot or a contact starts its death.
    maxHealth = std::max(data.hp, 0.0f);
    SetHealth(maxHealth);
    // Draws the bar full again, whatever width the last life left, so that the first hit shrinks
    // it from full.
    if (HealthWindow* bar = healthWindow.Get()) bar->Init();

    // Last, so that the crowd refreshes an enemy already placed, armed and showing its real
    // figure.
    EnemyCrowdManager::RefreshVisual(this);
}

void Enemy::ResetAnimatorToIdle() {
    if (Animator* anim = animator.Get()) {
        anim->SetEnabled(true);
        anim->SetSpeed(1);
        if (_deadTriggerHash != 0) anim->ResetTrigger(_deadTriggerHash);
        // Rebinding comes before the speed and the state are set, so that it cannot undo them.
        anim->Rebind();
        anim->SetFloat(SpeedHash(), idleSpeedValue);
        if (_locomotionStateHash != 0) anim->Play(_locomotionStateHash, animatorLayer, 0);
        EvaluateIfActive();
    }
    // Outside the animator test, so that an enemy without an animator gets its resting bones back
    // too.
    RestoreBonePose();
}

void Enemy::EvaluateIfActive() {
    Animator* anim = animator.Get();
    // A step of zero seconds does not move the clip on; an inactive animator is left alone.
    if (anim && anim->Owner().ActiveInHierarchy()) anim->Advance(0);
}

void Enemy::ClearPropertyBlock() {
    _meshBlock.Clear();
    if (MeshRenderer* renderer = skinnedMeshRenderer.Get()) renderer->ClearPropertyBlock();
}

// --- health ------------------------------------------------------------------------------------------------------

void Enemy::SetHealth(float health) {
    if (died) return;
    ProfileSample sample(HealthMarker());
    // Keeps the health between 0 and maxHealth: 3 left minus a hit of 5 gives 0, not -2. Reaching
    // 0 here starts no death; the caller follows with BeginDeath.
    currentHealth = std::clamp(health, 0.0f, std::max(maxHealth, 0.0f));
    if (HealthWindow* bar = healthWindow.Get())
        bar->SetPercentage(maxHealth > 0 ? currentHealth / maxHealth : 0, kHealthTween);
}

bool Enemy::OnHit(Projectile& projectile) {
    // While the body falls, further shots are reported as not taken and cannot change its
    // direction.
    if (died) return false;
    const Vec3 shotAt = projectile.CachedTransform().Position();
    _lastHitPoint = shotAt;
    const Vec3 direction = projectile.Direction();
    Vec3 flat = Flat(direction);
    // Two fallbacks find a usable direction. A shot with almost none uses the line from the shot
    // to the enemy. A shot going straight down, (0, -1, 0), is long enough here but flattens to
    // zero, so the next line takes the enemy's forward.
    if (glm::dot(direction, direction) <= kTinySquared) flat = Flat(TF().Position() - shotAt);
    if (glm::dot(flat, flat) <= kTinySquared) flat = TF().Forward();
    _lastHitDirection = NormalizedOrZero(flat);
    SetHealth(currentHealth - projectile.FloatDamage());
    if (!died && currentHealth <= 0) BeginDeath(true);
    return true;
}

void Enemy::OnTriggerEnter(Collider& other) {
    if (died || !other.CompareTag("Player")) return;
    // A soldier's collider sits below its root; the squad's front volume belongs to no soldier and costs none.
    if (Transform* owner = other.Tf().Parent()) CrowdManager::Instance().RemoveAgent(owner, DefeatCause::Enemy);
    _lastHitPoint = TF().Position();
    // Contact brings no shot direction, so the reverse of the enemy's facing stands in for it.
    _lastHitDirection = -TF().Forward();
    // BeginDeath refuses an enemy with health left, so the health is emptied first.
    SetHealth(0);
    BeginDeath(false);
}

// --- looks -------------------------------------------------------------------------------------------------------

const MaterialRef& Enemy::NormalMaterial() const {
    // Falls back to normalMat when the no-outline choice is on but no such material is set.
    return FpsQualityController::UseNoOutlineThisLevel() && noOutlineMat ? noOutlineMat : normalMat;
}

void Enemy::PutNormalMaterial() {
    MeshRenderer* renderer = skinnedMeshRenderer.Get();
    const MaterialRef& material = NormalMaterial();
    if (!renderer || !material) return;
    renderer->SetSharedMaterial(material);
    renderer->outline = material != noOutlineMat;
}

void Enemy::ApplyOutlineChoice() {
    // Noted even when the next line returns, so that RefreshOutlineQuality does not try again on
    // each call; SetData applies the choice afresh for the next life.
    _appliedNoOutline = FpsQualityController::UseNoOutlineThisLevel();
    // Skipping the dead keeps the death material on the falling figure.
    if (died || _visualRenderers.empty() || !normalMat || !noOutlineMat) return;
    const MaterialRef& material = NormalMaterial();
    const Transform* cheapest = fakeMesh_2 ? &fakeMesh_2->Tf() : nullptr;
    for (const Ref<MeshRenderer>& ref : _visualRenderers) {
        MeshRenderer* renderer = ref.Get();
        if (!renderer || (cheapest && renderer->Tf().IsChildOf(*cheapest))) continue;
        // One material slot per renderer here, so the several-slot case sets the same one.
        renderer->SetSharedMaterial(material);
        renderer->outline = material != noOutlineMat;
    }
}

void Enemy::RefreshOutlineQuality() {
    if (FpsQualityController::UseNoOutlineThisLevel() != _appliedNoOutline) ApplyOutlineChoice();
}

void Enemy::SetFakeVisualLevel(int level, bool force) {
    if (died) return;
    level = std::clamp(level, 0, 2);
    // A level whose figure is missing drops to the next one down: with neither still figure set, a
    // request for 2 becomes 1 and then 0. The comparison below uses the result, so repeating such
    // a request does no work.
    if (level == 2 && !fakeMesh_2) level = 1;
    if (level == 1 && !fakeVisualRoot) level = 0;
    if (!force && level == _fakeVisualLevel) return;
    _fakeVisualLevel = level;
    _isFakeVisual = level != 0;

    if (Animator* anim = animator.Get()) {
        if (level == 2) {
            // Only the cheapest level stops the animator; level 1 keeps it running behind the
            // still figure.
            anim->SetEnabled(false);
        } else {
            if (!anim->Enabled()) anim->SetEnabled(true);
            // SetMoveAnimationState merely records the state while the animator is off, so the
            // speed it could not write is written here.
            ApplyLocomotionSpeed();
            EvaluateIfActive();
        }
    }
    if (SceneObject* still = fakeVisualRoot.Get()) still->SetActive(level == 1);
    if (SceneObject* cheapest = fakeMesh_2.Get()) cheapest->SetActive(level == 2);
    if (MeshRenderer* renderer = skinnedMeshRenderer.Get()) renderer->SetEnabled(level == 0);
    if (EnemyFigure* posing = figure.Get()) posing->SetEnabled(level == 0);
    // A still figure goes without its collider; level 0 brings back the setting cached in Awake,
    // which may itself be off.
    if (disableColliderWhenFake) {
        if (CapsuleCollider* collider = capsuleCollider.Get())
            collider->SetEnabled(level == 0 && _originalColliderEnabled);
    }
    if (disableRigidbodyCollisionWhenFake && rb) {
        if (level == 0)
            RestoreBody();
        else
            SetBodyOff();
    }
}

void Enemy::RestoreCollider() {
    if (CapsuleCollider* collider = capsuleCollider.Get())
        collider->SetEnabled(_hasCachedPhysicsState ? _originalColliderEnabled : true);
}

void Enemy::RestoreBody() {
    if (!_hasCachedPhysicsState) return;
    if (Body* body = rb.Get()) body->SetEnabled(_originalRigidbodyDetectCollisions);
}

void Enemy::SetBodyOff() {
    if (Body* body = rb.Get()) body->SetEnabled(false);
}

// --- locomotion --------------------------------------------------------------------------------------------------

void Enemy::SetMoveAnimationState(EnemyMoveAnimState state, bool force) {
    if (died || (!force && state == _moveAnimState)) return;
    _moveAnimState = state;
    Animator* anim = animator.Get();
    if (!anim || !anim->Enabled()) return;
    ApplyLocomotionSpeed();
    // Only a forced start of walking or running jumps to the random phase. Other changes just
    // write the speed and leave the clip where it is.
    if (force && state != EnemyMoveAnimState::Idle && randomizeStartFrame) {
        if (_locomotionStateHash != 0) anim->Play(_locomotionStateHash, animatorLayer, _randomNormalizedTime);
        EvaluateIfActive();
    }
}

void Enemy::ApplyLocomotionSpeed() {
    Animator* anim = animator.Get();
    if (!anim) return;
    // With the default values this gives 0, 0.5 or 1, which EnemyFigure draws as idle, walk and
    // run.
    const float value = _moveAnimState == EnemyMoveAnimState::Running   ? runSpeedValue
                        : _moveAnimState == EnemyMoveAnimState::Walking ? walkSpeedValue
                                                                        : idleSpeedValue;
    anim->SetFloat(SpeedHash(), value);
    anim->SetSpeed(_randomAnimatorSpeed);
}

// --- death -------------------------------------------------------------------------------------------------------

void Enemy::BeginDeath(bool shotDown) {
    // Lets a life die once, and only with its health gone.
    if (died || currentHealth > 0) return;
    DeathSequence(shotDown).Forget();
}

Task<> Enemy::DeathSequence(bool shotDown) {
    const int token = _lifeToken;
    // Has to precede died, which locks the level: the fall needs the real figure showing and the
    // animator on.
    SetFakeVisualLevel(0, false);
    died = true;

    ReportKill(shotDown);

    _moveAnimState = EnemyMoveAnimState::Idle;
    velocity = Vec3(0.0f);
    ClearPropertyBlock();
    if (MeshRenderer* renderer = skinnedMeshRenderer.Get()) {
        // With neither material set, the figure falls in the one it already wears.
        if (deathTransparentMat)
            renderer->SetSharedMaterial(deathTransparentMat);
        else if (dieMat)
            renderer->SetSharedMaterial(dieMat);
    }

    // Leaving the crowd before the flight keeps the crowd from moving a body that DeathFly places
    // each frame.
    EnemyCrowdManager::Unregister(this);
    // Follows SetFakeVisualLevel, which may just have switched the collider on.
    if (CapsuleCollider* collider = capsuleCollider.Get()) collider->SetEnabled(false);
    if (HealthWindow* bar = healthWindow.Get()) bar->Owner().SetActive(false);

    if (Animator* anim = animator.Get()) {
        anim->SetEnabled(true);
        anim->SetSpeed(1);
        if (_deadTriggerHash != 0) {
            anim->ResetTrigger(_deadTriggerHash);
            anim->SetTrigger(_deadTriggerHash);
        }
    }

    DeathFly(token).Forget();
    PayCoins();
    PlayDeathFeedback();

    // On the scaled clock, so slow motion stretches the wait; the default 1.2 seconds becomes 1200
    // ms.
    co_await Delay(milliseconds(RoundToInt(deathDelay * 1000.0f)), Clock::Scaled);
    // Without the token test, this could release a later life of the same object.
    if (IsAlive() && _lifeToken == token) PoolManager::Instance().Release(type, &Owner());
}

void Enemy::ReportKill(bool shotDown) {
    // Deaths by contact are left out of this count, but the attempt and quest reports below
    // include them.
    if (shotDown) PlayerDataTracker::SetItemsCleared(PlayerDataTracker::ItemsCleared() + 1);
    AttemptTracker::RecordKill();
    if (RandomWeaponObject* weapons = randomWeaponObject.Get()) weapons->SetData(-1);
    // Calling an empty std::function throws, hence the test.
    if (const auto& killed = EnemyHooks::Current().questEnemyKilled) killed();
}

void Enemy::PayCoins() {
    ProfileSample sample(RewardsMarker());
    std::string displayText;
    // Comes first, because it supplies both the amount and the text handed to the spawner.
    const BigInt coins = GameController::Instance().OnCoinClaim(CoinType::Enemy, displayText);
    CoinSpawner::Instance().SpawnCoin(coins, TF().Position(), Vec3(1.0f), displayText);
}

void Enemy::PlayDeathFeedback() {
    ProfileSample sample(FeedbackMarker());
    const double now = Time::UnscaledTime();
    // One clock for the whole world thins out mass deaths. With an interval of 0.05, of deaths at
    // 10.00, 10.03 and 10.06 seconds the first and third give feedback; the second falls before
    // 10.05 and returns without moving the limit.
    double& next = NextDeathFeedbackTime();
    if (now < next) return;
    next = now + deathFeedbackInterval;
    Vibrator::Vibrate(VibrationPresetType::EnemyDes);
    if (dieSound) SoundManager::Instance().PlayOneShot(dieSound, kDeathFeedbackVolume);
}

Task<> Enemy::DeathFly(int token) {
    Transform& tf = TF();
    const Vec3 start = tf.Position();
    const Quat startRotation = tf.Rotation();
    // Flattened so that the knock-back runs level and the height comes from deathFlyHeight and the
    // arc.
    Vec3 d = Flat(_lastHitDirection);
    if (glm::dot(d, d) <= kTinySquared) d = Flat(tf.Forward());
    if (deathUseOppositeBulletDirection) d = -d;
    // Reached with a zero vector only when the hit direction and the flattened forward both fail,
    // as for an enemy facing straight up.
    if (glm::dot(d, d) <= kTinySquared) d = -tf.Forward();
    d = NormalizedOrZero(d);

    const Vec3 up(0, 1, 0);
    // With the defaults and a hit along (0, 0, 1), d is (0, 0, -1), so the end lies 2.8 lower in z
    // and 2.2 higher than the start.
    const Vec3 end = start + d * deathKnockBackDistance + up * deathFlyHeight;
    const Quat endRotation = rotateOnDeathFly ? startRotation * EulerToQuat(deathRotateEuler) : startRotation;
    // Keeps a zero or negative setting from reaching the division below.
    const float duration = std::max(deathFlyDuration, kMinFlyDuration);

    float elapsed = 0;
    while (elapsed < duration) {
        // Tested before the transform is touched, since the object may have been released or armed
        // again during the wait.
        if (!IsAlive() || _lifeToken != token) co_return;
        elapsed += Time::DeltaTime();
        const float t = Clamp01(elapsed / duration);
        // Starts fast and eases out. At t = 0.5, e is 0.875 and the default arc adds 2.2 * 0.35 =
        // 0.77, so the body is 1.925 + 0.77 = 2.695 above its start.
        const float e = 1 - std::pow(1 - t, 3.0f);
        const float arc = std::sin(t * std::numbers::pi_v<float>) * deathFlyHeight * kFlyArc;
        tf.SetPositionAndRotation(start + (end - start) * e + up * arc, Slerp(startRotation, endRotation, e));
        co_await NextFrame();
    }
    // The loop's final wait may have outlasted this life, so the token is tested again before the
    // exact end is written.
    if (IsAlive() && _lifeToken == token) tf.SetPositionAndRotation(end, endRotation);
}

Task<> Enemy::BlinkAlpha(int token) {
    if (!blinkAlphaOnDeath || !skinnedMeshRenderer || !deathTransparentMat) co_return;
    float elapsed = 0;
    while (IsAlive() && Owner().ActiveInHierarchy() && _lifeToken == token) {
        const float s = elapsed * deathBlinkSpeed;
        const float wave = 1 - std::abs(s - 2 * std::floor(s / 2) - 1);
        const float alpha = Clamp01(deathAlphaMin + (deathAlphaMax - deathAlphaMin) * wave);
        const Color color{1, 1, 1, alpha};
        for (const char* name : {"_Color", "_BaseColor", "_HColor", "_SColor"}) _meshBlock.SetColor(name, color);
        if (MeshRenderer* renderer = skinnedMeshRenderer.Get()) renderer->SetPropertyBlock(_meshBlock);
        co_await NextFrame();
        elapsed += Time::DeltaTime();
    }
}

}  // namespace lf
