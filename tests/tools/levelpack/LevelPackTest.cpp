/*
 * Writes small level, chunk and layout files into a throwaway folder, then reads or packs them
 * with LevelPack and checks what comes out. Accepted input is decoded again with the same phrase
 * and compared with what the author wrote. Refused input is judged by its error text, which has to
 * name the file, the path of the member inside it and the rule it broke. The fixture makes and
 * removes the folder around each test, while the enemy block test works in memory alone.
 */
#include "levelpack/LevelPack.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "level/codec/LevelConvert.h"
#include "levelpack/EnemyBlock.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

// Packing and decoding have to use the same phrase, so the tests share this one.
const std::string kPhrase = "volley_marchward";
// A bare member without outer braces or a trailing comma, to be pasted last into a mapData object.
// Packing refuses a level in which no boss group has endGame, so levels meant to pass that check
// carry it.
const std::string kEndBoss = R"("bossDatas":[{"endGame":true,"bossDatas":[{"type":"Bear","pos":[0,0,90],"hp":100}]}])";

// An asset folder of its own for each test.
class LevelPackFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name and the process id keep tests that run side by side out of each other's
        // files; the removal below clears what an earlier run with the same id may have left.
        folder = fs::temp_directory_path() /
                 fmt::format("levelpack-{}-{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                             static_cast<long>(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "levels");
        fs::create_directories(folder / "chunks");
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path Write(const std::string& relative, const std::string& text) {
        const fs::path file = folder / relative;
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and complete for whoever reads it next. An existing file is overwritten, but a
        // missing parent folder is not created.
        std::ofstream(file) << text;
        return file;
    }
    // The message that packing the folder fails with; it begins with the file at fault.
    std::string PackFailure() {
        try {
            LevelPack(folder, kPhrase).Pack();
        } catch (const LevelPackError& error) {
            return error.what();
        }
        // Returned as text so that a pack that wrongly succeeds shows up as a mismatch in the
        // caller's comparison. Exceptions of other types pass through and fail the test.
        return "no failure";
    }

    fs::path folder;
};

TEST(EnemyBlock, ExpandsRowsAheadAndColumnsAcrossAroundItsOrigin) {
    EnemyBlock block;
    block.type = EnemyType::SnowEnemy;
    block.rows = 2;
    block.columns = 3;
    // The 9 is there to show that height spacing is ignored: every expected y stays at the
    // origin's 0.25.
    block.spacing = {1, 9, 2};
    block.origin = {0.5f, 0.25f, 40};
    block.hp = 7;
    block.scale = glm::vec3(1.5f);
    const std::vector<EnemyData> enemies = block.Expand();
    // Columns are centred on the origin and rows start at it: three columns 1 apart around x 0.5
    // give -0.5, 0.5 and 1.5, and two rows 2 apart from z 40 give 40 and 42. The order is row by
    // row.
    const glm::vec3 expected[] = {{-0.5f, 0.25f, 40}, {0.5f, 0.25f, 40}, {1.5f, 0.25f, 40},
                                  {-0.5f, 0.25f, 42}, {0.5f, 0.25f, 42}, {1.5f, 0.25f, 42}};
    ASSERT_EQ(enemies.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(enemies[i].pos, expected[i]) << i;
        EXPECT_EQ(enemies[i].type, EnemyType::SnowEnemy);
        EXPECT_EQ(enemies[i].hp, 7.0f);
        EXPECT_EQ(enemies[i].scale, glm::vec3(1.5f));
    }
}

