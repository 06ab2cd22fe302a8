/*
 * Runs a boss from placement to removal, over and over when it is reused. SetData wipes the traces
 * of the last use and leaves the boss paused; once it runs, Update walks it to its stop point,
 * where the attack coroutine starts. That coroutine draws skills, arms their hit boxes for part of
 * the swing and starts their effects as separate coroutines. Running coroutines carry a generation
 * number, and raising the stored number retires them at their next check. Damage leads to Die,
 * which ends the attacks, reports the kill and deactivates the boss after a delay.
 */
#include "level/bosses/BossController.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Animator.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Templates.h"
#include "level/bosses/BossHooks.h"
#include "level/bosses/BossManager.h"
#include "level/bosses/BossSkillHitBox.h"
#include "level/bosses/HpFill.h"
#include "level/obstacles/CoinSpawner.h"
#include "run/camera/CameraShaker.h"
#include "run/flow/MainController.h"
#include "run/match/GameController.h"
#include "run/projectiles/Projectile.h"
#include "run/squad/CrowdManager.h"
#include "services/analytics/AttemptTracker.h"
#include "services/analytics/PlayerDataTracker.h"
#include "shell/audio/SoundData.h"
#include "shell/audio/SoundManager.h"
#include "shell/haptics/Vibrator.h"

namespace lf {
namespace {

// A shorter direction counts as none, so Walk stands still and does not divide by almost zero.
constexpr float kMinDirectionLength = 0.00001f;
// Makes a skill last at least one frame. With a duration and a delay of 0, AttackLoop would
// otherwise spin without ever yielding.
constexpr float kMinSkillDuration = 0.01f;  // seconds
constexpr float kReleaseZ = -10;            // a boss this far behind the squad has passed it for good

// Depth first, the object before its children. An inactive object ends the search of its whole
// branch.
SceneObject* FindTagged(const SceneObject& object, std::string_view tag) {
    if (!object.ActiveInHierarchy()) return nullptr;
    if (object.CompareTag(tag)) return const_cast<SceneObject*>(&object);
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (SceneObject* found = FindTagged(object.ChildAt(i), tag)) return found;
    return nullptr;
}

// The first active object with the tag, in the loaded scenes.
SceneObject* FindTagged(std::string_view tag) {
    Engine& engine = Engine::Current();
    // The active scene is searched first, so its object wins over one with the same tag in the
    // persistent scene.
    for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()})
        for (SceneObject* root : scene->Roots())
            if (SceneObject* found = FindTagged(*root, tag)) return found;
    return nullptr;
}

// Every particle system under `object`, inactive ones included.
std::vector<ParticleSystem*> ParticlesUnder(const SceneObject& object) {
    std::vector<ParticleSystem*> systems;
    object.GetAllInChildren<ParticleSystem>(systems, true);
    return systems;
}

}  // namespace

// --- creation and placement ------------------------------------------------------------------------------------

void BossController::Awake() {
    // Records the template's state (bones, collider switches, kill counts) before any placement
    // changes it; later resets go back to these records.
    BaseMono::Awake();
    if (!animator) animator = Owner().GetInChildren<Animator>(true);
    _runningHash = Animator::StringToHash(runningParam);
    _dieHash = Animator::StringToHash(dieStateName);
    CacheBones();
    std::vector<Collider*> colliders;
    Owner().GetAllInChildren<Collider>(colliders, true);
    for (Collider* collider : colliders) {
        _bossColliders.emplace_back(collider);
        // Runs parallel to _bossColliders: the same index means the same collider, and colliders
        // that start disabled are put back disabled.
        _initialColliderStates.push_back(collider->Enabled());
    }
    for (const SkillData& skill : skills) _templateKillCounts.push_back(skill.killCount);
    _effectGenerations.assign(skills.size(), 0);
    fixedY = TF().Position().y;
    _currentHp = maxHp;
    RefreshDisplay();
}

// The root is the assigned bone root, else the animator's transform, else the boss itself. The
// boss's own transform is left out of the capture, because its pose comes from the placement and
// not from the template.
void BossController::CacheBones() {
    Transform* root = boneRoot.Get();
    if (!root && animator) root = &animator->Tf();
    if (!root) root = &Tf();
    _initialBonePoses.Capture(*root, root != &Tf());
}

