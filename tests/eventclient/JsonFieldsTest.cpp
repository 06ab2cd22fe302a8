/*
 * Pins down how JsonFields builds, reads, changes and writes flat lists of JSON members. Capture
 * makes one from program values and Load from JSON text; the tests then compare members, complete
 * text or exact error messages. Update and Remove are checked for order and identity, and
 * EventLine for the finished line that joins event, user properties and timing. A last test feeds
 * Capture's output back through Load and expects the same members.
 */
#include "eventclient/JsonFields.h"

#include <gtest/gtest.h>

#include "eventclient/EventErrors.h"

namespace lf {
namespace {

// Far above what these tests write, so a failure under this limit comes from another rule.
constexpr size_t kLimit = 262144;

// Makes distinct names k0, k1 and so on, so no duplicate key gets in the way of the count.
EventValues Numbered(size_t count) {
    EventValues values;
    for (size_t i = 0; i < count; ++i) values.emplace_back("k" + std::to_string(i), static_cast<int>(i));
    return values;
}

// An exception of another type comes back with the prefix "other error: ", so the comparison fails
// even when its message is right. Error has to be caught first, as std::exception would match it
// as well.
template <typename Error, typename Call>
std::string FailureOf(Call&& call) {
    try {
        call();
    } catch (const Error& e) {
        return e.what();
    } catch (const std::exception& e) {
        return std::string("other error: ") + e.what();
    }
    return "no error";
}

// Wraps the number 1 in that many arrays: Nested(2) is [[1]].
Json Nested(int levels) {
    Json value = 1;
    for (int i = 0; i < levels; ++i) value = Json::MakeArray({value});
    return value;
}

TEST(JsonFields, CapturesValuesInOrderWithTheEventName) {
    JsonFieldsPtr fields = JsonFields::Capture(
        EventValues{{"level", 5}, {"result", "win\nnow"}, {"ratio", 0.5}, {"tags", Json::MakeArray({"a", nullptr})}},
        kLimit, "level_end");
    EXPECT_EQ(fields->JsonText(),
              R"({"level":5,"result":"win\nnow","ratio":0.5,"tags":["a",null],"event_name":"level_end"})");
    EXPECT_EQ(fields->GetString("result"), "win\nnow");
    EXPECT_EQ(fields->GetInteger("level"), 5);
}

TEST(JsonFields, KeepsTheFieldLimitsAroundTheEventName) {
    // 1024 caller fields plus the added event name make 1025, one too many.
    EXPECT_EQ(FailureOf<ArgumentError>([] { JsonFields::Capture(Numbered(1024), kLimit, "e"); }),
              "JSON has too many fields.");
    // 1025 members need under 14 KB, so it is their number that is refused here, although the
    // message speaks of size.
    EXPECT_EQ(FailureOf<ArgumentError>([] { JsonFields::Capture(Numbered(1025), kLimit); }),
              "JSON exceeds the size limit.");
    EventValues withName = Numbered(1024);
    // The caller already has an event_name, so the given name replaces its value in place. The
    // count stays at 1024 and the member keeps index 7.
    withName[7] = {"event_name", "caller"};
    JsonFieldsPtr fields = JsonFields::Capture(withName, kLimit, "tracked");
    EXPECT_EQ(fields->Items().size(), 1024u);
    EXPECT_EQ(fields->Items()[7].text, R"("event_name":"tracked")");
}

TEST(JsonFields, AcceptsThirtyTwoLevelsAndNoMore) {
    // The object holding the values is the first level.
    EXPECT_NO_THROW(JsonFields::Capture(EventValues{{"deep", Nested(31)}}, kLimit));
    // 32 arrays inside the object make 33 levels.
    EXPECT_EQ(FailureOf<ArgumentError>([] { JsonFields::Capture(EventValues{{"deep", Nested(32)}}, kLimit); }),
              "JSON exceeds the nesting limit of 32.");
}

TEST(JsonFields, StopsAtTheSizeLimitCountingBothUnits) {
    EXPECT_NO_THROW(JsonFields::Capture(EventValues{{"a", "xx"}}, 10));  // {"a":"xx"} is 10
    EXPECT_EQ(FailureOf<ArgumentError>([] { JsonFields::Capture(EventValues{{"a", "xxx"}}, 10); }),
              "JSON exceeds the size limit.");
    // Ten characters but twelve bytes: the byte limit still holds.
    EXPECT_EQ(FailureOf<ArgumentError>([] { JsonFields::Capture(EventValues{{"a", "\xC3\xA9\xC3\xA9"}}, 10); }),
              "JSON exceeds the size limit.");
    // The string alone is longer than the whole limit, which gives a message of its own.
    EXPECT_EQ(FailureOf<ArgumentError>([] { JsonFields::Capture(EventValues{{"a", std::string(20, 'x')}}, 10); }),
              "JSON string exceeds the size limit.");
    // Equal names are refused instead of letting the last value win.
    EXPECT_EQ(FailureOf<ArgumentError>([] { JsonFields::Capture(EventValues{{"a", 1}, {"a", 2}}, kLimit); }),
              "An item with the same key has already been added. Key: a");
}

TEST(JsonFields, LoadAcceptsOnlyStrictJson) {
    // Each text breaks one rule, and the message tells which check caught it. The newline after a
    // complete object is refused because the text must remain a single line, and in the case with
    // an empty name it is the missing value that gets reported.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a":01})", "Properties must contain standard JSON values."},
        {R"({"a":+1})", "Properties must contain standard JSON values."},
        {R"({"a":1.})", "Properties must contain standard JSON values."},
        {R"({"a":'x'})", "Properties must contain standard JSON values."},
        {R"({"a":"\x"})", "Properties must contain standard JSON values."},
        {R"({"a":/*c*/1})", "Properties must contain standard JSON values."},
        {R"({"a":undefined})", "Properties must contain standard JSON values."},
        {"{\"a\":\"\x01\"}", "Properties must contain standard JSON values."},
        {"{\"a\":1}\n", "Properties must serialize to a single JSON line."},
        {R"([1])", "Saved user properties must be a JSON object."},
        {R"({"a":1} {})", "Incomplete or trailing content in user properties."},
        {R"({"a":1)", "Incomplete or trailing content in user properties."},
        {R"({"a":})", "A property must contain a JSON value."},
        {R"({"":]})", "A property must contain a JSON value."},
        {R"({"a":1,"a":2})", "An item with the same key has already been added. Key: a"},
    };
    for (auto [text, message] : cases)
        EXPECT_EQ(FailureOf<EventError>([&] { JsonFields::Load(text); }), message) << text;
    // Spaces and tabs around tokens are allowed, unlike the newline above.
    JsonFieldsPtr fields = JsonFields::Load("{ \"a\" :\t[1, {\"b\":-0.5e+3}] ,\"c\":\"\\u00e9\\\"\"\t}");
    ASSERT_EQ(fields->Items().size(), 2u);
    // The member's text is the source from the opening quote of the name to the end of the value,
    // inner spacing and number form included; the space before the comma is left out.
    EXPECT_EQ(fields->Items()[0].text, "\"a\" :\t[1, {\"b\":-0.5e+3}]");
    EXPECT_EQ(fields->GetString("c"), "\xC3\xA9\"");
}

TEST(JsonFields, UpdateAndRemoveKeepOrderAndIdentity) {
    JsonFieldsPtr base = JsonFields::Load(R"({"a":1,"b":2,"c":3})");
    // When nothing changes, the same object comes back instead of an equal copy.
    EXPECT_EQ(base->Update(*JsonFields::Load(R"({"b":2})")), base);
    EXPECT_EQ(base->Remove("x"), base);
    // A known name keeps its place and new names go to the end. The base itself stays as it was,
    // which the Remove below relies on.
    EXPECT_EQ(base->Update(*JsonFields::Load(R"({"b":9,"d":4})"))->JsonText(), R"({"a":1,"b":9,"c":3,"d":4})");
    EXPECT_EQ(base->Remove("b")->JsonText(), R"({"a":1,"c":3})");
}

TEST(JsonFields, ReadsStringArrays) {
    JsonFieldsPtr fields = JsonFields::Load(R"({"v":["x","y"],"n":null,"bad":3,"mixed":["x",1]})");
    EXPECT_EQ(fields->GetStringArray("v"), (std::vector<std::string>{"x", "y"}));
    // Null and a missing member both read as an empty list; a wrong type is an error that names
    // the field.
    EXPECT_TRUE(fields->GetStringArray("n").empty());
    EXPECT_TRUE(fields->GetStringArray("missing").empty());
    EXPECT_EQ(FailureOf<InvalidOperationError>([&] { fields->GetStringArray("bad"); }),
              "bad must be a string array or null.");
    EXPECT_EQ(FailureOf<InvalidOperationError>([&] { fields->GetStringArray("mixed"); }),
              "mixed must contain only strings.");
}

TEST(JsonFields, WritesTheEventLineWithTimingAndRetention) {
    JsonFieldsPtr event = JsonFields::Capture(EventValues{{"level", 5}, {"result", "win"}}, kLimit, "level_end");
    JsonFieldsPtr user = JsonFields::Load(R"({"user_pseudo_id":"qz-1","device.time_zone_offset_seconds":3600})");
    // The event's members come first, then the user's, then the computed ones. 1700000000000 is
    // Tuesday 14 November 2023, 22:13:20 UTC; the offset of 3600 seconds makes it 23:13 local
    // time, hence hour 23 and 2313. The first open is 400000 seconds earlier, which is 6666 whole
    // minutes, 111 whole hours and 4 whole days.
    EXPECT_EQ(event->EventLine(*user, 1700000000000, 1234, 1699600000000),
              R"({"level":5,"result":"win","event_name":"level_end","user_pseudo_id":"qz-1",)"
              R"("device.time_zone_offset_seconds":3600,"realtime_variants":null,"realtime_segments":null,)"
              R"("realtime_personalizations":null,"_ts":1700000000000,"engagement_time_msec":1234,)"
              R"("event_local_day_of_week":"2 - Tuesday","event_local_hour":23,"event_local_hour_minute":2313,)"
              R"("event_date":20231114,"install_day":20231110,"retention_day":4,"retention_hour":111,)"
              R"("retention_minute":6666})"
              "\n");
}

TEST(JsonFields, EventLineEdgeCases) {
    auto line = [](const char* event, const char* user, int64_t ts, std::optional<int64_t> firstOpen) {
        return JsonFields::Load(event)->EventLine(*JsonFields::Load(user), ts, 0, firstOpen);
    };
    auto has = [](const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; };
    // A user property wins over an event member; timing members of the event are recomputed.
    std::string won = line(R"({"a":1,"u":"event","_ts":5,"install_day":7})", R"({"u":"user"})", 1000, std::nullopt);
    // Twenty characters reach just past the user's value: u keeps the event's place but takes
    // "user", and the next name starts with r, so the event's own _ts and install_day are gone
    // from there.
    EXPECT_EQ(won.substr(0, 20), R"({"a":1,"u":"user","r)");
    EXPECT_FALSE(has(won, R"("_ts":5)"));
    EXPECT_TRUE(has(won, R"("install_day":null,"retention_day":null,"retention_hour":null,"retention_minute":null)"));
    EXPECT_TRUE(has(won, R"("event_date":19700101)"));
    // Without a usable zone the local members are unknown; the user properties' zone decides even when bad.
    const std::pair<const char*, const char*> zones[] = {
        {"{}", "{}"},
        {R"({"device.time_zone_offset_seconds":0})", R"({"device.time_zone_offset_seconds":86400})"},
        {R"({"device.time_zone_offset_seconds":0})", R"({"device.time_zone_offset_seconds":"3600"})"},
    };
    for (auto [event, user] : zones)
        EXPECT_TRUE(
            has(line(event, user, 1000, -1),
                R"("event_local_day_of_week":"-1 - Unknown","event_local_hour":-1,"event_local_hour_minute":-1)"))
            << user;
    // The user has no offset here, so the event's applies: one hour before the start of Thursday 1
    // January 1970 is Wednesday 23:00.
    EXPECT_TRUE(
        has(line(R"({"device.time_zone_offset_seconds":-3600})", "{}", 0, -1),
            R"("event_local_day_of_week":"3 - Wednesday","event_local_hour":23,"event_local_hour_minute":2300)"));
    // An event before the first open has retention 0; a time before 1970 has its floor day.
    EXPECT_TRUE(has(line("{}", "{}", 1000, 5000), R"("retention_day":0,"retention_hour":0,"retention_minute":0)"));
    // One millisecond before 1970 belongs to day -1; a division that rounds toward zero would give
    // day 0.
    EXPECT_EQ(JsonFields::UtcDayNumber(-1), -1);
    EXPECT_EQ(JsonFields::UtcDate(-1), 19691231);
    // This is the first millisecond of the year 10000, which no longer fits an eight-digit date.
    EXPECT_EQ(JsonFields::UtcDate(253402300800000), std::nullopt);
}

}  // namespace
}  // namespace lf

