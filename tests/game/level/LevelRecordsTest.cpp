/*
 * Checks how level and chunk records are read from JSON, written back and refused. FullLevel feeds
 * a round trip through RecordWriter, LevelConvert and the reader, while Level and kEmptyLists
 * build small documents in which a member is absent, null, repeated or of the wrong kind. A level
 * must carry playerData, mapData and five of its lists, and its other lists may be missing; a
 * chunk may leave out its lists. ExpectRefused compares the whole error message, so the path to
 * the faulty member is part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/codec/LevelConvert.h"
#include "level/records/ChunkData.h"
#include "level/records/LevelDataInfo.h"
#include "level/records/LevelDataSO.h"
#include "level/records/LevelDocument.h"
#include "level/records/RecordWriter.h"

namespace lf {
namespace {

// The lists that every level carries, empty.
const std::string kEmptyLists =
    R"("tireTowerDatas":[],"barrelDatas":[],"gateDatas":[],"gateMultiDatas":[],"bossDatas":[])";

// The members go in as raw text between the braces of mapData, so they must be separated by commas
// with none at either end. That is why the additions to kEmptyLists begin with a comma.
std::string Level(const std::string& mapMembers) {
    return R"({"playerData":{"amountStart":4},"mapData":{)" + mapMembers + "}}";
}

// Takes the level out of its optional so that tests can use its fields directly. A null document,
// which yields no level, becomes an exception here.
LevelDataSO ReadLevel(const std::string& text) {
    std::optional<LevelDataSO> level = LevelDataSO::FromJsonText(text);
    if (!level) throw std::runtime_error("no level");
    return *level;
}

// A level with a value that differs from the default in every field of every record.
LevelDataSO FullLevel() {
    // A field left at its default would compare equal even if the writer or the reader dropped it,
    // so a new field needs a value here too. The braces fill the fields by position, so reordering
    // a record's fields changes what these values mean.
    LevelDataSO level;
    level.playerData = {12, 6.5f, "150", "300", 2};
    MapData& map = level.mapData;
    map.laneLevel = true;
    map.levelType = LevelType::ThreeLane;
    map.laneRewardData.laneObjectDatas = {{ObjectLaneType::Barrier, 2, 30.5f, true, true, {{true, 1.5f}}}};
    map.laneRight.laneObjectDatas = {{ObjectLaneType::ContainmentPod, 0, 12, false, true, {{false, 4}, {true, 2}}}};
    map.laneMoverReward = {{false, -3}, {true, 1.25f}};
    map.tireTowerDatas = {{{1, 0, 20}, {0, 90, 0}, {1, 2, 1}, 40, 3, {true, false}}};
    map.barrelDatas = {{{-1, 0, 25}, {0, 0, 5}, {1, 1, 1}, 15, {false, true}}};
    map.gateDatas = {
        {{0, 0, 10}, {0, 0, 0}, {1, 1, 1}, 3, true, {5, -2}, 20, 2, 1, {{0, 10, 0.25f, 4}, {10, 20, 0.5f, 8}}}};
    // 1.1 and 0.1 have no exact binary form. The records are compared for equality, so the writer
    // must give enough digits for the same float to come back.
    map.gateMultiDatas = {{{0, 0, 30}, {0, 1, 0}, {1, 1, 1}, 1.5f, 1.1f, 0.1f, 3, 2, {{1, 2, 0.1f, 3}}}};
    map.gateFixedDatas = {{{0, 0, 35}, {0, 0, 0}, {2, 2, 2}, 3, {{true, 2}, {false, -7}}}};
    // The second enemy's type is a bare 15 put in by a cast, and it has to come back as that
    // number.
    map.enemyDatas = {{{0.25f, 0, 50}, {0, 180, 0}, {1, 1, 1}, 9.75f, EnemyType::PatientEnemy},
                      {{-0.25f, 0, 51}, {0, 180, 0}, {1.2f, 1.2f, 1.2f}, 9, static_cast<EnemyType>(15)}};
    map.bossDatas = {{{{{0, 0, 90}, {0, 180, 0}, {3, 3, 3}, BossType::Bear, 800, {5, 10}}}, true, true}};
    map.barrierDatas = {{{2, 0, 40}, {0, 0, 0}, {1, 1, 1}, 20, {true, true}}};
    map.podDatas = {{{-2, 0, 45}, {0, 0, 0}, {1, 1, 1}, 18, 6}};
    return level;
}

// The level document fails to read with exactly `message`.
void ExpectRefused(const std::string& document, const std::string& message) {
    try {
        LevelDataSO::FromJsonText(document);
        // Reached when the document reads without an error, which is a failure here. An exception
        // of another type is not caught and fails the test as well.
        ADD_FAILURE() << document;
    } catch (const LevelDocumentError& error) {
        EXPECT_EQ(error.what(), message);
    }
}

TEST(LevelRecords, SurviveWritingEncodingDecodingAndReading) {
    const LevelDataSO level = FullLevel();
    // This is the phrase the codec supplies itself, not one made up for the test.
    const std::string phrase = LevelConvert::PassPhrase();
    const std::string levelString = LevelConvert::Encode(RecordWriter::Write(level).Dump(), phrase);
    EXPECT_EQ(ReadLevel(LevelConvert::Decode(levelString, phrase)), level);

    ChunkData chunk;
    chunk.chunkType = ChunkType::Hard;
    chunk.level = 3;
    chunk.chunkSpace = 4.5f;
    // The second entry has a weapon but no tower. It must be written and read back as an entry of
    // its own, not dropped.
    chunk.tireTowerDatas = {{level.mapData.tireTowerDatas[0], 3}, {std::nullopt, 5}};
    chunk.barrelDatas = {{level.mapData.barrelDatas[0], 8}};
    chunk.barrierDatas = {{level.mapData.barrierDatas[0], 2}};
    chunk.gateDatas = level.mapData.gateDatas;
    chunk.gateMultiDatas = level.mapData.gateMultiDatas;
    chunk.gateFixedDatas = level.mapData.gateFixedDatas;
    chunk.enemyDatas = level.mapData.enemyDatas;
    chunk.bossDatas = level.mapData.bossDatas;
    chunk.podDatas = level.mapData.podDatas;
    // The chunk goes straight from writer to reader, since the level above has already been
    // through the codec.
    EXPECT_EQ(ChunkData::FromJsonText(RecordWriter::Write(chunk).Dump()), chunk);
}

TEST(LevelRecords, ReadOptionalListsAsEmptyAndIgnoreUnknownMembers) {
    // The members weather and extra belong to no record, one directly in mapData and one a level
    // deeper, and both are skipped. The lists expected to be empty below are not in kEmptyLists,
    // so they are truly absent from the text.
    const LevelDataSO level =
        ReadLevel(Level(kEmptyLists + R"(,"levelType":4,"weather":"rain","laneRight":{"extra":[1,2]})"));
    EXPECT_EQ(level.mapData.levelType, LevelType::TwoLaneRight);
    EXPECT_TRUE(level.mapData.enemyDatas.empty());
    EXPECT_TRUE(level.mapData.gateFixedDatas.empty());
    EXPECT_TRUE(level.mapData.podDatas.empty());
    EXPECT_TRUE(level.mapData.barrierDatas.empty());
    EXPECT_TRUE(level.mapData.laneRight.laneObjectDatas.empty());
    EXPECT_EQ(level.playerData.amountStart, 4);
}

TEST(LevelRecords, ReadNullsAsAbsentAndDropNullEntriesOfRecordLists) {
    const LevelDataSO level =
        ReadLevel(Level(kEmptyLists + R"(,"enemyDatas":[null,{"hp":3},null],"laneRewardData":null,)" +
                        R"("podDatas":[{"pos":{"x":1,"w":9},"rot":{},"hp":2}],"barrierDatas":null)"));
    // Three entries, two of them null, leave one enemy, so positions in the record's list can
    // differ from those in the document.
    ASSERT_EQ(level.mapData.enemyDatas.size(), 1u);
    EXPECT_EQ(level.mapData.enemyDatas[0].hp, 3.0f);
    ASSERT_EQ(level.mapData.podDatas.size(), 1u);
    // The missing y and z read as 0 and the unknown w is ignored.
    EXPECT_EQ(level.mapData.podDatas[0].pos, glm::vec3(1, 0, 0));
    // An absent scale reads as 0, not 1, so a document must state the scale it wants.
    EXPECT_EQ(level.mapData.podDatas[0].scale, glm::vec3(0));
    EXPECT_TRUE(level.mapData.barrierDatas.empty());

    // In a chunk's tower list the null sits inside the entry, not in its place. The entry
    // therefore stays, with its weapon index and an empty tower.
    const ChunkData chunk = ChunkData::FromJsonText(
        R"({"tireTowerDatas":[{"tireData":null,"weaponIndex":4},{"tireData":{"amountTire":2}}],"podDatas":null})");
    ASSERT_EQ(chunk.tireTowerDatas.size(), 2u);
    EXPECT_FALSE(chunk.tireTowerDatas[0].tireData);
    EXPECT_EQ(chunk.tireTowerDatas[0].weaponIndex, 4);
    ASSERT_TRUE(chunk.tireTowerDatas[1].tireData);
    EXPECT_EQ(chunk.tireTowerDatas[1].tireData->amountTire, 2);
}

TEST(LevelRecords, ReadAChunkWhoseListsAreAllAbsent) {
    const ChunkData chunk = ChunkData::FromJsonText(R"({"chunkSpace":0.5,"chunkType":7})");
    EXPECT_EQ(chunk.chunkSpace, 0.5f);
    // 7 has no name in the enum, so it is kept as read and its name is the number as text.
    EXPECT_EQ(LevelEnumName(chunk.chunkType), "7");
    EXPECT_TRUE(chunk.gateDatas.empty() && chunk.enemyDatas.empty() && chunk.bossDatas.empty());
}

TEST(LevelRecords, ALevelWithoutAPartThatEveryLevelCarriesFailsToRead) {
    // A required part that is null counts as missing, just like an absent one. The first document
    // also lacks the lists in mapData, yet the message names playerData, which is reported first.
    // In the gate case the first gate is complete, so the index 1 shows that the path points at
    // the right entry.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"mapData":{}})", "the document: has no playerData"},
        {R"({"playerData":{},"mapData":null})", "the document: has no mapData"},
        {Level(R"("barrelDatas":[],"gateDatas":[],"gateMultiDatas":[],"bossDatas":[])"),
         "mapData: has no tireTowerDatas"},
        {Level(R"("tireTowerDatas":[],"barrelDatas":[],"gateDatas":[],"gateMultiDatas":null,"bossDatas":[])"),
         "mapData: has no gateMultiDatas"},
        {Level(R"("tireTowerDatas":[],"barrelDatas":[],"gateDatas":[],"gateMultiDatas":[])"),
         "mapData: has no bossDatas"},
        {Level(R"("tireTowerDatas":[],"barrelDatas":[],"gateDatas":[{"values":[1]},{"slot":3}],"gateMultiDatas":[],)"
               R"("bossDatas":[])"),
         "mapData.gateDatas[1]: has no values"},
        {Level(
             R"("tireTowerDatas":[],"barrelDatas":[],"gateDatas":[],"gateMultiDatas":[],"bossDatas":[{"endGame":true}])"),
         "mapData.bossDatas[0]: has no bossDatas"},
    };
    for (const auto& [document, message] : cases) ExpectRefused(document, message);
    // A bare null, even with spaces around it, is no error but gives an empty result.
    EXPECT_FALSE(LevelDataSO::FromJsonText(" null "));
}

TEST(LevelRecords, NameTheMemberAtFault) {
    // The path gives the index of the faulty entry, counted from 0, and a sound entry or value
    // stands before each fault. 3.4e38 still fits a float and passes, while 3.5e39 does not, and
    // the message quotes the number as the document wrote it.
    const std::pair<std::string, std::string> cases[] = {
        {Level(kEmptyLists + R"(,"gateFixedDatas":[{},{"values":[{"value":"2"}]}])"),
         "mapData.gateFixedDatas[1].values[0].value: is a string, not a number"},
        {Level(kEmptyLists + R"(,"enemyDatas":[{"scale":{"y":3.4e38}},{"scale":{"y":3.5e39}}])"),
         "mapData.enemyDatas[1].scale.y: 3.5e39 is not finite as a float"},
        {Level(
             R"("tireTowerDatas":[],"barrelDatas":[],"gateDatas":[{"values":[4,2.5]}],"gateMultiDatas":[],"bossDatas":[])"),
         "mapData.gateDatas[0].values[1]: 2.5 is not an integer"},
    };
    for (const auto& [document, message] : cases) ExpectRefused(document, message);
}

TEST(LevelRecords, ReadDocumentsNestedTenDeepButNoDeeper) {
    // The root, mapData and eight arrays make ten.
    const std::string ten = Level(kEmptyLists + R"(,"deep":)" + std::string(8, '[') + std::string(8, ']'));
    // One array more than the text above makes eleven levels. The member is unknown to the
    // records, and the limit applies to it all the same.
    const std::string eleven = Level(kEmptyLists + R"(,"deep":)" + std::string(9, '[') + std::string(9, ']'));
    EXPECT_NO_THROW(ReadLevel(ten));
    EXPECT_THROW(ReadLevel(eleven), LevelDocumentError);
}

TEST(LevelRecords, TakeTheLastOfARepeatedMemberAndSkipAByteOrderMark) {
    // The three bytes in front are the UTF-8 byte order mark. Of the two levelType values, 1 and
    // then 2, the later one counts.
    const LevelDataSO level = ReadLevel("\xEF\xBB\xBF" + Level(kEmptyLists + R"(,"levelType":1,"levelType":2)"));
    EXPECT_EQ(level.mapData.levelType, LevelType::TwoLaneGateMover);
}

TEST(LevelDataInfo, ClampsTheIndexToTheList) {
    const LevelDataInfo info{{"one", "two", "three"}};
    // Indexes below 0 give the first level and those past the end give the last: -1 becomes 0, and
    // 3 and 1000 become 2.
    const std::pair<int, const char*> cases[] = {{-1, "one"},  {0, "one"},   {1, "two"},
                                                 {2, "three"}, {3, "three"}, {1000, "three"}};
    for (auto [index, expected] : cases) EXPECT_EQ(info.GetLevel(index), expected) << index;
    // An empty list has no index to clamp to, so the answer is an empty string.
    EXPECT_EQ(LevelDataInfo{}.GetLevel(0), "");
}

}  // namespace
}  // namespace lf