// Clears the state of an earlier use, the pause included: enabling the boss after SetData would
// undo the pause that SetData leaves.
void BossController::OnEnable() {
    RestoreColliders();
    _questEncounterStarted = false;
    _dead = _paused = _reachedStopPoint = _isAttacking = _contactDamageApplied = false;
    ClearSkillBag();
    StopAttackLoop();
    StopDeathRoutine();
    if (Animator* anim = animator.Get()) anim->SetSpeed(1);
    SetRunning(false);
    RefreshDisplay();
}

void BossController::OnDisable() {
    StopAttackLoop();
    // The manager can already be gone when the boss is disabled, hence the test.
    if (BossManager* manager = BossManager::Current()) manager->UnRegisterBoss(this);
}

// Prepares a new or reused boss for one placement. It clears both events and resets the movement
// modes, so listeners must be added and modes changed after this call. The boss then waits,
// paused, until it is resumed.
void BossController::SetData(const BossData& data) {
    OnBossDestroyed.Clear();
    OnBossReachPlayer.Clear();
    _contactDamageApplied = false;
    _questEncounterStarted = false;
    PlayerDataTracker::SetItemsTotal(PlayerDataTracker::ItemsTotal() + 1);
    _stopAtPlayer = true;
    _attackWhileMoving = false;
    _isStopBehind = false;
    _isEndGame = false;

    StopAttackLoop();
    StopDeathRoutine();
    ResetPose();
    RestoreColliders();

    TF().SetPosition(data.pos);
    // Adds half a turn to the record's heading: a y of 0 places the boss at 180.
    TF().SetEulerAngles({data.rot.x, data.rot.y + 180, data.rot.z});
    TF().SetLocalScale(data.scale);
    // The starting z is the zero point of GetLevelProgress.
    _maxPos = data.pos.z;
    fixedY = TF().Position().y;

    // At least 1, so a record without health still gives a boss that is alive and a fill that can
    // be divided.
    maxHp = _currentHp = std::max(data.hp, 1.0f);
    if (SceneObject* display = hpObject.Get()) display->SetActive(true);
    FindPlayer();

    _dead = false;
    _paused = true;
    _reachedStopPoint = false;
    _isAttacking = false;
    ClearSkillBag();
    ApplyKillCounts(data.killPerSkills);

    if (Animator* anim = animator.Get()) anim->SetSpeed(1);
    SetRunning(false);
    RefreshDisplay();
}

// The animator is rebound and advanced by zero time first. The captured bones are written last, so
// the template's pose stands whatever the animator left behind.
void BossController::ResetPose() {
    if (Animator* anim = animator.Get()) {
        anim->SetEnabled(true);
        anim->SetSpeed(1);
        if (anim->Controller()) {
            anim->Rebind();
            anim->SetBool(_runningHash, false);
            if (anim->Owner().ActiveInHierarchy()) anim->Advance(0);
        }
    }
    _initialBonePoses.Restore();
}

void BossController::RestoreColliders() {
    for (size_t i = 0; i < _bossColliders.size(); ++i)
        if (Collider* collider = _bossColliders[i].Get()) collider->SetEnabled(_initialColliderStates[i]);
}

// Forgetting the last skill as well lets the first bag of a new placement hold all skills.
void BossController::ClearSkillBag() {
    _skillBag.clear();
    _bagIndex = 0;
    _lastSkillIndex = -1;
}

// A reused boss starts from its template's counts, so a skill that this record leaves out does not keep the
// count of the boss's previous placement.
void BossController::ApplyKillCounts(const std::vector<int32_t>& killPerSkills) {
    for (size_t i = 0; i < skills.size() && i < _templateKillCounts.size(); ++i)
        skills[i].killCount = _templateKillCounts[i];
    // A listed count is raised to at least 1. With template counts 5 and 8, a record of just {0}
    // gives 1 and 8; entries beyond the skill list are ignored.
    for (size_t i = 0; i < killPerSkills.size() && i < skills.size(); ++i) {
        skills[i].killCount = std::max(killPerSkills[i], 1);
        ArmSkill(skills[i], 0);
    }
}

// Both refs are overwritten even when nothing is found, so a reused boss does not keep the
// previous player.
void BossController::FindPlayer() {
    SceneObject* found = FindTagged(playerTag);
    player = found ? &found->Tf() : nullptr;
    playerCrowd = found ? found->GetInChildren<CrowdManager>(true) : nullptr;
}

