#pragma once
// One boss of a level or an endless chunk. It waits where it was placed until the run starts, walks toward the
// squad until it reaches its stop point and attacks there in a loop, each attack one of its skills drawn from a
// shuffled bag. Its body kills soldiers once when it touches the squad; shots lower its hit points, and at zero
// it falls, pays its coins and, after its death delay, tells the boss manager and goes back to its pool.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "foundation/singletons/BaseMono.h"
#include "level/BonePoses.h"
#include "level/bosses/SkillData.h"
#include "level/records/BossObstacle.h"
#include "run/projectiles/IProjectileHit.h"

namespace lf {

class Animator;
class Collider;
class CrowdManager;
class HpFill;
class TextMesh;

class BossController : public BaseMono, public IProjectileHit {
public:
    float maxHp = 100;  // replaced from the level data
    Ref<Transform> player;
    std::string playerTag = "Player";
    Ref<CrowdManager> playerCrowd;

    // Movement.
    Vec3 moveDirection{0, 0, -1};  // in world axes; only its x and z count
    float moveSpeed = 3;           // metres per second; set when the run starts
    float stopDistanceZ = 3;       // metres to the player's z at which the boss stops
    bool lockY = true;
    float fixedY = 0;

    // Animation.
    Ref<Animator> animator;  // found among the children when empty
    Ref<Transform> boneRoot;
    int animatorLayer = 0;
    std::string dieStateName = "Die";
    float attackCrossFade = 0.08f;  // seconds
    float dieCrossFade = 0.08f;     // seconds
    std::string runningParam = "IsRunning";

    // Combat.
    std::vector<SkillData> skills;
    float delayBetweenSkills = 1;  // seconds of unpaused time before each attack

    // Hit-point display.
    Ref<HpFill> hpFill;
    Ref<TextMesh> hpText;
    Ref<SceneObject> hpObject;

    // Death.
    std::string deathVfxTemplate;  // none when empty
    Ref<Transform> deathVfxPoint;
    float deathVfxLifeTime = 2;  // seconds
    float deathDelay = 0.8f;     // seconds of game time between the fall and the boss leaving
    bool destroyOnDeath = true;

    Signal<BossController*> OnBossDestroyed;
    Signal<BossController*> OnBossReachPlayer;

    // Placement flags, set by the caller after SetData.
    bool IsStopBehind() const { return _isStopBehind; }
    void SetIsStopBehind(bool value) { _isStopBehind = value; }
    bool IsEndGame() const { return _isEndGame; }
    void SetIsEndGame(bool value) { _isEndGame = value; }
    bool StopAtPlayer() const { return _stopAtPlayer; }
    void SetStopAtPlayer(bool value) { _stopAtPlayer = value; }
    bool AttackWhileMoving() const { return _attackWhileMoving; }
    void SetAttackWhileMoving(bool value) { _attackWhileMoving = value; }

    // Places and arms a boss taken from its pool: paused, waiting where the record puts it.
    void SetData(const BossData& data);
    bool OnHit(Projectile& projectile) override;
    void TakeDamage(float damage);

    // Run control by the boss manager; each is ignored once the boss is dead.
    void Pause();
    void Resume();
    // Stands still, animated, while another boss blocks the run.
    void HoldBehindBoss();
    void Stop();
    void SetSpeed(float speed) { moveSpeed = speed; }

    // How far the boss has come from where it was placed toward its stop point, in percent: 0 at placement, 99
    // at the stop point. Only the win reports 100.
    int32_t GetLevelProgress() const;

    float CurrentHp() const { return _currentHp; }
    bool IsDead() const { return _dead; }
    bool IsPaused() const { return _paused; }
    bool IsAttacking() const { return _isAttacking; }
    bool ReachedStopPoint() const { return _reachedStopPoint; }
    int32_t LastSkillIndex() const { return _lastSkillIndex; }
    bool CanDealSkillDamage() const;

    // The next skill of the shuffled bag, refilled when it is used up; none twice in a row.
    int32_t NextSkillIndex();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override { TouchBody(other); }
    void OnTriggerStay(Collider& other) override { TouchBody(other); }

    void CacheBones();
    void ResetPose();
    void RestoreColliders();
    void ClearSkillBag();
    void ApplyKillCounts(const std::vector<int32_t>& killPerSkills);
    void FindPlayer();
    void SetRunning(bool running);
    void RefreshDisplay();

    void Walk();
    void ReachStopPoint();
    void BeginEncounter();
    void TouchBody(Collider& other);

    void StartAttackLoop();
    void StopAttackLoop();
    Task<> AttackLoop(uint32_t generation);
    // Waits `seconds` of the boss's unpaused game time, ending early when it dies; false when the loop was
    // stopped meanwhile.
    Task<bool> WaitRunning(float seconds, uint32_t generation);
    bool LoopStopped(uint32_t generation) const { return !IsAlive() || generation != _attackGeneration; }
    void PlayAttack(const SkillData& skill);
    static void ArmSkill(const SkillData& skill, int32_t amountKill);

    bool OwnsEffect(const SkillData& skill) const;
    void StartSkillEffect(size_t index);
    void StopSkillEffect(const SkillData& skill);
    Task<> SkillEffect(size_t index, uint32_t generation);

    void Die();
    void ReportDeath();
    void PlayDeathFeedback();
    void PayCoins();
    Task<> DeathRoutine(uint32_t generation);
    void StopDeathRoutine() { ++_deathGeneration; }

    float _maxPos = 0;
    float _currentHp = 0;
    bool _dead = false;
    bool _paused = false;
    bool _reachedStopPoint = false;
    bool _isAttacking = false;
    bool _contactDamageApplied = false;
    int _runningHash = 0;
    int _dieHash = 0;
    std::vector<int32_t> _skillBag;
    size_t _bagIndex = 0;
    int32_t _lastSkillIndex = -1;
    // A routine of an older generation ends at its next step: stopping one is raising its generation.
    uint32_t _attackGeneration = 0;
    uint32_t _deathGeneration = 0;
    std::vector<uint32_t> _effectGenerations;  // one per skill
    BonePoses _initialBonePoses;
    std::vector<Ref<Collider>> _bossColliders;
    std::vector<bool> _initialColliderStates;
    std::vector<int32_t> _templateKillCounts;  // by skill, as the template set them

    bool _isStopBehind = false;
    bool _isEndGame = false;
    bool _stopAtPlayer = true;
    bool _attackWhileMoving = false;

    bool _questEncounterStarted = false;
    int64_t _questLossBaseline = 0;
};

}  // namespace lf
