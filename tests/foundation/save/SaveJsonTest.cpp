/*
 * Pins the JSON text in which a record is stored, and what is accepted when such a text is read
 * back. Sample holds members of the various kinds and names them in Fields, through which
 * RecordToJson and RecordFromJson reach them. The fixture sets a fixed time zone around each test,
 * because local times are written with their offset.
 */
#include "foundation/save/SaveJson.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include "foundation/save/ResourceType.h"
#include "foundation/save/UpgradeType.h"

namespace lf {
namespace {

struct Sample {
    int32_t level = 0;
    int64_t ticks = 0;
    float speed = 0;
    float half = 0;
    bool on = false;
    std::string name;
    BigInt coins;
    DateTime utc, local, plain, zero;
    std::vector<int32_t> list;
    std::vector<ResourceType> kinds;
    std::map<ResourceType, BigInt> wallet;
    std::map<std::string, float> named;
    UpgradeType upgrade = UpgradeType::FireRate;

    // Self is a template parameter so that one list can serve both a const record being written
    // and a mutable one being read. The names are the JSON keys, and the order here is the order
    // in the text, which the first test compares as a whole.
    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("level", self.level);
        field("ticks", self.ticks);
        field("speed", self.speed);
        field("half", self.half);
        field("on", self.on);
        field("name", self.name);
        field("coins", self.coins);
        field("utc", self.utc);
        field("local", self.local);
        field("plain", self.plain);
        field("zero", self.zero);
        field("list", self.list);
        field("kinds", self.kinds);
        field("wallet", self.wallet);
        field("named", self.named);
        field("upgrade", self.upgrade);
    }
};

// Local time is UTC+07:00 all year.
class SaveJson : public ::testing::Test {
protected:
    // POSIX counts TZ offsets westward, so LFT-7 lies seven hours ahead of UTC, and with no second
    // zone name there is no summer time. The C library takes up the change at tzset.
    SaveJson() {
        if (const char* tz = getenv("TZ")) _previous = tz;
        setenv("TZ", "LFT-7", 1);
        tzset();
    }
    // TZ belongs to the whole process, so it is put back for the tests that follow.
    ~SaveJson() override {
        if (_previous.empty())
            unsetenv("TZ");
        else
            setenv("TZ", _previous.c_str(), 1);
        tzset();
    }