void BossController::SetRunning(bool running) {
    if (Animator* anim = animator.Get()) anim->SetBool(_runningHash, running);
}

void BossController::RefreshDisplay() {
    if (HpFill* fill = hpFill.Get()) fill->SetFillAmount(maxHp > 0 ? _currentHp / maxHp : 0);
    // Rounded up, so a boss with 0.4 health left shows 1 and not 0 while it still lives.
    if (TextMesh* text = hpText.Get()) text->SetText(std::to_string(static_cast<int64_t>(std::ceil(_currentHp))));
    if (SceneObject* display = hpObject.Get()) display->SetActive(_currentHp > 0);
}

// --- walking ---------------------------------------------------------------------------------------------------

void BossController::Update() {
    // Read before the early return, so a paused or standing boss also picks up the current endless
    // speed.
    if (std::optional<float> endless = MainController::CurrentEndlessMoveSpeed()) moveSpeed = *endless;
    if (_dead || _paused || (_reachedStopPoint && !_attackWhileMoving)) return;
    Walk();
    const float z = TF().Position().z;
    // Without a player the squad is taken to stand at z 0.
    const float playerZ = player ? player->Position().z : 0.0f;
    // A boss that attacks on the move reaches its stop point once and keeps walking, until the
    // release line below deactivates it. One that stops at the player returns before that line.
    if (_attackWhileMoving) {
        if (!_reachedStopPoint && z <= playerZ + stopDistanceZ) ReachStopPoint();
    } else if (_stopAtPlayer) {
        if (std::abs(playerZ - z) <= stopDistanceZ) ReachStopPoint();
        return;
    }
    if (TF().Position().z <= kReleaseZ) Owner().SetActive(false);
}

// The height of moveDirection is dropped and the rest normalised, so moveSpeed is the true ground
// speed in units per second. During an attack the boss may still move, but without the running
// animation.
void BossController::Walk() {
    SetRunning(!_isAttacking);
    Vec3 direction(moveDirection.x, 0, moveDirection.z);
    const float length = glm::length(direction);
    direction = length > kMinDirectionLength ? direction / length : Vec3(0.0f);
    Vec3 position = TF().Position() + direction * moveSpeed * Time::DeltaTime();
    if (lockY) position.y = fixedY;
    TF().SetPosition(position);
}

// Stopping the loop before starting it leaves a single attack loop alive. Listeners are called
// last, when the boss's state is already up to date.
void BossController::ReachStopPoint() {
    BeginEncounter();
    _reachedStopPoint = true;
    if (!_attackWhileMoving) SetRunning(false);
    StopAttackLoop();
    StartAttackLoop();
    OnBossReachPlayer.Invoke(this);
}

// Notes the soldier losses at the first contact of a placement, be it the stop point, a touch or
// damage. ReportDeath compares against this figure, so losses from before the encounter don't
// count.
void BossController::BeginEncounter() {
    if (_questEncounterStarted) return;
    _questEncounterStarted = true;
    const BossHooks& hooks = BossHooks::Current();
    _questLossBaseline = hooks.HasQuestRuntime() ? hooks.questSoldierLosses() : 0;
}

// Body contact costs the squad the kill count of the first skill, once per placement. Without
// skills, or with a count of 0, a touch does nothing and doesn't use up the one contact.
void BossController::TouchBody(Collider& other) {
    if (_dead || _paused || _contactDamageApplied || !other.CompareTag(playerTag)) return;
    if (skills.empty() || skills[0].killCount <= 0) return;
    CrowdManager* crowd = playerCrowd ? playerCrowd.Get() : &CrowdManager::Instance();
    _contactDamageApplied = true;
    BeginEncounter();
    crowd->RemoveMany(skills[0].killCount, DefeatCause::Boss);
}

// --- run control -----------------------------------------------------------------------------------------------

void BossController::Pause() {
    if (_dead) return;
    _paused = true;
    if (Animator* anim = animator.Get()) anim->SetSpeed(0);
    SetRunning(false);
}

void BossController::Resume() {
    if (_dead) return;
    Log::Info("Resume");
    _paused = false;
    if (Animator* anim = animator.Get()) anim->SetSpeed(1);
}

