/*
 * Builds side lanes of obstacles with reward gates behind them, and moves a lane forward when its
 * current obstacle is destroyed. SetUp picks the walls and the lane root, then builds either a
 * column of gates that move by themselves or one or two lanes of stages. Obstacles hang on a
 * lane's root, so sliding the root brings up the next stage. A destroy signal leads through
 * TryAdvance to Advance, which frees the gates and sets a target; Update then moves the root there
 * and raises the stage index. Both lanes share this code but keep their own LaneState.
 */
#include "level/lanes/LevelLaneManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/config/Global.h"
#include "foundation/pools/PoolManager.h"
#include "level/gates/GateRewardLane.h"
#include "level/obstacles/Barrel.h"
#include "level/obstacles/ContainmentPod.h"
#include "level/obstacles/TireTower.h"
#include "level/records/BarrelData.h"
#include "level/records/ContainmentPodData.h"
#include "level/records/TireTowerData.h"
#include "run/movers/ForwardMover.h"
#include "run/state/GameRunManager.h"

namespace lf {
namespace {

constexpr float kColumnStartZ = 10;  // metres: the gate column's nearest gate

// The address of the owning scene object is the id, so a destroy handler can find the stage from
// the obstacle it is given.
intptr_t IdOf(const Component& obstacle) { return reinterpret_cast<intptr_t>(&obstacle.Owner()); }

ForwardMover* MoverOf(const Component& component) { return component.Owner().Get<ForwardMover>(); }

void Show(const Ref<SceneObject>& wall, bool shown) {
    if (wall) wall->SetActive(shown);
}

float LaneX(LevelType type) {
    if (type == LevelType::ThreeLane) return LevelLaneManager::ThreeLaneLeftX;
    if (type == LevelType::TwoLaneRight) return LevelLaneManager::RightLaneX;
    return LevelLaneManager::MainLaneX;
}

}  // namespace

void LevelLaneManager::Awake() { FindWalls(); }

void LevelLaneManager::FindWalls() {
    // Walls already assigned are kept. SetWalls runs this search again, so it does not depend on
    // Awake having come first.
    if (!twoLaneWalls)
        if (Transform* found = Tf().Find("Walls/TwoLane")) twoLaneWalls = Ref<SceneObject>(found->Owner());
    if (!threeLaneWalls)
        if (Transform* found = Tf().Find("Walls/Threelane")) threeLaneWalls = Ref<SceneObject>(found->Owner());
}

Transform& LevelLaneManager::MainRoot() {
    // Created on first need and kept, so later levels reuse the same root and only reset its
    // position.
    if (!rootMover) rootMover = Ref<Transform>(SceneObject::Create("RootMover", &Tf()).Tf());
    return *rootMover;
}

// ---- Building --------------------------------------------------------------------------------------------

Task<> LevelLaneManager::SetUp(MapData mapData) {
    // Stays false for a Normal level, which makes Update and OnObjectDestroyed return at once.
    // Fresh lane states also drop the obstacles remembered from the level before.
    _active = false;
    _main = LaneState{};
    _right = LaneState{};
    _hasRightLane = false;
    SetWalls(mapData.levelType);
    if (mapData.levelType == LevelType::Normal) {
        Log::Info("Normal");
        co_return;
    }
    Transform& root = MainRoot();
    // The root is placed before anything is built, because the builders read its world position as
    // the origin of their gates and obstacles.
    root.SetLocalPosition({LaneX(mapData.levelType), 0, 0});
    _main.root = Ref<Transform>(root);
    _gameRunManager = Ref<GameRunManager>(GameRunManager::Instance());
    _active = true;
    if (mapData.levelType == LevelType::TwoLaneGateMover) {
        // The column adds no stages to _main, so Move has nothing to do and the gates travel on
        // their own movers.
        BuildGateColumn(mapData);
        co_return;
    }
    BuildLane(mapData.laneRewardData, nullptr);
    if (mapData.levelType == LevelType::ThreeLane) SetUpRightLane(mapData.laneRight);
}

void LevelLaneManager::SetWalls(LevelType levelType) {
    FindWalls();
    Show(twoLaneWalls, levelType == LevelType::TwoLaneNormal);
    Show(threeLaneWalls, levelType == LevelType::ThreeLane);
    Show(wall2LaneRight, levelType == LevelType::TwoLaneRight);
}

// The column's gates spread evenly from z 10 to the nearest end-game boss.
void LevelLaneManager::BuildGateColumn(const MapData& mapData) {
    const std::vector<RewardLane>& column = mapData.laneMoverReward;
    const auto n = static_cast<int32_t>(column.size());
    // The far end used when no end-game boss exists: 4 gates with a spacing of 5 reach from 10 to
    // 25.
    float end = moverRewardSpacing * static_cast<float>(std::max(n - 1, 0)) + kColumnStartZ;
    bool hasEndBoss = false;
    for (const BossObstacle& group : mapData.bossDatas) {
        if (!group.endGame) continue;
        for (const BossData& boss : group.bossDatas) {
            // The first end-game boss replaces the spacing-based end even if it stands farther
            // away; later ones can only bring it nearer.
            end = hasEndBoss ? std::min(end, boss.pos.z) : boss.pos.z;
            hasEndBoss = true;
        }
    }
    // A boss nearer than the start would turn the column round; with this limit all its gates
    // stand at the start instead.
    end = std::max(end, kColumnStartZ);
    Transform& root = MainRoot();
    const Vec3 origin = root.Position();
    PoolManager& pools = PoolManager::Instance();
    for (int32_t k = 0; k < n; ++k) {
        GateRewardLane* gate = pools.Get<GateRewardLane>(ObjectKey::GateRewardLane);
        if (!gate) continue;
        gate->Tf().SetParent(&root, true);
        gate->SetData(column[static_cast<size_t>(k)].isMulti, column[static_cast<size_t>(k)].value);
        // With 4 gates and an end of 40 the gates stand at 10, 20, 30 and 40. A single gate takes
        // share 1, which puts it at the far end and avoids dividing by zero.
        const float share = n <= 1 ? 1.0f : std::clamp(static_cast<float>(k) / static_cast<float>(n - 1), 0.0f, 1.0f);
        gate->Tf().SetPosition({origin.x, origin.y, kColumnStartZ + (end - kColumnStartZ) * share});
        if (ForwardMover* mover = MoverOf(*gate)) {
            mover->controlledByGameRunManager = true;
            mover->SetIgnoreBossBlock(true);
            mover->worldDirection = {0, 0, -1};
            mover->SetCanMove(true);
            mover->speed = static_cast<float>(Global::MoverSpeed()) / 10;
        }
    }
}

// Lays the stages one behind another, with sum as the distance covered so far. Since Advance later
// moves the root by the same length, the next obstacle arrives where the last one stood. A null
// lane means the main one.
void LevelLaneManager::BuildLane(const LaneRewardData& laneData, LaneState* lane) {
    LaneState& state = lane ? *lane : _main;
    Transform& root = lane ? *lane->root : MainRoot();
    const Vec3 origin = root.Position();
    float sum = 0;
    for (const LaneObjectData& stage : laneData.laneObjectDatas) {
        const Vec3 at{origin.x, origin.y, origin.z + startPosZ + sum};
        const intptr_t objectId = PlaceObstacle(stage, root, at);
        // A pod takes its own amount from the first reward in PlaceObstacle, so its gates begin
        // with the second.
        const size_t first = stage.type == ObjectLaneType::ContainmentPod ? 1 : 0;
        std::vector<Ref<GateRewardLane>> gates = PlaceGates(stage.rewards, first, root, at);
        // Counts the gates really placed, not the rewards listed. With a GateSpacing of 2 and a
        // StageMargin of 3, three gates make a stage of 9 metres.
        const float length = static_cast<float>(gates.size()) * GateSpacing + StageMargin;
        SetRewardSpeed(gates, 0);
        if (lane)
            state.stages.push_back({objectId, std::move(gates), length});
        else
            AddStage(objectId, std::move(gates), length);
        sum += length;
    }
}

void LevelLaneManager::AddStage(intptr_t objectId, std::vector<Ref<GateRewardLane>> rewards, float length) {
    SetRewardSpeed(rewards, 0);
    _main.stages.push_back({objectId, std::move(rewards), std::max(length, 0.0f)});
}

intptr_t LevelLaneManager::PlaceObstacle(const LaneObjectData& stage, Transform& root, Vec3 position) {
    PoolManager& pools = PoolManager::Instance();
    const RewardBonusData reward{stage.bonusCoin, stage.bonusWeapon};
    Component* obstacle = nullptr;
    switch (stage.type) {
        case ObjectLaneType::TireTower:
            if (auto* tower = pools.Get<TireTower>(ObjectKey::TireTower)) {
                tower->Tf().SetParent(&root, true);
                tower->SetData(TireTowerData{position, {}, Vec3(1), stage.hp, stage.amountTire, reward}, -1);
                tower->OnDestroyed.Connect(this, &LevelLaneManager::OnTireDestroyed);
                obstacle = tower;
            }
            break;
        case ObjectLaneType::Barrel:
        case ObjectLaneType::Barrier: {
            const ObjectKey key = stage.type == ObjectLaneType::Barrel ? ObjectKey::Barrel : ObjectKey::Barrier;
            if (auto* barrel = pools.Get<Barrel>(key)) {
                barrel->Tf().SetParent(&root, true);
                barrel->SetData(BarrelData{position, {}, Vec3(1), stage.hp, reward}, -1);
                barrel->OnDestroyed.Connect(this, &LevelLaneManager::OnBarrelDestroyed);
                obstacle = barrel;
            }
            break;
        }
        case ObjectLaneType::ContainmentPod:
            if (auto* pod = pools.Get<ContainmentPod>(ObjectKey::ContainmentPod)) {
                const float first = stage.rewards.empty() ? 0.0f : stage.rewards.front().value;
                pod->Tf().SetParent(&root, true);
                // Cuts the fraction off and stops at zero: 12.7 gives 12 and -3 gives 0.
                pod->SetData(ContainmentPodData{position, {}, Vec3(1), stage.hp, std::max(TruncToInt(first), 0)});
                pod->OnDestroyed.Connect(this, &LevelLaneManager::OnPodDestroyed);
                obstacle = pod;
            }
            break;
    }
    if (!obstacle) return LaneStageView::NoObject;
    if (ForwardMover* mover = MoverOf(*obstacle)) mover->SetCanMove(false);  // the lane's root carries it
    return IdOf(*obstacle);
}

std::vector<Ref<GateRewardLane>> LevelLaneManager::PlaceGates(const std::vector<RewardLane>& rewards, size_t first,
                                                              Transform& root, Vec3 obstacle) {
    std::vector<Ref<GateRewardLane>> gates;
    PoolManager& pools = PoolManager::Instance();
    for (size_t i = first; i < rewards.size(); ++i) {
        GateRewardLane* gate = pools.Get<GateRewardLane>(ObjectKey::GateRewardLane);
        if (!gate) continue;
        gate->Tf().SetParent(&root, true);
        gate->SetData(rewards[i].isMulti, rewards[i].value);
        // Measured by the gates placed so far, so a gate the pool could not supply leaves no hole
        // in the row. With a GateGap of 3 and a GateSpacing of 2 they stand 3, 5 and 7 metres
        // behind the obstacle.
        const float along = GateGap + static_cast<float>(gates.size()) * GateSpacing;
        gate->Tf().SetPosition({obstacle.x, obstacle.y, obstacle.z + along});
        gates.emplace_back(*gate);
    }
    return gates;
}

void LevelLaneManager::SetUpRightLane(const LaneRewardData& data) {
    if (!_rightRoot) {
        // The right root is a sibling of the main root, not its child; otherwise each move of the
        // main lane would drag the right lane along.
        Transform* parent = MainRoot().Parent();
        _rightRoot = Ref<Transform>(SceneObject::Create("RightLaneMover", parent).Tf());
    }
    _rightRoot->SetLocalPosition({ThreeLaneRightX, 0, 0});
    _right = LaneState{};
    _right.root = _rightRoot;
    _hasRightLane = true;
    BuildLane(data, &_right);
}

void LevelLaneManager::SetRewardSpeed(const std::vector<Ref<GateRewardLane>>& rewards, float speed) {
    for (const Ref<GateRewardLane>& gate : rewards) {
        if (!gate) continue;
        if (ForwardMover* mover = MoverOf(*gate)) {
            mover->controlledByGameRunManager = true;
            mover->speed = speed;
            // Parked gates must not move by themselves; until ReleaseRewards they are carried by
            // the lane's root.
            mover->SetCanMove(false);
        }
    }
}

void LevelLaneManager::ReleaseRewards(const std::vector<Ref<GateRewardLane>>& rewards) {
    for (const Ref<GateRewardLane>& gate : rewards) {
        if (!gate) continue;
        // Detached before the lane slides, or the gates would add the root's motion to that of
        // their own movers.
        gate->Tf().SetParent(nullptr, true);
        if (ForwardMover* mover = MoverOf(*gate)) {
            mover->controlledByGameRunManager = true;
            mover->SetCanMove(true);
            mover->speed = rewardMoveSpeed;
        }
    }
}

// ---- Advancing -------------------------------------------------------------------------------------------

void LevelLaneManager::OnTireDestroyed(TireTower& tower) {
    // The obstacle comes from a pool, and PlaceObstacle connects on each use. Without this, a
    // reused tower would report its end more than once.
    tower.OnDestroyed.Disconnect(this, &LevelLaneManager::OnTireDestroyed);
    OnObjectDestroyed(IdOf(tower));
}

void LevelLaneManager::OnBarrelDestroyed(Barrel& barrel) {
    barrel.OnDestroyed.Disconnect(this, &LevelLaneManager::OnBarrelDestroyed);
    OnObjectDestroyed(IdOf(barrel));
}

void LevelLaneManager::OnPodDestroyed(ContainmentPod& pod) {
    pod.OnDestroyed.Disconnect(this, &LevelLaneManager::OnPodDestroyed);
    OnObjectDestroyed(IdOf(pod));
}

void LevelLaneManager::OnObjectDestroyed(intptr_t objectId) {
    if (!_active || objectId == LaneStageView::NoObject) return;
    // The right lane is asked first; the main lane is searched only when no remaining stage there
    // has this id.
    if (_hasRightLane && TryAdvance(_right, objectId)) return;
    TryAdvance(_main, objectId);
}

// An obstacle of a stage still to come, or one destroyed while its lane moves, is remembered: its gates go
// and its lane moves on once its stage is the current one.
bool LevelLaneManager::TryAdvance(LaneState& lane, intptr_t objectId) {
    // Stages already passed are left out of the search. The index equals the number of stages once
    // the lane is finished, and the search range is then empty.
    const auto begin = lane.stages.begin() + std::clamp<std::ptrdiff_t>(lane.index, 0, std::ssize(lane.stages));
    const auto stage = std::find_if(begin, lane.stages.end(), [&](const auto& s) { return s.objectId == objectId; });
    if (stage == lane.stages.end()) return false;
    // While the lane moves, the index still names the stage being left, so even the next obstacle
    // in line has to wait in destroyedAhead.
    if (lane.moving || stage != begin) {
        lane.destroyedAhead.insert(objectId);
        return true;
    }
    Advance(lane);
    return true;
}

void LevelLaneManager::Advance(LaneState& lane) {
    const LaneStageView& stage = lane.stages[static_cast<size_t>(lane.index)];
    lane.destroyedAhead.erase(stage.objectId);
    ReleaseRewards(stage.rewards);
    // A stage without length needs no slide, so the index rises here instead of in Move.
    if (!lane.root || stage.length <= 0) {
        ++lane.index;
        // If stage 1's obstacle fell while stage 0 still stood, its id waits here. When the index
        // reaches 1, the lane advances again at once and frees that stage's gates too.
        if (lane.index < std::ssize(lane.stages) &&
            lane.destroyedAhead.contains(lane.stages[static_cast<size_t>(lane.index)].objectId))
            Advance(lane);
        return;
    }
    lane.target = lane.root->Position() + Vec3(0, 0, -1) * stage.length;
    lane.moving = true;
}

void LevelLaneManager::Update() {
    // Lanes stand still whenever the run is not going; a slide under way keeps its target and goes
    // on later.
    if (!_active || !_gameRunManager || !_gameRunManager->IsRunning()) return;
    const float deltaTime = Time::DeltaTime();
    if (_hasRightLane) Move(_right, deltaTime);
    Move(_main, deltaTime);
}

void LevelLaneManager::Move(LaneState& lane, float deltaTime) {
    if (!lane.moving || !lane.root) return;
    Transform& root = *lane.root;
    const Vec3 position = root.Position();
    const Vec3 toTarget = lane.target - position;
    const float distance = glm::length(toTarget);
    const float step = rootMoveSpeed * deltaTime;
    // Never steps past the target: with 0.3 metres left and a step of 0.5 the root lands on it.
    // The same test avoids dividing by a distance of zero.
    const Vec3 next = distance <= step ? lane.target : position + toTarget / distance * step;
    root.SetPosition(next);
    if (glm::length(lane.target - next) > reachDistance) return;
    // Sets the exact target, so the small remainder allowed by reachDistance does not add up over
    // many stages.
    root.SetPosition(lane.target);
    lane.moving = false;
    // Raised only on arrival, which is what lets TryAdvance treat the indexed stage as the current
    // one when the lane is at rest.
    ++lane.index;
    if (lane.index < std::ssize(lane.stages) &&
        lane.destroyedAhead.contains(lane.stages[static_cast<size_t>(lane.index)].objectId))
        Advance(lane);
}

}  // namespace lf
