/*
 * Checks finished records and stops at the first fault by throwing. Each kind of record has its
 * Check overload; CheckEach runs the fitting one over a list, and CheckObstacles does so for the
 * lists that levels and chunks share. They pass one RecordPath along, pushing a member or index
 * before going in and popping it after, so that a failure names the exact place. CheckLevel adds
 * the rules for the squad, the two lanes and the boss group that wins the level.
 */
#include "levelpack/ContentChecks.h"

#include <fmt/format.h>

#include <algorithm>

#include "level/records/RecordPath.h"

namespace lf {
namespace {

// The weapons of endless pickups count from 1; 0, the default, gives the first as 1 does.
constexpr int32_t kLastWeaponNumber = 8;

// Pushes the member only on failure and does not pop it, because Fail throws and the path is then
// done with. Callers rely on that throw: code after a Require may take the condition as true.
void Require(bool holds, RecordPath& path, std::string_view member, std::string_view problem) {
    if (holds) return;
    path.Push(member);
    path.Fail(problem);
}

void CheckHp(float hp, RecordPath& path) { Require(hp > 0, path, "hp", "must be above 0, or it cannot be shot"); }

void Check(const TireTowerData& tower, RecordPath& path) {
    CheckHp(tower.hp, path);
    Require(tower.amountTire >= 1, path, "amountTire", "a tower needs at least one tire");
}
void Check(const BarrelData& barrel, RecordPath& path) { CheckHp(barrel.hp, path); }
void Check(const BarrierData& barrier, RecordPath& path) { CheckHp(barrier.hp, path); }
void Check(const EnemyData& enemy, RecordPath& path) { CheckHp(enemy.hp, path); }
void Check(const ContainmentPodData& pod, RecordPath& path) {
    CheckHp(pod.hp, path);
    Require(pod.reward >= 0, path, "reward", "a pod cannot release fewer than 0 soldiers");
}
// Every kind of gate has a width; those that list their sides need one at least.
template <typename Gate>
void CheckGate(const Gate& gate, RecordPath& path) {
    // The test for sides is compiled only for gate types that have a values member; others are
    // checked for width alone.
    Require(gate.slot > 0, path, "slot", "a gate needs a width above 0");
    if constexpr (requires { gate.values.empty(); })
        Require(!gate.values.empty(), path, "values", "a gate needs at least one side");
}
void Check(const GateData& gate, RecordPath& path) { CheckGate(gate, path); }
void Check(const GateMultiData& gate, RecordPath& path) { CheckGate(gate, path); }
void Check(const GateFixedData& gate, RecordPath& path) { CheckGate(gate, path); }
void Check(const BossObstacle& group, RecordPath& path) {
    Require(!group.bossDatas.empty(), path, "bossDatas", "a boss group needs at least one boss");
    path.Push("bossDatas");
    for (size_t i = 0; i < group.bossDatas.size(); ++i) {
        path.Push(i);
        CheckHp(group.bossDatas[i].hp, path);
        path.Pop();
    }
    path.Pop();
}
void Check(const LaneObjectData& stage, RecordPath& path) {
    // Hit points are needed by every type of lane object, tires only by a tower, so amountTire
    // goes unchecked on the others.
    CheckHp(stage.hp, path);
    if (stage.type == ObjectLaneType::TireTower)
        Require(stage.amountTire >= 1, path, "amountTire", "a tower needs at least one tire");
}

template <typename T>
void CheckWeapon(const T& wrapped, RecordPath& path) {
    // 0 to 8 pass, while -1 and 9 fail. 0 is let through although the message counts from 1, since
    // it stands for the first weapon.
    Require(wrapped.weaponIndex >= 0 && wrapped.weaponIndex <= kLastWeaponNumber, path, "weaponIndex",
            fmt::format("counts weapons from 1 to {}", kLastWeaponNumber));
}
// A wrapped record of the endless chunks: its weapon, then the record inside, which must be there.
template <typename T, typename Inner>
void CheckWrapped(const T& wrapped, const std::optional<Inner>& inner, std::string_view member, RecordPath& path) {
    CheckWeapon(wrapped, path);
    // Must come before *inner below, as dereferencing an empty optional is undefined.
    Require(inner.has_value(), path, member, "is missing");
    path.Push(member);
    Check(*inner, path);
    path.Pop();
}
void Check(const TireTowerEndlessData& wrapped, RecordPath& path) {
    CheckWrapped(wrapped, wrapped.tireData, "tireData", path);
}
void Check(const BarrelEndlessData& wrapped, RecordPath& path) {
    CheckWrapped(wrapped, wrapped.barrel, "barrel", path);
}
void Check(const BarrierEndlessData& wrapped, RecordPath& path) {
    CheckWrapped(wrapped, wrapped.barrierData, "barrierData", path);
}

// Must stay below the Check overloads. The lookup made when the template is used searches the
// namespaces of the argument but skips unnamed ones inside them, so an overload added further down
// would not be found.
template <typename T>
void CheckEach(const std::vector<T>& items, std::string_view member, RecordPath& path) {
    path.Push(member);
    for (size_t i = 0; i < items.size(); ++i) {
        path.Push(i);
        Check(items[i], path);
        path.Pop();
    }
    path.Pop();
}

// The obstacle lists that a level's map and an endless chunk both hold.
template <typename Records>
void CheckObstacles(const Records& records, RecordPath& path) {
    // The element type of each list picks the overload, so the same line serves a bare tower and
    // one wrapped with a weapon.
    CheckEach(records.tireTowerDatas, "tireTowerDatas", path);
    CheckEach(records.barrelDatas, "barrelDatas", path);
    CheckEach(records.gateDatas, "gateDatas", path);
    CheckEach(records.gateMultiDatas, "gateMultiDatas", path);
    CheckEach(records.gateFixedDatas, "gateFixedDatas", path);
    CheckEach(records.enemyDatas, "enemyDatas", path);
    CheckEach(records.bossDatas, "bossDatas", path);
    CheckEach(records.barrierDatas, "barrierDatas", path);
    CheckEach(records.podDatas, "podDatas", path);
}

}  // namespace

void ContentChecks::CheckLevel(const LevelDataSO& level) {
    RecordPath path;
    path.Push("playerData");
    Require(level.playerData.amountStart >= 1, path, "amountStart", "the squad needs at least one soldier");
    path.Pop();
    const MapData& map = level.mapData;
    path.Push("mapData");
    path.Push("laneRewardData");
    CheckEach(map.laneRewardData.laneObjectDatas, "laneObjectDatas", path);
    path.Pop();
    path.Push("laneRight");
    CheckEach(map.laneRight.laneObjectDatas, "laneObjectDatas", path);
    path.Pop();
    CheckObstacles(map, path);
    // any_of is false for an empty list, so a level without a boss group fails here as well.
    const bool winnable = std::any_of(map.bossDatas.begin(), map.bossDatas.end(),
                                      [](const BossObstacle& group) { return group.endGame; });
    Require(winnable, path, "bossDatas", "no boss group has endGame, so the level could never be won");
}

void ContentChecks::CheckChunk(const ChunkData& chunk) {
    RecordPath path;
    CheckObstacles(chunk, path);
}

}  // namespace lf
