// The levels that the game ships, read from the asset folder as the level tool reads them: thirty of them, and
// between them every track layout, kind of gate, obstacle, enemy and boss, and every background.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/scene/Engine.h"
#include "level/map/BgType.h"
#include "level/map/LevelMap.h"
#include "levelpack/LevelPack.h"
#include "shell/startup/App.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

constexpr size_t kShippedLevels = 30;

// What a level puts on the track, by kind; a set per kind, each member a name.
struct Kinds {
    std::set<std::string> layouts, gates, obstacles, enemies, bosses;

    void Add(const LevelDataSO& level) {
        const MapData& map = level.mapData;
        layouts.insert(LevelEnumName(map.levelType));
        for (const GateData& gate : map.gateDatas) gates.insert(gate.values.size() == 1 ? "single" : "many-sided");
        if (!map.gateMultiDatas.empty()) gates.insert("multiplier");
        if (!map.gateFixedDatas.empty()) gates.insert("fixed");
        if (!map.laneMoverReward.empty()) gates.insert("reward");
        for (const LaneRewardData* lane : {&map.laneRewardData, &map.laneRight})
            for (const LaneObjectData& stage : lane->laneObjectDatas) {
                obstacles.insert(LevelEnumName(stage.type));
                // A pod's first reward is the soldiers inside it; the gates behind it come after.
                const size_t inside = stage.type == ObjectLaneType::ContainmentPod ? 1 : 0;
                if (stage.rewards.size() > inside) gates.insert("reward");
            }
        if (!map.tireTowerDatas.empty()) obstacles.insert(LevelEnumName(ObjectLaneType::TireTower));
        if (!map.barrelDatas.empty()) obstacles.insert(LevelEnumName(ObjectLaneType::Barrel));
        if (!map.podDatas.empty()) obstacles.insert(LevelEnumName(ObjectLaneType::ContainmentPod));
        if (!map.barrierDatas.empty()) obstacles.insert(LevelEnumName(ObjectLaneType::Barrier));
        for (const EnemyData& enemy : map.enemyDatas) enemies.insert(LevelEnumName(enemy.type));
        for (const BossObstacle& group : map.bossDatas)
            for (const BossData& boss : group.bossDatas) bosses.insert(LevelEnumName(boss.type));
    }
};

template <typename E>
std::set<std::string> AllNames() {
    std::set<std::string> names;
    for (std::string_view name : NamesOf(E{})) names.emplace(name);
    return names;
}

TEST(ShippedLevels, AreThirtyAndBetweenThemUseEveryLayoutGateObstacleEnemyBossAndBackground) {
    const fs::path folder = fs::path(Assets::Folder()) / "levels";
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    EXPECT_EQ(files.size(), kShippedLevels) << folder;

    Kinds used;
    for (const fs::path& file : files) used.Add(LevelPack::ReadLevel(file));
    EXPECT_EQ(used.layouts, AllNames<LevelType>());
    EXPECT_EQ(used.gates, (std::set<std::string>{"single", "many-sided", "multiplier", "fixed", "reward"}));
    EXPECT_EQ(used.obstacles, AllNames<ObjectLaneType>());
    EXPECT_EQ(used.enemies, AllNames<EnemyType>());
    EXPECT_EQ(used.bosses, AllNames<BossType>());

    Engine engine;
    RegisterAllTemplates();
    const LevelMap* table = Assets::Load<LevelMap>(LevelMap::kAssetKey);
    ASSERT_NE(table, nullptr);
    std::set<BgType> backgrounds;
    for (int32_t level = 1; level <= static_cast<int32_t>(files.size()); ++level)
        backgrounds.insert(table->GetBgType(level));
    EXPECT_EQ(backgrounds.size(), static_cast<size_t>(kBgTypeCount));
}

}  // namespace
}  // namespace lf