TEST_F(LevelPackFiles, ReadsALevelAuthorsConveniences) {
    const fs::path file = Write("levels/001.json", R"({
        "//": "comments are dropped",
        "playerData": {"amountStart": 6, "//": "here too"},
        "mapData": {
            "levelType": "ThreeLane",
            "enemyDatas": [{"pos": {"z": 30}, "hp": 5, "type": 2}],
            "enemyBlocks": [{"type": "HikerEnemy", "rows": 1, "columns": 2, "spacing": 1, "origin": [0, 0, 50],
                             "hp": 4}],
            "barrelDatas": [{"pos": [1, 0, 20], "scale": 2, "hp": 9}],
            )" + kEndBoss + R"(
        }
    })");
    const LevelDataSO level = LevelPack::ReadLevel(file);
    EXPECT_EQ(level.playerData.amountStart, 6);
    EXPECT_EQ(level.mapData.levelType, LevelType::ThreeLane);
    // One enemy listed singly plus a block of 1 by 2; the block's enemies follow the single one.
    ASSERT_EQ(level.mapData.enemyDatas.size(), 3u);
    // Axes left out of a position read as 0, and a scale left out reads as 1.
    EXPECT_EQ(level.mapData.enemyDatas[0].pos, glm::vec3(0, 0, 30));
    EXPECT_EQ(level.mapData.enemyDatas[0].scale, glm::vec3(1));
    EXPECT_EQ(level.mapData.enemyDatas[1].type, EnemyType::HikerEnemy);
    // Two columns 1 apart around x 0 stand at -0.5 and 0.5, and this is the second of them.
    EXPECT_EQ(level.mapData.enemyDatas[2].pos, glm::vec3(0.5f, 0, 50));
    // A single number for a vector fills all three axes.
    EXPECT_EQ(level.mapData.barrelDatas[0].scale, glm::vec3(2));
    EXPECT_EQ(level.mapData.bossDatas[0].bossDatas[0].type, BossType::Bear);

    // What the game reads from the level string is what the author wrote.
    const LevelPack pack(folder, kPhrase);
    EXPECT_EQ(LevelDataSO::FromJsonText(LevelConvert::Decode(pack.LevelString(level), kPhrase)), level);
}

TEST_F(LevelPackFiles, RefusesALevelThatTheGameWouldMisreadOrCouldNotPlay) {
    // Leaves two objects open, so each case built on it closes them with its own braces.
    const std::string start = R"({"playerData":{"amountStart":3},"mapData":{)";
    // Each text breaks one rule and keeps the rest, so the expected fault is the one reported. For
    // instance, 50 rows of 50 make 2500 enemies against a limit of 2000, 1e39 is beyond a float's
    // largest value of about 3.4e38, and the stray comma is the 15th character of its line.
    const std::pair<std::string, std::string> cases[] = {
        {start + R"("gateDatas":[{"slot":3,"valeus":[4]}],)" + kEndBoss + "}}",
         "mapData.gateDatas[0]: has no member \"valeus\""},
        {start + R"("levelType":"ThreeLanes",)" + kEndBoss + "}}", "mapData.levelType: \"ThreeLanes\" is none of"},
        {start + R"("levelType":5,)" + kEndBoss + "}}", "mapData.levelType: 5 is none of 0 to 4"},
        {start + R"("barrelDatas":null,)" + kEndBoss + "}}", "mapData.barrelDatas: is null, not an array"},
        {start + R"("barrelDatas":[{"pos":[1,2],"hp":3}],)" + kEndBoss + "}}",
         "mapData.barrelDatas[0].pos: has 2 numbers"},
        {start + R"("barrelDatas":[{"hp":1e39}],)" + kEndBoss + "}}", "mapData.barrelDatas[0].hp: 1e39 is too large"},
        {start + R"("barrelDatas":[{"hp":0}],)" + kEndBoss + "}}", "mapData.barrelDatas[0].hp: must be above 0"},
        {start + R"("gateDatas":[{"slot":3,"values":[]}],)" + kEndBoss + "}}",
         "mapData.gateDatas[0].values: a gate needs at least one side"},
        {start + R"("tireTowerDatas":[{"hp":5}],)" + kEndBoss + "}}",
         "mapData.tireTowerDatas[0].amountTire: a tower needs at least one tire"},
        {start + R"("enemyBlocks":[{"rows":50,"columns":50,"hp":1}],)" + kEndBoss + "}}",
         "mapData.enemyBlocks[0]: holds more than 2000 enemies"},
        {start + R"("bossDatas":[{"bossDatas":[{"hp":5}]}]}})", "mapData.bossDatas: no boss group has endGame"},
        {R"({"playerData":{},"mapData":{)" + kEndBoss + "}}", "playerData.amountStart: the squad needs"},
        {"{\n  \"playerData\": {\"amountStart\": 3},\n  \"mapData\": {,}\n}", "JSON syntax error at line 3, column 15"},
    };
    for (const auto& [text, message] : cases) {
        fs::remove_all(folder / "levels");
        fs::create_directories(folder / "levels");
        const fs::path file = Write("levels/001.json", text);
        // Only the start of the message is compared, so its wording may go on after the expected
        // part. No layout exists in this test, yet the level's fault has to be the one named.
        EXPECT_TRUE(PackFailure().starts_with(file.string() + ": " + message)) << PackFailure();
    }
}