namespace lf {
namespace {

TEST(JsonFields, CapturedMembersAreWhatAReaderFinds) {
    // The values are picked for where writing and reading could differ: nesting, escapes in names
    // and values, control characters, characters outside ASCII, empty containers and a 30-digit
    // number that a double could not hold exactly.
    const EventValues cases[] = {
        {{"a", 1}, {"b", Json::MakeObject({{"x", Json::MakeArray({1, "two", nullptr, true})}, {"y", -0.5}})}},
        {{"quote\"name", "tab\there \xC3\xA9 \xF0\x9F\x8E\xAF"}, {"ctl", std::string("\x01\x1f", 2)}},
        {{"empty", Json::MakeObject()},
         {"list", Json::MakeArray()},
         {"big", Json::Number("123456789012345678901234567890")}},
    };
    for (const EventValues& values : cases) {
        JsonFieldsPtr captured = JsonFields::Capture(values, 1 << 16, "e");
        JsonFieldsPtr read = JsonFields::Load(captured->JsonText());
        // Has to stop the test on a mismatch, because the loop indexes both lists by one counter.
        ASSERT_EQ(captured->Items().size(), read->Items().size());
        for (size_t i = 0; i < read->Items().size(); ++i) {
            EXPECT_EQ(captured->Items()[i].name, read->Items()[i].name);
            EXPECT_EQ(captured->Items()[i].text, read->Items()[i].text);
            EXPECT_EQ(captured->Items()[i].Value(), read->Items()[i].Value());
        }
    }
    // C3 opens a two-byte UTF-8 sequence that never ends, so the string cannot be written as JSON
    // text.
    EXPECT_THROW(JsonFields::Capture(EventValues{{"bad", std::string("\xC3")}}, 1 << 16), SerializationError);
}

}  // namespace
}  // namespace lf