// Stops movement and attack timers as Pause does, but keeps the animator at normal speed, so the
// boss goes on animating while it waits.
void BossController::HoldBehindBoss() {
    if (_dead) return;
    _paused = true;
    SetRunning(false);
    if (Animator* anim = animator.Get()) anim->SetSpeed(1);
}

// Unlike Pause, this ends the attack loop. Resume lifts the pause but starts no new loop by
// itself.
void BossController::Stop() {
    if (_dead) return;
    _paused = true;
    StopAttackLoop();
    _isAttacking = false;
    SetRunning(false);
}

bool BossController::CanDealSkillDamage() const { return !_dead && !_paused && _isAttacking && IsActiveAndEnabled(); }

// Progress from 0 at the starting point to 99 at the stop point; the lower clamp of 1 keeps it
// from showing 100 while the boss lives.
int32_t BossController::GetLevelProgress() const {
    const float span = _maxPos - stopDistanceZ;
    // Placed at or inside its stop distance, the boss stands at its stop point from the start.
    if (!(span > 0)) return 99;
    // Holds the percentage still to walk. From z 60 with a stop distance of 10, the span is 50; at
    // z 35 this is 50 and the progress 50.
    const float walked = std::clamp((Tf().Position().z - stopDistanceZ) / span * 100, 1.0f, 100.0f);
    return 100 - TruncToInt(walked);
}

// --- attacks ---------------------------------------------------------------------------------------------------

int32_t BossController::NextSkillIndex() {
    if (_bagIndex >= _skillBag.size()) {
        _skillBag.clear();
        const int32_t count = static_cast<int32_t>(skills.size());
        for (int32_t i = 0; i < count; ++i)
            if (count < 2 || i != _lastSkillIndex) _skillBag.push_back(i);
        Random& random = Random::World();
        for (size_t k = 0; k < _skillBag.size(); ++k) {
            // Swaps each place with a random one from itself onward, which makes all orders
            // equally likely.
            const auto pick =
                static_cast<size_t>(random.Range(static_cast<int32_t>(k), static_cast<int32_t>(_skillBag.size())));
            std::swap(_skillBag[k], _skillBag[pick]);
        }
        _bagIndex = 0;
    }
    if (_skillBag.empty()) return -1;
    _lastSkillIndex = _skillBag[_bagIndex++];
    return _lastSkillIndex;
}

void BossController::StartAttackLoop() { AttackLoop(_attackGeneration).Forget(); }

// Raising the number retires the running loop, which passes its own to LoopStopped after waits.
// Effects and hit boxes are switched off here directly, because a retired loop returns without
// tidying up.
void BossController::StopAttackLoop() {
    ++_attackGeneration;
    for (size_t i = 0; i < skills.size(); ++i) {
        if (i < _effectGenerations.size()) ++_effectGenerations[i];
        StopSkillEffect(skills[i]);
        ArmSkill(skills[i], 0);
    }
    _isAttacking = false;
}

// Repeats pause check, delay, skill and disarming until death or a new generation. The delay also
// comes before the first skill.
Task<> BossController::AttackLoop(uint32_t generation) {
    while (!_dead) {
        while (_paused) {
            co_await NextFrame();
            if (LoopStopped(generation)) co_return;
        }
        if (delayBetweenSkills > 0) {
            if (!co_await WaitRunning(delayBetweenSkills, generation)) co_return;
            // WaitRunning also returns true when the boss dies during the wait.
            if (_dead) co_return;
        }
        const int32_t index = NextSkillIndex();
        if (index < 0) co_return;  // no skills: nothing to attack with
        // This reference is held across waits, so `skills` must not be resized while a loop runs.
        const SkillData& skill = skills[size_t(index)];
        _isAttacking = true;
        PlayAttack(skill);
        StartSkillEffect(size_t(index));

        const float duration = std::max(skill.skillDuration, kMinSkillDuration);
        float elapsed = 0;
        bool armed = false;
        while (elapsed < duration && !_dead) {
            if (!_paused) {
                // With a duration of 1 and a hit box delay of 0.4, the boxes are live from about
                // 0.4 to 1 second. A delay as long as the duration means that the skill never
                // strikes.
                if (!armed && elapsed >= std::max(skill.hitboxDelay, 0.0f)) {
                    ArmSkill(skill, skill.killCount);
                    if (skill.strikeSound) SoundManager::Instance().PlayOneShot(skill.strikeSound, 1);
                    armed = true;
                }
                elapsed += Time::DeltaTime();
            }
            co_await NextFrame();
            if (LoopStopped(generation)) co_return;
        }
        ArmSkill(skill, 0);
        _isAttacking = false;
    }
}