TEST_F(LevelPackFiles, PacksLevelsByNameAndChunksByTheLayout) {
    // The second level is written first, so the order checked below has to come from the names.
    // The doubled braces are fmt's escape for single ones.
    Write("levels/002-second.json", fmt::format(R"({{"playerData":{{"amountStart":2}},"mapData":{{{}}}}})", kEndBoss));
    Write("levels/001-first.json", fmt::format(R"({{"playerData":{{"amountStart":1}},"mapData":{{{}}}}})", kEndBoss));
    Write("chunks/wall.json", R"({"barrierDatas":[{"barrierData":{"hp":5},"weaponIndex":2}]})");
    Write("chunks/crowd.json", R"({"enemyBlocks":[{"rows":2,"columns":2,"hp":3,"origin":[0,0,10]}]})");
    // No layout entry names this chunk, which should bring a warning and not a failure.
    Write("chunks/draft.json", R"({"chunkSpace":3})");
    // The layout names chunks by file name without the extension, and packing puts each chunk's
    // encoded string where its name stood.
    Write("chunks/endless.json", R"({
        "endlessLevels": [{"startChunks": [{"chunkType": "Hard", "chunkPackType": "Boss", "dataDefault": "wall"}],
                           "loopChunks": [{"chunkType": "Easy", "chunkPackType": "TireEnemy", "dataFirst": "wall"}]}],
        "chunkDataInfos": [{"chunkType": "Easy", "chunkDataPacks": [{"packType": "TireEnemy", "datas": ["crowd", "wall"]}],
                            "hPBuffDistances": [{"minDistance": 100, "maxDistance": 300, "minHp": 20, "maxHp": 10}]}]
    })");
    const LevelPackResult packed = LevelPack(folder, kPhrase).Pack();

    ASSERT_EQ(packed.levels.size(), 2u);
    EXPECT_EQ(packed.levels[0].name, "001-first");
    EXPECT_EQ(
        LevelDataSO::FromJsonText(LevelConvert::Decode(packed.levels[0].levelString, kPhrase))->playerData.amountStart,
        1);
    // Chunks are compared after decoding, by content and not by their encoded text.
    const auto chunk = [](const std::string& levelString) {
        return ChunkData::FromJsonText(LevelConvert::Decode(levelString, kPhrase));
    };
    const ChunkData wall = LevelPack::ReadChunk(folder / "chunks/wall.json");
    const ChunkData crowd = LevelPack::ReadChunk(folder / "chunks/crowd.json");
    EXPECT_EQ(crowd.enemyDatas.size(), 4u);
    ASSERT_EQ(packed.endless.endlessLevels.size(), 1u);
    const EndlessLevel& map = packed.endless.endlessLevels[0];
    EXPECT_EQ(chunk(map.startChunks[0].dataDefault), wall);
    EXPECT_EQ(map.startChunks[0].chunkType, ChunkType::Hard);
    EXPECT_EQ(chunk(map.loopChunks[0].dataFirst), wall);
    EXPECT_EQ(map.loopChunks[0].dataDefault, "");
    ASSERT_EQ(packed.chunkInfos.size(), 1u);
    const ChunkDataInfo& tier = packed.chunkInfos[0].info;
    EXPECT_EQ(tier.chunkDataPacks[0].packType, ChunkPackType::TireEnemy);
    EXPECT_EQ(chunk(tier.chunkDataPacks[0].datas[0]), crowd);
    EXPECT_EQ(chunk(tier.chunkDataPacks[0].datas[1]), wall);
    // The names are kept beside the encoded strings in the same order.
    EXPECT_EQ(packed.chunkInfos[0].chunkNames[0], (std::vector<std::string>{"crowd", "wall"}));
    EXPECT_EQ(tier.hPBuffDistances, (std::vector<HPBuffDistance>{{100, 300, 20, 10}}));
    // The one warning is for the draft; endless.json lies in the same folder but is not counted as
    // a chunk.
    ASSERT_EQ(packed.warnings.size(), 1u);
    EXPECT_NE(packed.warnings[0].find("draft.json: not in endless.json"), std::string::npos);
}