    // Reads the text over a copy of the given sample, so the caller's own stays as it was and
    // members absent from the text show their earlier values.
    static Sample Read(const std::string& text, Sample sample = {}) {
        RecordFromJson(Json::Parse(text), sample);
        return sample;
    }

private:
    std::string _previous;
};

TEST_F(SaveJson, WritesEachKindOfMemberInItsStoredForm) {
    Sample sample;
    sample.level = -3;
    sample.ticks = 638000000000000000;
    // A whole float keeps its fraction in the text, 3.0, which sets it apart from an integer
    // member.
    sample.speed = 3.0f;
    sample.half = 2.5f;
    sample.on = true;
    sample.name = "a\"b";
    // A number of 31 digits fits no built-in integer, yet it is stored as bare digits and not as a
    // string.
    sample.coins = BigInt::Pow(BigInt(10), 30);
    sample.utc = DateTime(2026, 3, 2, 12, 0, 0, 0, DateTimeKind::Utc);
    sample.local = DateTime(2026, 3, 2, 19, 0, 0, 250, DateTimeKind::Local);
    // One tick is 100 ns, the seventh decimal, so no digit may be lost. Trailing zeros are dropped
    // instead: the 250 ms above are written as .25.
    sample.plain = DateTime(2026, 3, 2, 12, 0, 0, 0).AddTicks(1);
    sample.list = {1, 2};
    // An enum is written as its number when it is a value (here [1,3], and 20 for the upgrade) but
    // by its name when it is a map key.
    sample.kinds = {ResourceType::CoinToken, ResourceType::LifeToken};
    sample.wallet = {{ResourceType::CoinToken, BigInt(5)}, {ResourceType::EndlessCoinToken, BigInt(7)}};
    sample.named = {{"b", 1.5f}};
    sample.upgrade = UpgradeType::Damage;

    const std::string text = RecordToJson(sample).Dump();
    EXPECT_EQ(text,
              "{\"level\":-3,\"ticks\":638000000000000000,\"speed\":3.0,\"half\":2.5,\"on\":true,\"name\":\"a\\\"b\","
              "\"coins\":1000000000000000000000000000000,\"utc\":\"2026-03-02T12:00:00Z\","
              "\"local\":\"2026-03-02T19:00:00.25+07:00\",\"plain\":\"2026-03-02T12:00:00.0000001\","
              "\"zero\":\"0001-01-01T00:00:00\",\"list\":[1,2],\"kinds\":[1,3],"
              "\"wallet\":{\"CoinToken\":5,\"EndlessCoinToken\":7},\"named\":{\"b\":1.5},\"upgrade\":20}");

    const Sample back = Read(text);
    // Comparing the whole text again covers the members that have no check of their own below.
    EXPECT_EQ(RecordToJson(back).Dump(), text);
    EXPECT_EQ(back.coins, sample.coins);
    // The ending of the stored time carries its kind: Z for UTC, an offset for local, nothing for
    // unspecified.
    EXPECT_EQ(back.utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(back.local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(back.plain.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(back.local.Ticks(), sample.local.Ticks());
}

TEST_F(SaveJson, ReadsWhatOtherWritersMayHaveStored) {
    Sample filled;
    filled.level = 9;
    filled.name = "kept?";
    filled.list = {4};
    filled.wallet = {{ResourceType::LifeToken, BigInt(1)}};
    filled.named = {{"x", 1}};

    // A map key may be the enum's number or its name, even side by side in one object; "1" is
    // CoinToken.
    const Sample byNumber = Read("{\"wallet\":{\"1\":5,\"DiamondToken\":2}}");
    EXPECT_EQ(byNumber.wallet.at(ResourceType::CoinToken), BigInt(5));
    EXPECT_EQ(byNumber.wallet.at(ResourceType::DiamondToken), BigInt(2));

    // Null empties a filled list, map or string, unlike a missing member, which leaves it alone.
    const Sample nulls = Read("{\"list\":null,\"wallet\":null,\"named\":null,\"name\":null}", filled);
    EXPECT_TRUE(nulls.list.empty() && nulls.wallet.empty() && nulls.named.empty() && nulls.name.empty());

    // An unknown member is skipped together with all that is nested in it.
    const Sample partial = Read("{\"unknown\":{\"deep\":[1]},\"level\":4}", filled);
    EXPECT_EQ(partial.level, 4);
    EXPECT_EQ(partial.name, "kept?");  // missing members keep their values
    EXPECT_EQ(partial.list, std::vector<int32_t>{4});

    // An offset is read as local time, converted to this zone; a whole number reads as a float.
    const Sample converted = Read("{\"local\":\"2026-03-02T13:00:00+01:00\",\"speed\":3}");
    EXPECT_EQ(converted.local.Kind(), DateTimeKind::Local);
    // 13:00 at +01:00 is 12:00 UTC, which is 19:00 in the test's zone.
    EXPECT_EQ(converted.local.Hour(), 19);
    EXPECT_EQ(converted.speed, 3.0f);
}

TEST_F(SaveJson, RefusesValuesOfTheWrongType) {
    // Each text has one fault. 4294967296 is 2^32, which would turn into 0 if it were cut to 32
    // bits, and 1e3 is refused for a big integer although its value is whole. One bad element is
    // enough to refuse a list.
    const char* cases[] = {
        "[1]",
        "{\"level\":\"4\"}",
        "{\"level\":1.5}",
        "{\"level\":4294967296}",
        "{\"coins\":1e3}",
        "{\"coins\":\"5\"}",
        "{\"wallet\":{\"Gold\":1}}",
        "{\"utc\":\"yesterday\"}",
        "{\"list\":[1,\"a\"]}",
        "{\"on\":1}",
    };
    for (const char* text : cases) EXPECT_THROW(Read(text), JsonError) << text;
}

}  // namespace
}  // namespace lf