// Counts only frames in which the boss is not paused. False means that the loop was stopped and
// its caller must return without touching anything.
Task<bool> BossController::WaitRunning(float seconds, uint32_t generation) {
    float elapsed = 0;
    while (elapsed < seconds && !_dead) {
        co_await NextFrame();
        if (LoopStopped(generation)) co_return false;
        if (!_paused) elapsed += Time::DeltaTime();
    }
    co_return true;
}

void BossController::PlayAttack(const SkillData& skill) {
    // Keeps the hit boxes at 0 through the wind-up; AttackLoop sets the real count later.
    ArmSkill(skill, 0);
    if (skill.windUpSound) SoundManager::Instance().PlayOneShot(skill.windUpSound, 1);
    if (Animator* anim = animator.Get()) anim->CrossFade(skill.attackStateName, attackCrossFade, animatorLayer);
}

// Sets the single hit box and the list alike, as a skill may use either or both.
void BossController::ArmSkill(const SkillData& skill, int32_t amountKill) {
    if (BossSkillHitBox* box = skill.hitBox.Get()) box->SetUp(amountKill);
    for (const Ref<BossSkillHitBox>& entry : skill.hitBoxes)
        if (BossSkillHitBox* box = entry.Get()) box->SetUp(amountKill);
}

// --- skill effects ---------------------------------------------------------------------------------------------

// An effect must be a part of the boss that can be switched alone: not the boss itself, nor above it.
bool BossController::OwnsEffect(const SkillData& skill) const {
    SceneObject* effect = skill.vfxObject.Get();
    if (!effect || !effect->OwnerScene()) return false;
    // Stopping an effect deactivates its object, which would switch off the boss too if that
    // object were the boss or one of its parents.
    return effect != &Owner() && !Tf().IsChildOf(effect->Tf());
}

// Numbers are kept per skill, so restarting one effect retires only its own earlier run. Effects
// of other skills may outlast their attack and overlap this one.
void BossController::StartSkillEffect(size_t index) {
    const SkillData& skill = skills[index];
    if (!OwnsEffect(skill)) return;
    const uint32_t generation = ++_effectGenerations[index];
    StopSkillEffect(skill);
    SkillEffect(index, generation).Forget();
}

void BossController::StopSkillEffect(const SkillData& skill) {
    if (!OwnsEffect(skill)) return;
    for (ParticleSystem* particles : ParticlesUnder(*skill.vfxObject)) particles->Stop(false, true);
    skill.vfxObject->SetActive(false);
}

// Waits out the delay, plays the effect and switches it off after its lifetime; pauses stretch
// both waits. The generation is checked after each wait, so a retired run can't switch off the
// effect of a newer one.
Task<> BossController::SkillEffect(size_t index, uint32_t generation) {
    const auto stopped = [this, index, generation] { return !IsAlive() || _effectGenerations[index] != generation; };
    const float delay = skills[index].vfxDelay;
    float elapsed = 0;
    while (delay > 0 && elapsed < delay) {
        co_await NextFrame();
        if (stopped()) co_return;
        if (!_paused) elapsed += Time::DeltaTime();
    }
    SceneObject* effect = skills[index].vfxObject.Get();
    if (_dead || !effect) co_return;
    effect->SetActive(true);
    for (ParticleSystem* particles : ParticlesUnder(*effect)) {
        // Parts of the effect that are inactive by themselves stay silent.
        if (!particles->Owner().ActiveInHierarchy()) continue;
        particles->Stop(false, true);
        particles->Play(false);
    }
    const float lifeTime = skills[index].vfxLifeTime;
    // Without a lifetime the effect stays on until its skill starts again or StopAttackLoop runs.
    if (lifeTime <= 0) co_return;
    elapsed = 0;
    while (elapsed < lifeTime) {
        co_await NextFrame();
        if (stopped()) co_return;
        if (!_paused) elapsed += Time::DeltaTime();
    }
    StopSkillEffect(skills[index]);
}

