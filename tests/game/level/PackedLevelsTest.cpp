#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/scene/Engine.h"
#include "level/codec/LevelConvert.h"
#include "level/endless/EndlessModeSpawner.h"
#include "level/endless/EndlessPace.h"
#include "level/records/ChunkData.h"
#include "level/records/ChunkDataInfo.h"
#include "level/records/EndlessModeDefineSO.h"
#include "level/records/LevelDataInfo.h"
#include "level/records/LevelDataSO.h"
#include "meta/tutorials/TutorialManager.h"
#include "shell/startup/App.h"

namespace lf {
namespace {

// The assets that the build packed from assets/levels and assets/chunks, as the game loads them.
class PackedLevels : public ::testing::Test {
protected:
    void SetUp() override { RegisterAllTemplates(); }

    static ChunkData ReadChunk(const std::string& levelString) {
        return ChunkData::FromJsonText(LevelConvert::Decode(levelString, LevelConvert::PassPhrase()));
    }

    Engine engine;
};

TEST_F(PackedLevels, HoldEveryReadableLevelAndEachReads) {
    const LevelDataInfo* info = Assets::Load<LevelDataInfo>(LevelDataInfo::AssetKey);
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->levelDatas.size(), Assets::List("levels", ".json").size());
    for (const std::string& levelString : info->levelDatas) {
        const std::optional<LevelDataSO> level =
            LevelDataSO::FromJsonText(LevelConvert::Decode(levelString, LevelConvert::PassPhrase()));
        ASSERT_TRUE(level);
        EXPECT_GE(level->playerData.amountStart, 1);
    }
}

TEST_F(PackedLevels, GiveEveryEndlessSlotAChunkToPlay) {
    const EndlessModeDefineSO* define = Assets::Load<EndlessModeDefineSO>(EndlessModeDefineSO::AssetKey);
    ASSERT_NE(define, nullptr);
    ASSERT_FALSE(define->endlessLevels.empty());
    const std::vector<ChunkDataInfo*> tiers = Assets::LoadAll<ChunkDataInfo>();
    ASSERT_FALSE(tiers.empty());
    for (const ChunkDataInfo* tier : tiers)
        for (const ChunkDataPack& pack : tier->chunkDataPacks)
            for (const std::string& chunk : pack.datas) EXPECT_NO_THROW(ReadChunk(chunk));
    for (const EndlessLevel& map : define->endlessLevels) {
        EXPECT_FALSE(map.loopChunks.empty());
        for (const auto* slots : {&map.startChunks, &map.loopChunks}) {
            for (const ChunkDefine& slot : *slots) {
                if (!slot.dataDefault.empty()) {
                    EXPECT_NO_THROW(ReadChunk(slot.dataDefault));
                    continue;
                }
                bool drawable = false;
                for (const ChunkDataInfo* tier : tiers)
                    for (const ChunkDataPack& pack : tier->chunkDataPacks)
                        drawable = drawable || (tier->chunkType == slot.chunkType &&
                                                pack.packType == slot.chunkPackType && !pack.datas.empty());
                EXPECT_TRUE(drawable) << LevelEnumName(slot.chunkType) << "/" << LevelEnumName(slot.chunkPackType);
            }
        }
    }
}

// A weapon pickup as the weapon lesson finds it: along the endless track, and the weapon it gives.
struct Pickup {
    float x = 0, distance = 0;
    int32_t weapon = 0;
};

// The pickups of one chunk whose origin lies `origin` metres along the endless track.
void AddPickups(const ChunkData& chunk, float origin, std::vector<Pickup>& pickups) {
    const auto add = [&](const auto& record, int32_t weaponLevel) {
        if (record && record->reward.bonusWeapon)
            pickups.push_back({record->pos.x, origin + record->pos.z, EndlessModeSpawner::GetWeaponIndex(weaponLevel)});
    };
    for (const TireTowerEndlessData& tower : chunk.tireTowerDatas) add(tower.tireData, tower.weaponIndex);
    for (const BarrelEndlessData& barrel : chunk.barrelDatas) add(barrel.barrel, barrel.weaponIndex);
}

// The first endless run stops for the weapon lesson 7.85 s in; the lesson shows the three pickups nearest
// ahead and then a fourth. They must stand in view, nearer than the fog, and be the better weapon that the
// lesson names ("Level 2"): the start chunks of every map lay them out on the first run.
TEST_F(PackedLevels, PutTheWeaponLessonsPickupsInViewOnEveryMapsFirstRun) {
    const EndlessModeDefineSO* define = Assets::Load<EndlessModeDefineSO>(EndlessModeDefineSO::AssetKey);
    ASSERT_NE(define, nullptr);
    float stop = 0;
    constexpr float kFrame = 1.0f / 60;
    for (float t = 0; t < TutorialManager::UnlockWeaponDelayMs / 1000.0f; t += kFrame)
        stop += EndlessMoveSpeedAt(stop) * kFrame;
    constexpr float kNearest = 6, kFog = 25, kSecondStopView = 45;  // metres ahead of the squad
    for (size_t m = 0; m < define->endlessLevels.size(); ++m) {
        SCOPED_TRACE("endless map " + std::to_string(m));
        const EndlessLevel& map = define->endlessLevels[m];
        std::vector<Pickup> pickups;
        const EndlessModeSpawner spawner;
        float end = 0;
        for (size_t i = 0; i < map.startChunks.size(); ++i) {
            const ChunkDefine& slot = map.startChunks[i];
            const std::string& text = slot.dataFirst.empty() ? slot.dataDefault : slot.dataFirst;
            if (text.empty()) break;  // drawn from the packs: no fixed layout from here on
            const ChunkData chunk = ReadChunk(text);
            const float origin = i == 0 ? spawner.firstChunkZ : end + std::max(chunk.chunkSpace, 1.0f);
            AddPickups(chunk, origin, pickups);
            end = origin + EndlessModeSpawner::GetLastObjectZ(chunk);
        }
        std::erase_if(pickups, [&](const Pickup& pickup) { return pickup.distance < stop; });
        const auto away = [&](const Pickup& pickup) { return std::hypot(pickup.x, pickup.distance - stop); };
        std::sort(pickups.begin(), pickups.end(), [&](const Pickup& a, const Pickup& b) { return away(a) < away(b); });
        ASSERT_GE(pickups.size(), 4u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_GE(pickups[i].distance - stop, kNearest) << "pickup " << i;
            EXPECT_LE(pickups[i].distance - stop, kFog) << "pickup " << i;
            EXPECT_EQ(pickups[i].weapon, 1) << "pickup " << i;
        }
        EXPECT_LE(pickups[3].distance - stop, kSecondStopView);
        EXPECT_GT(pickups[3].weapon, 1);
    }
}

}  // namespace
}  // namespace lf
