#pragma once
// The player's squad: its soldiers, their ring formation and how each glides to its slot, the gains and losses
// that gates, enemies, obstacles and bosses cause with the feedback of each, and the defeat when the last
// soldier falls. The formation lives in the squad root's local space, which steering moves sideways.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/DelayedCall.h"
#include "engine/core/Math.h"
#include "engine/scene/Tween.h"
#include "foundation/events/DefeatCause.h"
#include "foundation/singletons/MonoSingleton.h"
#include "run/squad/CrowdConfig.h"
#include "run/squad/NearestSlotSearch.h"

namespace lf {

class Animator;
class ChangeSoldierText;
class ParticleSystem;
class PlayerController;
class PlayerLoadout;
class PlayerLoadoutController;

// One soldier of the squad.
struct Agent {
    Ref<Transform> root;  // the pooled soldier object
    Ref<PlayerLoadout> loadout;
    Ref<Animator> animator;
    Vec3 localVel{0.0f};  // of the smoothed glide to the slot
    int32_t tier = 0;
    int32_t slotIndex = -1;

    bool IsAlive() const { return root.Get() != nullptr; }
};

class CrowdManager : public MonoSingleton<CrowdManager> {
public:
    // Level data and the network decide how many soldiers join; the squad stops growing here.
    static constexpr int32_t kMaxSoldiers = 5000;
    static constexpr Seconds kAddReflowWindow = 300ms;
    static constexpr Seconds kJuiceReflowWindow = 400ms;
    static constexpr Seconds kShootPulse = 100ms;
    static constexpr float kAnimDampTime = 0.08f;  // seconds

    Ref<Transform> playerParent;  // the squad root; the manager's own transform when empty
    CrowdConfig config;
    Ref<PlayerController> controller;
    Ref<PlayerLoadoutController> loadoutController;
    Ref<ParticleSystem> addEffect;
    bool freezeFormation = false;
    // The squad's front contact volume, kept just ahead of the front soldiers.
    Ref<Transform> playerTrigger;
    float playerTriggerForwardOffset = 0.7f;  // metres
    float playerTriggerForwardSign = 1;
    bool hidePlayerTriggerWhenEmpty = true;
    bool forcePlayerTriggerTag = true;
    AudioClipPtr addPlayerSound, removePlayerSound;
    Ref<ChangeSoldierText> addText, removeText;

    int32_t AgentCount() const { return static_cast<int32_t>(_agents.size()); }
    const std::vector<Agent>& Agents() const { return _agents; }
    bool IsDefeated() const { return _defeatFired; }
    Transform* LeaderRoot() const { return _leaderRoot.Get(); }

    void InitGame(int32_t amountInit);
    void AddMany(int32_t count, bool playJuice);
    void RemoveMany(int32_t count, DefeatCause cause);
    // Removes the soldier whose root is `hit` or one of its ancestors; nothing when there is none.
    void RemoveAgent(Transform* hit, DefeatCause cause);

    // Clears `outList` and appends every live soldier, in squad order, without allocating once the list has
    // been as long. The entries stay valid until the squad next changes.
    void GetAllAgentNonAlloc(std::vector<const Agent*>* outList);
    int32_t GetFollowersCount() const;

    void SetAllSoldierMoveAnim(float move, float speed);
    // At most one pulse runs: volleys closer than the pulse re-trigger the animation once.
    void SetAllSoldierShootAnim();
    void ResetAllShootAnim();

    void BeginGateReflow(float duration);
    void CancelCurrentFormationReflow();
    bool IsLossReflowing() const;
    bool IsFormationReflowing() const;
    Vec3 GetNextSoldierPosition();
    static float GetRingStartAngle(int32_t ring, int32_t count, float step);

    // The slots of a formation of `count`, as the soldiers use them now (with the collect pulse's spacing).
    const std::vector<Vec3>& ComputeSlots(int32_t count);
    float SpacingMultiplier() const { return _spacingJuiceMul; }
    void PlayCollectJuice(int32_t addedCount, bool openReflowWindow);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Transform& SquadRoot() const;
    double Now() const;

    void UpdateFormation();
    void LerpRotations();
    void UpdateLossTimers();
    void MoveTowardSlot(Agent& agent, Vec3 slot);
    void AssignNearestSlots();
    void MarkAssignmentDirty();
    void SortBySlot();
    void ClearVelocities();
    void SnapFormation();
    void ForceFormationAfterAdd();
    void OpenReflowWindow(double seconds);
    void ClearReflowState();
    void ScheduleLossReflow();

    bool AddSingle(Vec3 worldPosition);
    void RemoveAt(size_t index);
    void AfterLoss();
    void FireDefeat(DefeatCause cause);
    void UpdateLeader();
    void PlaySound(const AudioClipPtr& clip);

    void SetupPlayerTrigger();
    void UpdatePlayerTrigger();

    std::vector<Agent> _agents;

    std::vector<Vec3> _cachedSlots;
    int32_t _cachedSlotCount = -1;
    float _cachedSpacingX = 0, _cachedSpacingZ = 0;
    float _cachedMinSlotZ = 0, _cachedMaxSlotZ = 0;
    NearestSlotSearch _slotSearch;

    float _spacingJuiceMul = 1;
    float _runtimeFollowSmoothTime = 0.08f;
    Tween _spacingTween, _scaleTween;

    double _reflowUntil = 0, _lossReflowUntil = 0, _lossReflowAt = 0;
    bool _pauseFormationByLoss = false;
    bool _waitingLossReflow = false;
    bool _slotAssignmentDirty = false;
    bool _wasFormationReflowing = false;

    bool _defeatFired = false;
    bool _animShoot = false;
    bool _resetting = false;  // InitGame is giving the soldiers back
    DelayedCall _shootPulse;
    Ref<Transform> _leaderRoot;
};

}  // namespace lf
