/*
 * Checks how stored state files, Android preferences and device facts are turned into values, and
 * what remains when they are damaged or missing. Slot and Payload build the text of a state file,
 * and ReadFolder hands a temporary folder to the migration together with optional states from the
 * other two sources. Unusable input has to lead to another source, a default or no value, and not
 * to an exception that reaches the caller.
 */
#include <gtest/gtest.h>

#include "EventTestSupport.h"
#include "engine/data/Bytes.h"
#include "engine/data/Digest.h"
#include "eventclient/DeviceProperties.h"
#include "eventclient/LegacyStateMigration.h"
#include "eventclient/PlatformProperties.h"

namespace lf {
namespace {

using test::TempFolder;

// Builds the text of one slot file. The digest covers the generation and the payload but not
// formatVersion, so a slot with version 2 still has a matching digest and fails on its version
// alone. tamper appends a space after the digest was taken: the payload stays valid JSON, but its
// bytes no longer match.
std::string Slot(int64_t generation, const std::string& payload, int formatVersion = 1, bool tamper = false) {
    std::string digest = ToHex(Sha256("1\n" + std::to_string(generation) + "\n" + payload), true);
    std::string stored = tamper ? payload + " " : payload;
    return JsonFields::Capture(EventValues{{"format_version", formatVersion},
                                           {"generation", generation},
                                           {"payload_json", stored},
                                           {"content_sha256", digest}},
                               1 << 20)
        ->JsonText();
}

// Leaves out whatever is not given, and a session of 0 counts as not given. Payload(nullopt, 9,
// nullopt) holds only session_number. The user id sits one level deeper than the other two values.
std::string Payload(std::optional<std::string> user, int64_t session, std::optional<int64_t> firstOpen) {
    EventValues values;
    if (firstOpen) values.emplace_back("first_open_ts_ms", *firstOpen);
    if (session) values.emplace_back("session_number", session);
    if (user) values.emplace_back("sdk_persistent_properties", Json::MakeObject({{"user_pseudo_id", *user}}));
    return JsonFields::Capture(values, 1 << 20)->JsonText();
}

// The default states are empty, so a call with the folder alone shows what the files say.
LegacyState ReadFolder(const TempFolder& folder, LegacyState prefs = {}, LegacyState native = {}) {
    return LegacyStateMigration::Read(folder.Str(), prefs, native);
}

TEST(LegacyStateMigration, TakesEachFieldFromTheFirstSourceThatKnowsIt) {
    TempFolder folder;
    test::WriteFile(folder / "vedovizuz_sdk_state_a.json", Slot(3, Payload("user-a", 4, 1000)));
    // Generation 5 is asked before generation 3 and supplies session 9. It has no user and no
    // first open time, so those come from slot a.
    test::WriteFile(folder / "vedovizuz_sdk_state_b.json", Slot(5, Payload(std::nullopt, 9, std::nullopt)));
    LegacyState both = ReadFolder(folder);
    EXPECT_EQ(both.userId, "user-a");
    EXPECT_EQ(both.sessionNumber, 9) << "the newer slot wins";
    EXPECT_EQ(both.firstOpen, 1000);
    // Session 0 means unknown, so the native state supplies only the user. The session then comes
    // from the files, whose 9 goes before the 2 in prefs.
    LegacyState native{"native-user", 0, std::nullopt};
    LegacyState prefs{"prefs-user", 2, 77};
    LegacyState combined = ReadFolder(folder, prefs, native);
    EXPECT_EQ(combined.userId, "native-user");
    EXPECT_EQ(combined.sessionNumber, 9);
    // A tie goes to slot a.
    test::WriteFile(folder / "vedovizuz_sdk_state_b.json", Slot(3, Payload("user-b", 1, 2)));
    EXPECT_EQ(ReadFolder(folder).userId, "user-a");
}

TEST(LegacyStateMigration, IgnoresDamagedSlots) {
    // The rows with generation 5 would beat the fallback's generation 1 if they were accepted, so
    // reading "fallback" shows that they were rejected.
    const std::pair<std::string, const char*> slots[] = {
        {Slot(5, Payload("u", 1, 1), 1, true), "changed after its digest"},
        {Slot(5, Payload("u", 1, 1), 2), "another format"},
        {Slot(0, Payload("u", 1, 1)), "generation 0"},
        {R"({"format_version":1,"format_version":1})", "a repeated member"},
        {Slot(5, Payload("u", 1, 1)) + " {}", "trailing content"},
        {std::string(524289, ' '), "too large"},
        {"\xFF\xFE", "not UTF-8"},
    };
    for (const auto& [text, why] : slots) {
        TempFolder folder;
        test::WriteFile(folder / "vedovizuz_sdk_state_a.json", text);
        test::WriteFile(folder / "vedovizuz_sdk_state_b.json", Slot(1, Payload("fallback", 0, std::nullopt)));
        EXPECT_EQ(ReadFolder(folder).userId, "fallback") << why;
    }
    TempFolder folder;
    std::string fits = Slot(1, Payload("u", 1, 1));
    // The spaces go in right after the opening brace, where JSON allows them, and the digest
    // covers the payload and not the slot text, so the slot stays valid. A text of 300 bytes would
    // get 523988 spaces.
    fits.insert(1, 524288 - fits.size(), ' ');
    test::WriteFile(folder / "vedovizuz_sdk_state_a.json", fits);
    EXPECT_EQ(ReadFolder(folder).userId, "u") << "a slot of exactly 524288 bytes is read";
}

TEST(LegacyNativeState, ReadsTheInstallTimeOnlyForAKnownUser) {
    using Preference = PlatformRuntime::Preference;
    int installReads = 0;
    // Counts its calls, so the test can tell a skipped read from one whose result was not used.
    auto install = [&]() -> std::optional<int64_t> {
        ++installReads;
        return 5000;
    };
    // Each entry is a name, a Java type and the value as text. firstOpen becomes the 5000 of the
    // install callback, not the 900 stored here.
    LegacyState full = LegacyNativeState::ReadAndroid({{"user_pseudo_id", "java.lang.String", "old"},
                                                       {"session_number", "java.lang.Long", "7"},
                                                       {"rt2_anchor_ms", "java.lang.Long", "900"}},
                                                      install);
    EXPECT_EQ(full.userId, "old");
    EXPECT_EQ(full.sessionNumber, 7);
    EXPECT_EQ(full.firstOpen, 5000);
    EXPECT_EQ(installReads, 1);
    // Neither entry counts as a native value: the flag is false, and the session has the wrong
    // Java type.
    LegacyState nothing = LegacyNativeState::ReadAndroid(
        {{"first_open_fired", "java.lang.Boolean", "false"}, {"session_number", "java.lang.Integer", "7"}}, install);
    EXPECT_EQ(installReads, 1) << "no native value, so no install read";
    EXPECT_EQ(nothing.sessionNumber, 0) << "a session number stored as a 32-bit integer is ignored";
    // Number turns unusable text into 0, which the migration treats as unknown, while Timestamp
    // and UserId return no value.
    EXPECT_EQ(LegacyState::Number("-4"), 0);
    EXPECT_EQ(LegacyState::Number(" +12 "), 12);
    EXPECT_EQ(LegacyState::Timestamp("253402300800000"), std::nullopt);
    // The user id's limit is 4096 characters: two-byte ones count once, four-byte ones twice.
    std::string twoByte;
    // This is the length in UTF-16 units, as Java counts it. Both strings take 8192 bytes and 4096
    // units, so a limit in bytes would refuse them. One more x makes 4097, and the id is then
    // refused whole, not shortened.
    for (int i = 0; i < 4096; ++i) twoByte += "\xC3\xA9";
    EXPECT_EQ(LegacyState::UserId(twoByte), twoByte);
    EXPECT_EQ(LegacyState::UserId(twoByte + "x"), std::nullopt);
    std::string fourByte;
    for (int i = 0; i < 2048; ++i) fourByte += "\xF0\x9F\x8E\xAF";
    EXPECT_EQ(LegacyState::UserId(fourByte), fourByte);
    EXPECT_EQ(LegacyState::UserId(fourByte + "x"), std::nullopt);
    EXPECT_EQ(LegacyState::UserId(" \t"), std::nullopt);
    std::vector<Preference> none;
    EXPECT_FALSE(LegacyNativeState::ReadAndroid(none, install).HasUserId());
}

TEST(DeviceProperties, ShapesEachValue) {
    // The tablet range starts at exactly 600, and 0 is taken as an unknown size, not as a small
    // screen.
    EXPECT_EQ(DeviceProperties::Category(599), "mobile");
    EXPECT_EQ(DeviceProperties::Category(600), "tablet");
    EXPECT_EQ(DeviceProperties::Category(0), std::nullopt);
    EXPECT_EQ(DeviceProperties::Brand("samsung"), "Samsung");
    // An empty brand has no first letter to capitalise and comes back unchanged.
    EXPECT_EQ(DeviceProperties::Brand(""), "");
    EXPECT_EQ(DeviceProperties::Language("pt_BR"), "pt-br");
    EXPECT_EQ(DeviceProperties::Language("pt-BR"), "pt-br");
    EXPECT_EQ(PlatformProperties::Name(RuntimePlatform::Android), "android");
    EXPECT_EQ(PlatformProperties::Name(RuntimePlatform::Linux), "unknown");
}

// A runtime that cannot read the build fields and has an empty model.
class SparseRuntime : public PlatformRuntime {
public:
    SparseRuntime() : PlatformRuntime(DeviceFacts{}) {}
    std::optional<std::string> StaticTextField(std::string_view className, std::string_view field) const override {
        // Gives two kinds of missing value: the model reads as empty text, and every other field
        // throws.
        if (field == "MODEL") return "";
        throw std::runtime_error("no such field");
    }
    // The same offset for any time: 19800000 milliseconds are five and a half hours, expected
    // below as 19800 seconds.
    int64_t TimeZoneOffsetMilliseconds(int64_t) const override { return 19800000; }
};

TEST(DeviceProperties, KeepsEveryKeyWhenValuesCannotBeRead) {
    SparseRuntime runtime;
    // The last argument stands in for the empty MODEL field and so appears under both model keys.
    EventValues map = DeviceProperties::Read(runtime, "com.lanefire.game", "1.2", "Engine Model");
    ASSERT_EQ(map.size(), 11u);
    JsonFieldsPtr fields = JsonFields::Capture(map, 1 << 16);
    EXPECT_EQ(fields->GetString("device.mobile_model_name"), "Engine Model");
    EXPECT_EQ(fields->GetString("device.mobile_os_hardware_model"), "Engine Model");
    // Value gives the raw JSON text, so an unreadable field shows as null under its key, and text
    // would show with its quotes.
    EXPECT_EQ(fields->Find("device.mobile_brand_name")->Value(), "null");
    EXPECT_EQ(fields->Find("device.operating_system_version")->Value(), "null");
    EXPECT_EQ(fields->GetInteger("device.time_zone_offset_seconds"), 19800);
    EXPECT_EQ(fields->GetString("device.operating_system"), "Android");
    EXPECT_EQ(fields->GetString("app_version"), "1.2");
    // A host that knows no release leaves it unread, and one that knows it gives it after "Android ".
    DeviceFacts facts;
    // Uses a plain PlatformRuntime, which answers from the given facts. The text is copied into a
    // string because the captured fields end with the lambda.
    auto versionOf = [](const DeviceFacts& given) {
        PlatformRuntime known(given);
        JsonFieldsPtr read = JsonFields::Capture(DeviceProperties::Read(known, "id", "1", given.model), 1 << 16);
        return std::string(read->Find("device.operating_system_version")->Value());
    };
    EXPECT_EQ(versionOf(facts), "null");
    facts.osVersion = "14";
    EXPECT_EQ(versionOf(facts), R"("Android 14")");
}

}  // namespace
}  // namespace lf
