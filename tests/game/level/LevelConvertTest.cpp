/*
 * Checks the codec that turns a level document into a level string and back, and the errors on the
 * way to a record. Encoding compresses the text with gzip, encrypts it with AES-CBC under a key
 * and IV derived from a pass phrase, and writes it as Base64url without padding; decoding runs the
 * same steps backwards. ReadLevel goes the whole way from string to LevelDataSO, while Envelope
 * and EnvelopeText wrap chosen content correctly so that a test reaches one inner layer. Faults in
 * the string are expected as DataError and faults in the document as LevelDocumentError.
 */
#include "level/codec/LevelConvert.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/AesCbc.h"
#include "engine/data/Base64.h"
#include "engine/data/Bytes.h"
#include "engine/data/Gzip.h"
#include "game/level/data/OpensslLevel.h"
#include "level/records/ChunkData.h"
#include "level/records/LevelDataSO.h"
#include "level/records/LevelDocument.h"

namespace lf {
namespace {

// kOpensslLevel opens with the phrase it was made with, so a change here also means making that
// string again.
const std::string kPhrase = "volley_marchward";

// Errors from decoding and from reading both pass through to the caller. The result is empty when
// the document is a JSON null.
std::optional<LevelDataSO> ReadLevel(const std::string& levelString, const std::string& phrase = kPhrase) {
    return LevelDataSO::FromJsonText(LevelConvert::Decode(levelString, phrase));
}

// A level string around any bytes, so that each layer's failure can be reached on its own.
std::string Envelope(const Bytes& compressed) {
    // Uses the codec's own derivation, so Decode gets through the Base64 and the cipher without
    // complaint, and whatever it then refuses lies in the bytes inside.
    const LevelConvert::Cipher cipher = LevelConvert::Derive(kPhrase);
    return Base64UrlEncode(AesCbc(cipher.key, cipher.iv).Encrypt(compressed));
}

// The level here is the gzip effort, not a game level. The tests with texts of about 16 MiB pass
// the fastest one.
std::string EnvelopeText(const std::string& text, int level = GzipBestCompression) {
    return Envelope(GzipCompress(AsBytes(text), level));
}

// The string was made by other tools, so this test finds a mistake that Encode and Decode share,
// which a round trip would hide.
TEST(LevelConvert, ReadsALevelStringMadeWithGzipAndOpenssl) {
    const std::optional<LevelDataSO> level = ReadLevel(kOpensslLevel);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->playerData.amountStart, 12);
    EXPECT_EQ(level->playerData.priceUpgradeLevel1, "150");
    EXPECT_EQ(level->playerData.mapIndex, 3);
    const MapData& map = level->mapData;
    EXPECT_TRUE(map.laneLevel);
    EXPECT_EQ(map.levelType, LevelType::TwoLaneNormal);
    // Sizes are asserted before the lists are indexed: after a failed EXPECT the test would go on
    // and read past the end.
    ASSERT_EQ(map.laneRewardData.laneObjectDatas.size(), 1u);
    const LaneObjectData& stage = map.laneRewardData.laneObjectDatas[0];
    EXPECT_EQ(stage.type, ObjectLaneType::ContainmentPod);
    EXPECT_EQ(stage.rewards, (std::vector<RewardLane>{{false, 5.0f}, {true, 2.0f}}));

    ASSERT_EQ(map.tireTowerDatas.size(), 1u);
    const TireTowerData& tower = map.tireTowerDatas[0];
    EXPECT_EQ(tower.pos, glm::vec3(-1.5f, 0, 30));
    EXPECT_EQ(tower.rot, glm::vec3(0, 90, 0));
    EXPECT_EQ(tower.hp, 25.5f);
    EXPECT_EQ(tower.amountTire, 3);
    EXPECT_EQ(tower.reward, (RewardBonusData{true, false}));

