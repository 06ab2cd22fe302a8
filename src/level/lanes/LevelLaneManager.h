#pragma once
// The side lanes of the lane levels: on each, one obstacle stands a fixed distance ahead of the squad with a
// row of reward gates behind it. Destroying it sends its gates rolling to the squad and moves the lane up by
// one stage, so that the next obstacle takes its place. Three-lane levels have such a lane on each side; the
// gate-mover layout sends a column of reward gates down its side lane from the start.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "foundation/singletons/MonoSingleton.h"
#include "level/lanes/LaneStageView.h"
#include "level/records/LevelType.h"
#include "level/records/MapData.h"

namespace lf {

class Barrel;
class ContainmentPod;
class GameRunManager;
class TireTower;

class LevelLaneManager : public MonoSingleton<LevelLaneManager> {
public:
    // One lane of stages: its root carries the lane's content.
    struct LaneState {
        Ref<Transform> root;
        std::vector<LaneStageView> stages;
        int32_t index = 0;  // the current stage
        bool moving = false;
        Vec3 target{0.0f};
        // Obstacles destroyed before their stage became current; the lane moves on when it gets there.
        std::unordered_set<intptr_t> destroyedAhead;
    };

    Ref<SceneObject> twoLaneWalls, threeLaneWalls, wall2LaneRight;
    Ref<Transform> rootMover;  // the main side lane's root; made under the manager when the scene has none
    float rootMoveSpeed = 18;  // units per second
    float rewardMoveSpeed = 10;
    float reachDistance = 0.1f;
    float startPosZ = 12;
    float moverRewardSpacing = 2.5f;

    static constexpr float MainLaneX = -3.2f, RightLaneX = 3.2f, ThreeLaneLeftX = -4.1f, ThreeLaneRightX = 4.1f;
    static constexpr float GateGap = 3, GateSpacing = 2.5f, StageMargin = 4;  // metres along the lane

    Task<> SetUp(MapData mapData);
    void AddStage(intptr_t objectId, std::vector<Ref<GateRewardLane>> rewards, float length);
    void SetWalls(LevelType levelType);
    // `lane` null for the main side lane.
    void BuildLane(const LaneRewardData& laneData, LaneState* lane);
    void SetUpRightLane(const LaneRewardData& data);
    void SetRewardSpeed(const std::vector<Ref<GateRewardLane>>& rewards, float speed);
    void ReleaseRewards(const std::vector<Ref<GateRewardLane>>& rewards);
    void OnObjectDestroyed(intptr_t objectId);

    void OnTireDestroyed(TireTower& tower);
    void OnBarrelDestroyed(Barrel& barrel);
    void OnPodDestroyed(ContainmentPod& pod);

    bool IsActive() const { return _active; }
    const LaneState& MainLane() const { return _main; }
    const LaneState* RightLane() const { return _hasRightLane ? &_right : nullptr; }

private:
    void Awake() override;
    void Update() override;

    void FindWalls();
    Transform& MainRoot();
    void BuildGateColumn(const MapData& mapData);
    intptr_t PlaceObstacle(const LaneObjectData& stage, Transform& root, Vec3 position);
    std::vector<Ref<GateRewardLane>> PlaceGates(const std::vector<RewardLane>& rewards, size_t first, Transform& root,
                                                Vec3 obstacle);
    bool TryAdvance(LaneState& lane, intptr_t objectId);
    void Advance(LaneState& lane);
    void Move(LaneState& lane, float deltaTime);

    LaneState _main;
    LaneState _right;
    bool _hasRightLane = false;
    Ref<Transform> _rightRoot;
    bool _active = false;
    Ref<GameRunManager> _gameRunManager;
};

}  // namespace lf
