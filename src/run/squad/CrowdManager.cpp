/*
 * Keeps the soldiers in a list whose order decides their slots, and glides each toward its slot
 * every frame. Normally the list index is the slot; after a change a reflow window opens in which
 * each soldier heads for a nearby slot instead, and when it closes the list is sorted to match.
 * Gains snap the squad into place at once, while losses hold it still for a moment before it
 * closes up. The formation, the front trigger and the placing of newcomers share one slot cache,
 * filled by ComputeSlots.
 */
#include "run/squad/CrowdManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/Animator.h"
#include "engine/scene/ParticleSystem.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/pools/PoolManager.h"
#include "level/bosses/BossManager.h"
#include "run/camera/CameraShaker.h"
#include "run/player/PlayerController.h"
#include "run/player/PlayerManager.h"
#include "run/squad/ChangeSoldierText.h"
#include "run/squad/FormationSlots.h"
#include "run/squad/SquadHooks.h"
#include "run/state/GameRunManager.h"
#include "run/weapons/PlayerLoadout.h"
#include "run/weapons/PlayerLoadoutController.h"
#include "services/analytics/AttemptTracker.h"
#include "shell/audio/SoundManager.h"
#include "shell/haptics/Vibrator.h"

namespace lf {
namespace {

// Keeps the animator's damping step above zero on a frame without game time.
constexpr float kMinDeltaTime = 0.0001f;        // seconds
constexpr float kMinFollowSmoothTime = 0.001f;  // seconds
constexpr float kMinLossReflow = 0.01f;         // seconds
constexpr Vec3 kRemoveEffectLift{0.0f, 0.5f, 0.0f};
// Rotations this close to the facing are taken as reached, so that settled soldiers are no longer written.
constexpr float kFacingReached = 1.0f - 1e-6f;

int MoveHash() {
    static const int hash = Animator::StringToHash("move");
    return hash;
}
int SpeedHash() {
    static const int hash = Animator::StringToHash("speed");
    return hash;
}
int ShootHash() {
    static const int hash = Animator::StringToHash("shoot");
    return hash;
}

// Live soldiers first, by slot; a soldier that lost its object sorts after them.
int32_t SortKey(const Agent& agent) { return agent.IsAlive() ? agent.slotIndex : std::numeric_limits<int32_t>::max(); }

}  // namespace

Transform& CrowdManager::SquadRoot() const { return playerParent ? *playerParent : Tf(); }

// The one clock behind the reflow and loss deadlines; they are kept in double, as the sums must
// still resolve hundredths of a second late in a session.
double CrowdManager::Now() const { return Time::TimeSinceStart(); }

void CrowdManager::OnEnable() { SetupPlayerTrigger(); }

void CrowdManager::OnDisable() {
    _spacingTween.Kill();
    _scaleTween.Kill();
    _shootPulse.Cancel();
    // The cancelled pulse was what would have cleared this flag; left set, it would block the
    // shoot animation until the next InitGame.
    _animShoot = false;
}

// The loss timers run after the formation, so a reflow they open moves the soldiers from the next
// frame on.
void CrowdManager::Update() {
    UpdateFormation();
    LerpRotations();
    UpdateLossTimers();
    UpdatePlayerTrigger();
}

// --- slots ---

const std::vector<Vec3>& CrowdManager::ComputeSlots(int32_t count) {
    // The collect pulse widens the spacing itself, so while it runs the slots are recomputed on
    // each frame that changes the multiplier. At a multiplier of 1.2, 0.55 m becomes 0.66 m.
    float spacingX = config.spacingX * _spacingJuiceMul;
    float spacingZ = config.spacingZ * _spacingJuiceMul;
    // Gives an empty squad one cache key, whatever the spacing.
    if (count <= 0) spacingX = spacingZ = 0;
    // The result is a reference to the shared buffer: a later call with another count or spacing
    // rewrites it under whoever still holds it.
    if (count == _cachedSlotCount && spacingX == _cachedSpacingX && spacingZ == _cachedSpacingZ) return _cachedSlots;
    const SlotDepth depth = ComputeFormationSlots(count, spacingX, spacingZ, _cachedSlots);
    _cachedMinSlotZ = depth.minZ;
    _cachedMaxSlotZ = depth.maxZ;
    _cachedSlotCount = count;
    _cachedSpacingX = spacingX;
    _cachedSpacingZ = spacingZ;
    return _cachedSlots;
}

float CrowdManager::GetRingStartAngle(int32_t ring, int32_t count, float) { return RingStartAngle(ring, count); }

// With 7 soldiers this takes the last slot of a formation of 8, turned from the squad root's space
// into world space. The cache then holds the larger formation until the next call asks for the
// real count.
Vec3 CrowdManager::GetNextSoldierPosition() {
    const std::vector<Vec3>& slots = ComputeSlots(AgentCount() + 1);
    if (slots.empty()) return Tf().Position();
    return SquadRoot().TransformPoint(slots.back());
}

// --- formation ---

void CrowdManager::UpdateFormation() {
    // Soldiers hang still between a loss and its reflow; UpdateLossTimers lifts the pause.
    if (_pauseFormationByLoss) return;
    const bool windowOpen = _reflowUntil > 0 && Now() < _reflowUntil;
    if (!windowOpen) {
        // First frame after a window. Sorting the list by the slots just taken lets the index
        // order below give each soldier the place it already has; without it they would cross over
        // one another.
        if (_wasFormationReflowing) {
            SortBySlot();
            UpdateLeader();
            ClearVelocities();
            _wasFormationReflowing = false;
        }
        // Freezing holds the settled formation only; an open window still moves the soldiers above
        // and below this setting's reach.
        if (freezeFormation) return;
        const std::vector<Vec3>& slots = ComputeSlots(AgentCount());
        size_t k = 0;
        for (Agent& agent : _agents) {
            // Entries without an object use up no slot, so the living close ranks: with the second
            // of four gone, the others take slots 0, 1 and 2.
            if (!agent.IsAlive()) continue;
            if (k >= slots.size()) break;
            MoveTowardSlot(agent, slots[k]);
            agent.slotIndex = static_cast<int32_t>(k++);
        }
        return;
    }
    _wasFormationReflowing = true;
    const std::vector<Vec3>& slots = ComputeSlots(AgentCount());
    // Slots are dealt out once per change, not per frame, so soldiers keep their targets while
    // they move.
    if (_slotAssignmentDirty) AssignNearestSlots();
    for (Agent& agent : _agents) {
        if (!agent.IsAlive() || agent.slotIndex < 0 || agent.slotIndex >= static_cast<int32_t>(slots.size())) continue;
        MoveTowardSlot(agent, slots[static_cast<size_t>(agent.slotIndex)]);
    }
}

void CrowdManager::MoveTowardSlot(Agent& agent, Vec3 slot) {
    Transform& root = *agent.root;
    const Vec3 position = root.LocalPosition();
    // Both must hold: a soldier crossing its slot with speed left still has to be damped to rest.
    if (position == slot && agent.localVel == Vec3(0.0f)) return;
    const Vec3 next =
        SmoothDamp(position, slot, agent.localVel, std::max(_runtimeFollowSmoothTime, kMinFollowSmoothTime),
                   std::numeric_limits<float>::infinity(), Time::DeltaTime());
    if (next != position) root.SetLocalPosition(next);
}

// Reads the cached slots directly, so ComputeSlots must have run just before with the current
// count. Soldiers choose in list order. One that gets no slot keeps the -1 set by
// MarkAssignmentDirty and is passed over by UpdateFormation.
void CrowdManager::AssignNearestSlots() {
    _slotSearch.Reset(_cachedSlots);
    for (Agent& agent : _agents) {
        if (!agent.IsAlive()) continue;
        const int32_t slot = _slotSearch.TakeNearest(agent.root->LocalPosition());
        if (slot >= 0) agent.slotIndex = slot;
    }
    _slotAssignmentDirty = false;
}

void CrowdManager::MarkAssignmentDirty() {
    _slotAssignmentDirty = true;
    for (Agent& agent : _agents) agent.slotIndex = -1;
}

void CrowdManager::SortBySlot() {
    // An insertion sort: stable, allocation-free, and quick on a list that a reflow has only slightly shuffled.
    for (size_t i = 1; i < _agents.size(); ++i) {
        const int32_t key = SortKey(_agents[i]);
        size_t j = i;
        while (j > 0 && SortKey(_agents[j - 1]) > key) --j;
        // Lifts entry i out and drops it in at j, shifting those between up by one. For slots 0,
        // 2, 1 the last entry stops at j = 1, giving 0, 1, 2.
        if (j != i)
            std::rotate(_agents.begin() + static_cast<ptrdiff_t>(j), _agents.begin() + static_cast<ptrdiff_t>(i),
                        _agents.begin() + static_cast<ptrdiff_t>(i) + 1);
    }
    // Closes gaps in the numbering, so that index and slot agree again.
    for (size_t i = 0; i < _agents.size(); ++i) _agents[i].slotIndex = static_cast<int32_t>(i);
}

void CrowdManager::ClearVelocities() {
    for (Agent& agent : _agents) agent.localVel = Vec3(0.0f);
}

// Puts the soldiers on their slots at once, in list order and with no speed left to carry them
// off. Clearing the dirty flag keeps an open window from dealing the slots out again.
void CrowdManager::SnapFormation() {
    const std::vector<Vec3>& slots = ComputeSlots(AgentCount());
    size_t k = 0;
    for (Agent& agent : _agents) {
        if (!agent.IsAlive() || k >= slots.size()) continue;
        if (agent.root->LocalPosition() != slots[k]) agent.root->SetLocalPosition(slots[k]);
        agent.slotIndex = static_cast<int32_t>(k++);
        agent.localVel = Vec3(0.0f);
    }
    _slotAssignmentDirty = false;
    _wasFormationReflowing = false;
    UpdatePlayerTrigger();
}

// The order matters: ClearReflowState zeroes the deadline that OpenReflowWindow sets, and
// SnapFormation clears the flag that MarkAssignmentDirty raises. A pause or a fast glide left from
// a recent loss ends here too.
void CrowdManager::ForceFormationAfterAdd() {
    ClearReflowState();
    ClearVelocities();
    _runtimeFollowSmoothTime = config.followSmoothTime;
    SnapFormation();
    OpenReflowWindow(Seconds(kAddReflowWindow).count());
    MarkAssignmentDirty();
    UpdatePlayerTrigger();
}

void CrowdManager::OpenReflowWindow(double seconds) { _reflowUntil = Now() + seconds; }

void CrowdManager::ClearReflowState() {
    _reflowUntil = _lossReflowUntil = _lossReflowAt = 0;
    _pauseFormationByLoss = _waitingLossReflow = _slotAssignmentDirty = _wasFormationReflowing = false;
}

// During the pause after a loss this window has no effect: the formation stands still, and the
// loss reflow then sets its own deadline over it.
void CrowdManager::BeginGateReflow(float duration) {
    OpenReflowWindow(std::max(duration, kMinLossReflow));
    MarkAssignmentDirty();
}

void CrowdManager::CancelCurrentFormationReflow() {
    ClearReflowState();
    ClearVelocities();
}

// The loss deadline is set when the pause ends, so the pause itself does not count as reflowing.
bool CrowdManager::IsLossReflowing() const { return Now() < _lossReflowUntil; }

bool CrowdManager::IsFormationReflowing() const { return Now() < _reflowUntil; }

// --- facing ---

void CrowdManager::LerpRotations() {
    // Without a squad root the first soldier sets the facing for the rest.
    Transform* reference = playerParent ? playerParent.Get() : _leaderRoot.Get();
    if (!reference) return;
    Vec3 forward = reference->Forward();
    forward.y = 0;
    // A reference that points almost straight up or down has no heading on the ground, so the
    // soldiers keep theirs.
    if (glm::dot(forward, forward) <= 0.001f) return;
    const Quat target = LookRotation(forward, Vec3(0, 1, 0));
    // The exponential form turns by the same amount at any frame rate. With a rate of 12, a frame
    // of 1/60 s gives t = 1 - e^-0.2, about 0.18, and two such frames equal one of 1/30 s.
    const float t = 1.0f - std::exp(-config.rotateLerp * Time::DeltaTime());
    for (Agent& agent : _agents) {
        if (!agent.IsAlive()) continue;
        const Quat current = agent.root->Rotation();
        if (current == target) continue;
        Quat next = Slerp(current, target, t);
        // The absolute value is needed because q and -q are the same rotation. Storing the exact
        // target lets the equality test above skip this soldier next frame.
        if (std::fabs(glm::dot(next, target)) >= kFacingReached) next = target;
        agent.root->SetRotation(next);
    }
}

// --- losses ---

void CrowdManager::ScheduleLossReflow() {
    // Further losses during the wait join the first and do not extend it: with a delay of 0.05 s,
    // losses at 0 and 0.03 s both reflow at 0.05 s.
    if (_waitingLossReflow) return;
    _pauseFormationByLoss = true;
    _waitingLossReflow = true;
    _lossReflowAt = Now() + std::max(config.lossReflowDelay, 0.0f);
    _runtimeFollowSmoothTime = config.followSmoothTime;
    ClearVelocities();
}

void CrowdManager::UpdateLossTimers() {
    const double now = Now();
    if (_waitingLossReflow && now >= _lossReflowAt) {
        _waitingLossReflow = false;
        _pauseFormationByLoss = false;
        const double duration = std::max(config.lossReflowDuration, kMinLossReflow);
        _reflowUntil = _lossReflowUntil = now + duration;
        _runtimeFollowSmoothTime = std::max(config.lossFollowSmoothTime, kMinFollowSmoothTime);
        ClearVelocities();
        MarkAssignmentDirty();
        UpdatePlayerTrigger();
    } else if (_lossReflowUntil > 0 && now >= _lossReflowUntil) {
        _lossReflowUntil = 0;
        _runtimeFollowSmoothTime = config.followSmoothTime;
        ClearVelocities();
    }
}

// --- gains ---

void CrowdManager::AddMany(int32_t count, bool playJuice) {
    // While InitGame gives soldiers back, a newcomer would be lost when the list is cleared.
    if (count <= 0 || _resetting) return;
    const int32_t first = AgentCount();
    // With 4990 soldiers a gain of 25 is cut to 10.
    count = std::min(count, kMaxSoldiers - first);
    if (count <= 0) return;
    // One layout for the final size serves all newcomers, who take its tail from index `first`.
    // The reference must last through the loop, so AddSingle must not ask for other slots.
    const std::vector<Vec3>& slots = ComputeSlots(first + count);
    const Transform& root = SquadRoot();
    int32_t added = 0;
    while (added < count && AddSingle(root.TransformPoint(slots[static_cast<size_t>(first + added)]))) ++added;
    // The pool may run out early; what follows, including the popup, counts the soldiers that
    // really joined.
    if (added == 0) return;

    AttemptTracker::RecordSoldiers(AgentCount());
    if (const auto& recordQuestSoldiers = SquadHooks::Current().recordQuestSoldiers) recordQuestSoldiers(AgentCount());
    UpdateLeader();
    PlaySound(addPlayerSound);
    Vibrator::Vibrate(VibrationPresetType::TireDes);
    CameraShaker::Instance().ShakeLight();
    ForceFormationAfterAdd();
    if (loadoutController) loadoutController->OnAddPlayer();
    if (addEffect) addEffect->Play();
    if (addText) addText->OnChangeSoldier(fmt::format("+{}", added));
    EventManager::Raise(OnUpdateInfoText{false});
    // Passes false because ForceFormationAfterAdd has already opened a window.
    if (playJuice) PlayCollectJuice(added, false);
}

bool CrowdManager::AddSingle(Vec3 worldPosition) {
    SceneObject* soldier = PoolManager::Instance().Get(ObjectKey::Soldier);
    if (!soldier) return false;
    Transform& root = SquadRoot();
    Transform& transform = soldier->Tf();
    transform.SetParent(&root, true);
    transform.SetPositionAndRotation(worldPosition, root.Rotation());
    // Set after parenting, so that local scale is 1 even when the root is in the middle of a
    // collect pulse.
    transform.SetLocalScale(Vec3(1.0f));
    soldier->SetTag("Player");
    Agent agent;
    agent.root = transform;
    agent.loadout = soldier->Get<PlayerLoadout>();
    agent.animator = soldier->GetInChildren<Animator>(true);
    // Paired with RemovePlayerLoadout, which must run before the soldier goes back to the pool.
    if (agent.loadout && loadoutController) loadoutController->AddPlayerLoadout(*agent.loadout);
    _agents.push_back(std::move(agent));
    return true;
}

void CrowdManager::PlayCollectJuice(int32_t, bool openReflowWindow) {
    if (!config.enableCollectJuice) return;
    if (openReflowWindow) {
        OpenReflowWindow(Seconds(kJuiceReflowWindow).count());
        MarkAssignmentDirty();
    }
    const auto setSpacing = [this](float value) { _spacingJuiceMul = value; };
    _spacingTween.Kill();
    // Starts from the current multiplier, so a pulse that interrupts another goes on from there
    // without a jump. The second tween brings it back to 1.
    _spacingTween = Tween::FromTo(_spacingJuiceMul, config.juiceSpacingPeak, Seconds(config.juiceSpacingUp), setSpacing)
                        .SetEase(Ease::Linear)
                        .SetLink(*this)
                        .OnComplete([this, setSpacing] {
                            _spacingTween =
                                Tween::FromTo(_spacingJuiceMul, 1.0f, Seconds(config.juiceSpacingDown), setSpacing)
                                    .SetEase(Ease::Linear)
                                    .SetLink(*this);
                        });
    Transform* root = playerParent.Get();
    // The scale half needs an assigned squad root; the manager's own transform is never scaled in
    // its place.
    if (!root) return;
    _scaleTween.Kill();
    _scaleTween = Tween::LocalScale(*root, config.juiceScalePeak, Seconds(config.juiceScaleUp))
                      .SetEase(Ease::Linear)
                      .OnComplete([this, root] {
                          _scaleTween =
                              Tween::LocalScale(*root, 1.0f, Seconds(config.juiceScaleDown)).SetEase(Ease::Linear);
                      });
}

// --- removals ---

void CrowdManager::RemoveMany(int32_t count, DefeatCause cause) {
    if (count <= 0 || _defeatFired) return;
    for (int32_t removed = 0; removed < count; ++removed) {
        // Takes from the back, so the leader at the front goes last.
        auto last = std::find_if(_agents.rbegin(), _agents.rend(), [](const Agent& agent) { return agent.IsAlive(); });
        if (last == _agents.rend()) break;
        // Turns the reverse iterator into an index: for the last of 5 entries the distance to rend
        // is 5, so the index is 4.
        RemoveAt(static_cast<size_t>(std::distance(last, _agents.rend()) - 1));
    }
    EventManager::Raise(OnUpdateInfoText{false});
    if (GetFollowersCount() == 0) {
        FireDefeat(cause);
        return;
    }
    UpdateLeader();
    // The requested count is also the number removed here, since asking for more than are alive
    // empties the squad and ends in defeat above.
    if (removeText) removeText->OnChangeSoldier(fmt::format("-{}", count));
    AfterLoss();
}

void CrowdManager::RemoveAgent(Transform* hit, DefeatCause cause) {
    if (!hit) return;
    for (size_t i = _agents.size(); i-- > 0;) {
        const Agent& agent = _agents[i];
        if (!agent.IsAlive() || !hit->IsChildOf(*agent.root)) continue;
        // Erasing invalidates `agent`, so the loop is left right after this one removal.
        RemoveAt(i);
        EventManager::Raise(OnUpdateInfoText{false});
        if (GetFollowersCount() == 0) {
            FireDefeat(cause);
            return;
        }
        UpdateLeader();
        AfterLoss();
        return;
    }
}

void CrowdManager::AfterLoss() {
    PlaySound(removePlayerSound);
    Vibrator::Vibrate(VibrationPresetType::TireDes);
    ScheduleLossReflow();
    UpdatePlayerTrigger();
}

// The effect needs the soldier's position and the controller its loadout, so both come before the
// release. An entry whose object is already gone is just erased, with no effect and no quest loss.
// Callers with survivors refresh the leader.
void CrowdManager::RemoveAt(size_t index) {
    if (index >= _agents.size()) return;
    Agent& agent = _agents[index];
    if (agent.IsAlive()) {
        const SquadHooks& hooks = SquadHooks::Current();
        if (hooks.recordQuestSoldierLost) hooks.recordQuestSoldierLost();
        PoolManager& pools = PoolManager::Instance();
        if (SceneObject* effect = pools.Get(ObjectKey::RemovePlayerEffect))
            effect->Tf().SetPosition(agent.root->Position() + kRemoveEffectLift);
        if (agent.loadout && loadoutController) loadoutController->RemovePlayerLoadout(*agent.loadout);
        pools.Release(ObjectKey::Soldier, &agent.root->Owner());
    }
    _agents.erase(_agents.begin() + static_cast<ptrdiff_t>(index));
    MarkAssignmentDirty();
}

void CrowdManager::FireDefeat(DefeatCause cause) {
    // One defeat per level; InitGame arms it again.
    if (_defeatFired) return;
    Log::Info("Thua");
    _pauseFormationByLoss = false;
    _waitingLossReflow = false;
    // Set before the systems below are stopped, so that a RemoveMany they might cause returns at
    // once.
    _defeatFired = true;
    _lossReflowAt = _lossReflowUntil = 0;
    GameRunManager::Instance().Stop();
    PlayerManager::Instance().OnGameStop();
    if (controller) controller->Stop();
    BossManager* bosses = BossManager::Current();
    if (bosses) bosses->OnStop();
    const int32_t progress = bosses ? bosses->GetLevelProgress() : 0;
    // Raised last, when the run, the players and the bosses have been told to stop. Progress is 0
    // without a boss manager.
    EventManager::Raise(GameFinishEvent{.result = false, .cause = cause, .progress = progress, .fireEvent = true});
}

// --- queries and animation ---

void CrowdManager::GetAllAgentNonAlloc(std::vector<const Agent*>* outList) {
    if (!outList) return;
    outList->clear();
    for (const Agent& agent : _agents)
        if (agent.IsAlive()) outList->push_back(&agent);
}

// Counts the living, whereas AgentCount includes entries that lost their object; defeat is judged
// by this number.
int32_t CrowdManager::GetFollowersCount() const {
    return static_cast<int32_t>(
        std::count_if(_agents.begin(), _agents.end(), [](const Agent& a) { return a.IsAlive(); }));
}

void CrowdManager::UpdateLeader() { _leaderRoot = _agents.empty() ? Ref<Transform>() : _agents.front().root; }

void CrowdManager::SetAllSoldierMoveAnim(float move, float speed) {
    const float deltaTime = std::max(Time::DeltaTime(), kMinDeltaTime);
    for (Agent& agent : _agents) {
        Animator* animator = agent.IsAlive() ? agent.animator.Get() : nullptr;
        if (!animator) continue;
        animator->SetFloat(MoveHash(), move, kAnimDampTime, deltaTime);
        animator->SetFloat(SpeedHash(), speed, kAnimDampTime, deltaTime);
    }
}

void CrowdManager::SetAllSoldierShootAnim() {
    if (_animShoot) return;
    _animShoot = true;
    for (Agent& agent : _agents) {
        Animator* animator = agent.IsAlive() ? agent.animator.Get() : nullptr;
        if (!animator) continue;
        // Drops a trigger not yet consumed, so that one volley leaves one pending.
        animator->ResetTrigger(ShootHash());
        animator->SetTrigger(ShootHash());
    }
    // Volleys at 0, 60 and 120 ms animate at 0 and 120 ms, as the flag falls after 100 ms.
    _shootPulse.Schedule(kShootPulse, Clock::Scaled, [this] { _animShoot = false; });
}

void CrowdManager::ResetAllShootAnim() {
    for (Agent& agent : _agents)
        if (Animator* animator = agent.IsAlive() ? agent.animator.Get() : nullptr) animator->ResetTrigger(ShootHash());
}

void CrowdManager::PlaySound(const AudioClipPtr& clip) {
    if (clip) SoundManager::Instance().PlayOneShot(clip, 1);
}

// --- the front contact volume ---

void CrowdManager::SetupPlayerTrigger() {
    Transform* trigger = playerTrigger.Get();
    Transform* root = playerParent.Get();
    if (!trigger || !root) return;
    if (trigger->Parent() != root) trigger->SetParent(root, false);
    if (forcePlayerTriggerTag) trigger->Owner().SetTag("Player");
}

void CrowdManager::UpdatePlayerTrigger() {
    Transform* trigger = playerTrigger.Get();
    Transform* root = playerParent.Get();
    if (!trigger || !root) return;
    if (_agents.empty()) {
        if (hidePlayerTriggerWhenEmpty && trigger->Owner().ActiveSelf()) trigger->Owner().SetActive(false);
        return;
    }
    if (!trigger->Owner().ActiveSelf()) trigger->Owner().SetActive(true);
    if (trigger->Parent() != root) trigger->SetParent(root, false);
    // Called for the front and back depths it refreshes, which the next lines read.
    ComputeSlots(AgentCount());
    // With the front slot at z = 1.1 and an offset of 0.7 the volume sits at 1.8. A negative sign
    // puts it behind the rearmost slot instead.
    const float z = playerTriggerForwardSign >= 0 ? _cachedMaxSlotZ + playerTriggerForwardOffset
                                                  : _cachedMinSlotZ - playerTriggerForwardOffset;
    const Vec3 current = trigger->LocalPosition();
    // Height is kept as placed; sideways it stays centred on the root.
    const Vec3 wanted(0.0f, current.y, z);
    if (current != wanted) trigger->SetLocalPosition(wanted);
    if (trigger->LocalRotation() != Quat(1, 0, 0, 0)) trigger->SetLocalRotation(Quat(1, 0, 0, 0));
}

// --- a new level ---

void CrowdManager::InitGame(int32_t amountInit) {
    _defeatFired = false;
    _animShoot = false;
    _shootPulse.Cancel();
    ClearReflowState();
    // A collect pulse of the last level ends here, so the new one starts at rest size.
    _spacingTween.Kill();
    _scaleTween.Kill();
    _spacingJuiceMul = 1;
    if (Transform* root = playerParent.Get()) root->SetLocalScale(Vec3(1.0f));
    // Covers the release loop only, and must be off again before AddMany, which refuses while it
    // is set.
    _resetting = true;
    PoolManager& pools = PoolManager::Instance();
    for (size_t i = _agents.size(); i-- > 0;) {
        Agent& agent = _agents[i];
        if (!agent.IsAlive()) continue;
        // Soldiers are given back without RemoveAt, so a new level shows no removal effects and
        // records no quest losses.
        if (agent.loadout && loadoutController) loadoutController->RemovePlayerLoadout(*agent.loadout);
        pools.Release(ObjectKey::Soldier, &agent.root->Owner());
    }
    _agents.clear();
    _resetting = false;
    _runtimeFollowSmoothTime = config.followSmoothTime;
    AddMany(amountInit, false);
    // Repeated for a start amount of 0, where AddMany returns before it touches anything: these
    // calls then clear the old leader and hide the trigger. Otherwise the snap also fixes the
    // slots for the window that AddMany opened.
    SnapFormation();
    UpdateLeader();
    SetupPlayerTrigger();
    UpdatePlayerTrigger();
    SetAllSoldierMoveAnim(0.5f, 0);
    ResetAllShootAnim();
}

}  // namespace lf