    ASSERT_EQ(map.gateDatas.size(), 2u);
    EXPECT_EQ(map.gateDatas[0].pos, glm::vec3(0, 0, 20));
    EXPECT_EQ(map.gateDatas[0].values, std::vector<int32_t>{5});
    EXPECT_EQ(map.gateDatas[0].maxValue, 20);
    EXPECT_EQ(map.gateDatas[0].gateConfigs, (std::vector<GateConfig>{{0, 10, 0.25f, 4}}));
    EXPECT_EQ(map.gateDatas[1].values, (std::vector<int32_t>{-3, 8}));
    EXPECT_EQ(map.gateDatas[1].scale, glm::vec3(0));

    ASSERT_EQ(map.enemyDatas.size(), 2u);
    EXPECT_EQ(map.enemyDatas[0].rotation, glm::vec3(0, 180, 0));
    EXPECT_EQ(map.enemyDatas[0].type, EnemyType::NurseZombie);
    EXPECT_EQ(map.enemyDatas[1].pos, glm::vec3(-0.5f, 0, 61.25f));
    EXPECT_EQ(static_cast<int>(map.enemyDatas[1].type), 15);

    ASSERT_EQ(map.bossDatas.size(), 1u);
    EXPECT_TRUE(map.bossDatas[0].endGame);
    EXPECT_TRUE(map.bossDatas[0].stopBehind);
    ASSERT_EQ(map.bossDatas[0].bossDatas.size(), 1u);
    EXPECT_EQ(map.bossDatas[0].bossDatas[0].type, BossType::KingKong);
    EXPECT_EQ(map.bossDatas[0].bossDatas[0].hp, 500.0f);
    EXPECT_EQ(map.bossDatas[0].bossDatas[0].killPerSkills, (std::vector<int32_t>{10, 20}));
    EXPECT_TRUE(map.gateFixedDatas.empty());
    EXPECT_TRUE(map.podDatas.empty());
}

TEST(LevelConvert, EncodesWhatItDecodes) {
    // The codec handles text as plain bytes and does not ask whether it is a level: the empty text
    // and null come back as they went in. The last text adds multi-byte characters and a long run
    // that unpacks to far more than its compressed size.
    const std::string texts[] = {"", "{}", "null", "{\"playerData\":{\"amountStart\":7}}",
                                 "\xC3\xA9t\xC3\xA9 \xE2\x9C\x93 " + std::string(5000, 'x')};
    for (const std::string& text : texts) {
        const std::string levelString = LevelConvert::Encode(text, kPhrase);
        EXPECT_EQ(levelString.find_first_of("=+/"), std::string::npos) << levelString;
        EXPECT_EQ(LevelConvert::Decode(levelString, kPhrase), text);
    }
}

TEST(LevelConvert, DecodesEveryLengthAnEncoderMakesAndRefusesTheOther) {
    std::set<size_t> residues;
    // Cipher text grows in blocks of 16 bytes, and without padding 16, 32 and 48 bytes make 22, 43
    // and 64 characters, which leave 2, 3 and 0 after division by 4. No byte count leaves 1. The
    // loop stops once the three possible remainders have been seen, and 200 keeps it finite.
    for (size_t length = 0; residues.size() < 3 && length < 200; ++length) {
        std::string text;  // hardly compressible, so that the cipher text grows with it
        for (size_t i = 0; i < length; ++i) text += static_cast<char>('!' + (i * 7919 + length) % 90);
        const std::string levelString = LevelConvert::Encode(text, kPhrase);
        residues.insert(levelString.size() % 4);
        EXPECT_EQ(LevelConvert::Decode(levelString, kPhrase), text);
        // One more character fails for different reasons. 64 becomes 65, a length Base64 cannot
        // have, while 22 becomes 23 and 43 becomes 44, which decode to 17 and 33 bytes, not whole
        // blocks.
        EXPECT_THROW(LevelConvert::Decode(levelString + "A", kPhrase), DataError) << levelString.size() % 4;
        // Decode also takes the standard alphabet, with or without its padding, although Encode
        // writes neither.
        std::string standard = levelString;
        for (char& c : standard) c = c == '-' ? '+' : c == '_' ? '/' : c;
        EXPECT_EQ(LevelConvert::Decode(standard, kPhrase), text);
        // The outer remainder turns 4 into 0 when nothing is missing: 22 characters get two signs,
        // 43 get one and 64 get none.
        EXPECT_EQ(LevelConvert::Decode(standard + std::string((4 - standard.size() % 4) % 4, '='), kPhrase), text);
    }
    EXPECT_EQ(residues, (std::set<size_t>{0, 2, 3}));
}

TEST(LevelConvert, DerivesTheKeyAndIvFromThePassPhrasesDigest) {
    const LevelConvert::Cipher cipher = LevelConvert::Derive("volley_marchward");
    // Pinned as a literal because a different derivation would leave existing level strings
    // unreadable, while round trips would still pass.
    EXPECT_EQ(ToHex(cipher.key), "8251c34ae9d126f4e1c98521cfae4afc35391337716b04bd9527437c21aba019");
    // 32 hex digits are 16 bytes, one AES block, so the IV is the first half of the 32-byte key.
    EXPECT_EQ(ToHex(cipher.iv), ToHex(cipher.key).substr(0, 32));
}

// A level document of `enemies` empty enemy records.
std::string ManyEnemies(size_t enemies) {
    // The first record is already in the opening text, so the loop starts at 1. A count of 3 gives
    // [{},{},{}], and 0 would still give one record.
    std::string document = "{\"playerData\":{},\"mapData\":{\"enemyDatas\":[{}";
    for (size_t i = 1; i < enemies; ++i) document += ",{}";
    return document + "]}}";
}

// Each of these fails in the codec, before any JSON is read.
TEST(LevelConvert, RefusesStringsThatCarryNoDocument) {
    const Bytes document = GzipCompress(AsBytes("{\"playerData\":{}}"));
    const std::string valid = Envelope(document);
    Bytes shortCipher = Base64UrlDecode(valid);
    // Whole blocks remain, so the length alone does not give this one away. It has to fail in what
    // the blocks decrypt to.
    shortCipher.resize(shortCipher.size() - AesCbc::BlockSize);
    Bytes followed = document;
    followed.push_back(0);
    // The text is valid JSON, padded with spaces inside the list, so that its unpacked size is
    // what gets it refused.
    const std::string bomb = "{\"mapData\":{\"enemyDatas\":[" + std::string(LevelDocument::MaxBytes, ' ') + "]}}";
    const std::pair<const char*, std::string> cases[] = {
        {"not Base64", "level string!"},
        {"a character outside both alphabets", valid.substr(0, 20) + "*" + valid.substr(21)},
        {"a length of 4n+1", valid + "A"},
        {"padding in the middle", valid.substr(0, 10) + "==" + valid.substr(12)},
        {"empty", ""},
        {"truncated inside a block", valid.substr(0, valid.size() - 5)},
        {"truncated by a whole block", Base64UrlEncode(shortCipher)},
        {"another pass phrase", LevelConvert::Encode("{\"playerData\":{}}", "marchward_volley")},
        {"no gzip inside", Envelope(ToBytes("{\"playerData\":{},\"mapData\":{}}"))},
        {"truncated gzip inside", Envelope(Bytes(document.begin(), document.end() - 4))},
        {"gzip followed by more", Envelope(followed)},
        {"a gzip bomb past 16 MiB", EnvelopeText(bomb, GzipFastest)},
        {"too long a string", std::string(LevelConvert::MaxLevelStringLength + 4, 'A')},
    };
    for (const auto& [name, levelString] : cases) EXPECT_THROW(ReadLevel(levelString), DataError) << name;
}

// Each of these decodes, and its document fails to read.
TEST(LevelConvert, RefusesDocumentsThatHoldNoLevel) {
    // The root, mapData and nine arrays make eleven levels. They sit in a member that no record
    // has, so the limit also covers parts that are otherwise ignored.
    std::string deep = "{\"playerData\":{},\"mapData\":{\"x\":";
    deep += std::string(9, '[') + std::string(9, ']') + "}}";
    // 1e39 fits a double but not a float, which ends near 3.4e38, and -1e400 fits neither.
    // 2147483648 is one more than the largest 32-bit int. A null is refused where a number
    // belongs, although optional lists and records may be null.
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "{\"playerData\":"},
        {"JSON and more", "{} {}"},
        {"nested deeper than 10", deep},
        {"NaN in a float", "{\"playerData\":{\"moveSpeed\":NaN}}"},
        {"1e39 in a float", "{\"playerData\":{\"moveSpeed\":1e39}}"},
        {"-1e400 in a float", "{\"playerData\":{\"moveSpeed\":-1e400}}"},
        {"1e39 in a vector", "{\"mapData\":{\"enemyDatas\":[{\"pos\":{\"z\":1e39}}]}}"},
        {"text for an int", "{\"playerData\":{\"amountStart\":\"12\"}}"},
        {"a fraction for an int", "{\"playerData\":{\"amountStart\":1.5}}"},
        {"an int past 32 bits", "{\"playerData\":{\"amountStart\":2147483648}}"},
        {"a number for a bool", "{\"mapData\":{\"laneLevel\":1}}"},
        {"an object for a list", "{\"mapData\":{\"gateDatas\":{}}}"},
        {"a number for a record", "{\"mapData\":7}"},
        {"an array for a vector", "{\"mapData\":{\"barrelDatas\":[{\"pos\":[1,2,3]}]}}"},
        {"null for a float", "{\"playerData\":{\"moveSpeed\":null}}"},
        {"null in a list of ints", "{\"mapData\":{\"gateDatas\":[{\"values\":[1,null]}]}}"},
        {"a number for the document", "12"},
        {"too many values", ManyEnemies(LevelDocument::MaxValues)},
    };
    for (const auto& [name, document] : cases)
        EXPECT_THROW(ReadLevel(EnvelopeText(document)), LevelDocumentError) << name;
}