// --- damage and death ------------------------------------------------------------------------------------------

bool BossController::OnHit(Projectile& projectile) {
    if (_dead) return false;
    TakeDamage(projectile.FloatDamage());
    return true;
}

// Negative damage counts as 0, so it can't heal, and health stops at 0: 130 damage to 100 health
// leaves 0 and calls Die. A pause gives no protection.
void BossController::TakeDamage(float damage) {
    if (_dead) return;
    // Comes before the health changes, so a boss killed by its first hit still has a loss baseline
    // for ReportDeath.
    BeginEncounter();
    _currentHp = std::max(_currentHp - std::max(damage, 0.0f), 0.0f);
    RefreshDisplay();
    if (_currentHp <= 0) Die();
}

void BossController::Die() {
    if (_dead) return;
    // Set before anything else, so a hit that arrives during the steps below is refused and the
    // kill is reported and paid once.
    _dead = true;
    for (const Ref<Collider>& collider : _bossColliders)
        if (Collider* alive = collider.Get()) alive->SetEnabled(false);
    ReportDeath();
    _paused = false;
    _isAttacking = false;
    PlayDeathFeedback();
    PayCoins();
    StopDeathRoutine();
    DeathRoutine(_deathGeneration).Forget();
}

// The attempt and item counts always rise; quest reports need a quest runtime. A flawless kill
// means that the loss count still equals the one noted when the encounter began.
void BossController::ReportDeath() {
    AttemptTracker::RecordKill();
    PlayerDataTracker::SetItemsCleared(PlayerDataTracker::ItemsCleared() + 1);
    const BossHooks& hooks = BossHooks::Current();
    if (!hooks.HasQuestRuntime()) return;
    if (hooks.recordQuestBossKilled) hooks.recordQuestBossKilled();
    if (_questEncounterStarted && hooks.questSoldierLosses() == _questLossBaseline &&
        hooks.recordQuestBossKilledWithoutLoss)
        hooks.recordQuestBossKilledWithoutLoss();
}

void BossController::PlayDeathFeedback() {
    if (const SoundData* sounds = SoundData::Default()) SoundManager::Instance().PlayOneShot(sounds->bossDie, 1);
    // Ends the attack and its effects before the death animation is started, so no armed hit box
    // is left on a dying boss.
    StopAttackLoop();
    if (Animator* anim = animator.Get()) {
        anim->SetBool(_runningHash, false);
        anim->CrossFade(dieStateName, dieCrossFade, animatorLayer);
    }
    if (!deathVfxTemplate.empty() && Templates::Has(deathVfxTemplate)) {
        SceneObject& effect = Templates::Instantiate(deathVfxTemplate);
        const Transform& point = deathVfxPoint ? *deathVfxPoint : Tf();
        effect.Tf().SetPositionAndRotation(point.Position(), point.Rotation());
        // A lifetime of 0 or less schedules no removal. The Ref covers the case that the effect is
        // destroyed earlier by other means.
        if (deathVfxLifeTime > 0) {
            Ref<SceneObject> held(effect);
            Scheduler::Current().Schedule(Clock::Scaled, deathVfxLifeTime, 0, [held] {
                if (SceneObject* alive = held.Get()) SceneObject::Destroy(alive);
            });
        }
    }
    CameraShaker::Instance().ShakeDefault();
    Vibrator::Vibrate(VibrationPresetType::Medium);
}

void BossController::PayCoins() {
    std::string displayText;
    const BigInt coins = GameController::Instance().OnCoinClaim(CoinType::Boss, displayText);
    CoinSpawner::Instance().SpawnCoin(coins, TF().Position(), Vec3(1.0f), displayText);
}

// Keeps the body in place for the death delay, in scaled game time, then tells the listeners and
// deactivates it.
Task<> BossController::DeathRoutine(uint32_t generation) {
    if (deathDelay > 0) co_await Delay(Seconds(deathDelay), Clock::Scaled);
    // The boss may have been destroyed or placed anew during the delay; its old death must not end
    // the new use.
    if (!IsAlive() || generation != _deathGeneration) co_return;
    OnBossDestroyed.Invoke(this);
    // Checked again because a listener may have reused the boss during the call, and then it has
    // to stay active.
    if (generation == _deathGeneration) Owner().SetActive(false);
}

}  // namespace lf