TEST_F(LevelPackFiles, RefusesALayoutThatNamesNoChunkOrCannotBePlayed) {
    // The level is valid, so each failure below has to come from the chunks folder until the
    // levels are removed.
    Write("levels/001.json", fmt::format(R"({{"playerData":{{"amountStart":1}},"mapData":{{{}}}}})", kEndBoss));
    Write("chunks/gates.json", R"({"gateDatas":[{"slot":3,"values":[2]}]})");
    // Offers a single pack, of type Gate in tier Easy, so a map that asks for tier Medium finds
    // none.
    const std::string tier =
        R"("chunkDataInfos":[{"chunkType":"Easy","chunkDataPacks":[{"packType":"Gate","datas":["gates"]}]}])";
    const std::pair<std::string, std::string> cases[] = {
        {R"({"endlessLevels":[{"loopChunks":[{"dataDefault":"gatse"}]}]})",
         "endlessLevels[0].loopChunks[0].dataDefault: names no file chunks/gatse.json"},
        {R"({"endlessLevels":[{"startChunks":[{"chunkPackType":"Gate"}]}],)" + tier + "}",
         "endlessLevels[0]: needs loopChunks"},
        {R"({"endlessLevels":[{"loopChunks":[{"chunkType":"Medium","chunkPackType":"Gate"}]}],)" + tier + "}",
         "endlessLevels[0].loopChunks[0]: no pack of type Gate in tier Medium"},
        {R"({"endlessLevels":[{"loopChunks":[{}]}],"chunkDataInfos":[{"chunkDataPacks":[{"datas":[]}]}]})",
         "chunkDataInfos[0].chunkDataPacks[0]: a pack needs at least one chunk"},
        {R"({"endlessLevels":[]})", "the document: needs at least one map"},
    };
    for (const auto& [layout, message] : cases) {
        // Each layout replaces the one before it, and the last one stays in place after the loop.
        const fs::path file = Write("chunks/endless.json", layout);
        EXPECT_TRUE(PackFailure().starts_with(file.string() + ": " + message)) << PackFailure();
    }
    // The layout left by the loop is still a bad one, so this expects a chunk's own fault to be
    // reported ahead of the missing maps.
    Write("chunks/gates.json", R"({"gateDatas":[{"slot":3,"values":[2]}],"barrelDatas":[{"weaponIndex":9}]})");
    EXPECT_NE(PackFailure().find("gates.json: barrelDatas[0].weaponIndex: counts weapons from 1 to 8"),
              std::string::npos);
    // Chunk and layout are both still at fault here, so the missing levels have to be noticed
    // before either.
    fs::remove_all(folder / "levels");
    EXPECT_NE(PackFailure().find("levels: holds no level"), std::string::npos);
}

}  // namespace
}  // namespace lf