TEST(LevelConvert, RefusesDocumentsThatHoldNoChunk) {
    // A null document is an error for a chunk, while a level reads it as no level. Here the root
    // and ten arrays make the eleven levels.
    const std::pair<const char*, std::string> cases[] = {
        {"null", "null"},
        {"an array", "[]"},
        {"nested deeper than 10", "{\"x\":" + std::string(10, '[') + std::string(10, ']') + "}"},
        {"1e39 in a float", "{\"chunkSpace\":1e39}"},
        {"an object for a list", "{\"gateDatas\":{}}"},
        {"a number for a wrapped record", "{\"barrelDatas\":[{\"barrel\":7}]}"},
        {"a fraction for a weapon", "{\"tireTowerDatas\":[{\"weaponIndex\":2.5}]}"},
    };
    for (const auto& [name, document] : cases)
        EXPECT_THROW(ChunkData::FromJsonText(LevelConvert::Decode(EnvelopeText(document), kPhrase)), LevelDocumentError)
            << name;
}

TEST(LevelConvert, ReadsADocumentOfExactly16MiB) {
    std::string chunk = "{\"chunkSpace\":2}";
    // Spaces after the closing brace are legal JSON, so they fill the text up to the limit without
    // changing its content. The limit itself is still accepted.
    chunk += std::string(LevelDocument::MaxBytes - chunk.size(), ' ');
    EXPECT_EQ(ChunkData::FromJsonText(LevelConvert::Decode(EnvelopeText(chunk, GzipFastest), kPhrase)).chunkSpace,
              2.0f);
}

TEST(LevelConvert, AWrongPassPhraseNeverYieldsADocument) {
    int failures = 0;
    // A wrong key turns the last block into noise, which still ends in valid padding about once in
    // 256 times. With 300 strings some may well get past that check, and the gzip layer then has
    // to refuse them. The texts and phrases are fixed, so each run tries the same strings.
    for (int i = 0; i < 300; ++i) {
        const std::string levelString =
            LevelConvert::Encode("{\"playerData\":{\"amountStart\":" + std::to_string(i) + "}}", kPhrase);
        try {
            LevelConvert::Decode(levelString, "volley_marchwarf");
        } catch (const DataError&) {
            // Counting lets the loop finish and show how many strings were refused. An exception
            // of another type would leave the loop and fail the test.
            ++failures;
        }
    }
    EXPECT_EQ(failures, 300);
}

}  // namespace
}  // namespace lf
