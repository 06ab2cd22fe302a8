#include <gtest/gtest.h>

#include <string>

#include "engine/data/Assets.h"
#include "engine/scene/Engine.h"
#include "level/codec/LevelConvert.h"
#include "level/records/ChunkData.h"
#include "level/records/ChunkDataInfo.h"
#include "level/records/EndlessModeDefineSO.h"
#include "level/records/LevelDataInfo.h"
#include "level/records/LevelDataSO.h"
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

}  // namespace
}  // namespace lf
