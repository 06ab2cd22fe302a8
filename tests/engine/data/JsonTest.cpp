/*
 * Checks the JSON reader, the value type and the writer. Many tests parse a text and compare what
 * Dump writes, which also shows that member order and the spelling of numbers survive. Others
 * build values in code, ask for the wrong type or feed malformed text. Parse and the accessors
 * report failure by throwing JsonError, while TryParse, TryInt64 and Find return an empty result.
 */
#include "engine/data/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace lf {
namespace {

std::string Nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(Json, WritesWhatItReadsCompactlyAndInOrder) {
    const std::pair<const char*, const char*> cases[] = {
        {" { \"b\" : 1 ,\n \"a\" : [ true , false , null ] } ", R"({"b":1,"a":[true,false,null]})"},
        {R"({"z":{},"y":[],"x":""})", R"({"z":{},"y":[],"x":""})"},
        // Numbers keep the text they were written with.
        {"[1.50,-0,1E+5,1e-7,0.0,123456789012345678901234567890]",
         "[1.50,-0,1E+5,1e-7,0.0,123456789012345678901234567890]"},
        // Escapes are decoded on reading; only the necessary ones come back.
        {R"("\u00e9\n\"\\\/\t\u0001\u001F")", "\"\xC3\xA9\\n\\\"\\\\/\\t\\u0001\\u001f\""},
        {"\"\xF0\x9F\x8E\xAE \xE2\x82\xAC\"", "\"\xF0\x9F\x8E\xAE \xE2\x82\xAC\""},
        {R"("\ud83c\udfae")", "\"\xF0\x9F\x8E\xAE\""},
        // A repeated name keeps its first place and its last value.
        {R"({"b":1,"a":2,"b":3})", R"({"b":3,"a":2})"},
    };
    for (auto [text, written] : cases) EXPECT_EQ(Json::Parse(text).Dump(), written) << text;
}

TEST(Json, RepeatedNamesInLargeObjectsKeepTheLastValue) {
    std::string text = "{";
    for (int i = 0; i < 40; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // The loop leaves a comma, so a 41st member follows: a second k3. It replaces the value of the
    // first, which stays at index 3, and the size remains 40.
    text += "\"k3\":\"again\"}";
    const Json json = Json::Parse(text);
    EXPECT_EQ(json.Size(), 40u);
    EXPECT_EQ(json.AsObject()[3].first, "k3");
    EXPECT_EQ(json.At("k3").AsString(), "again");
}

TEST(Json, IntegersOfAnyLengthRoundTrip) {
    // 5000 digits, far more than any built-in integer holds. The text is kept whole, AsInt64
    // throws, and AsDouble gives infinity because the value is above the largest double, about
    // 1.8e308.
    const std::string digits = "9" + std::string(4999, '1');
    const Json json = Json::Parse("{\"balance\":" + digits + "}");
    const Json& balance = json.At("balance");
    EXPECT_TRUE(balance.IsInteger());
    EXPECT_EQ(balance.NumberText(), digits);
    EXPECT_EQ(json.Dump(), "{\"balance\":" + digits + "}");
    EXPECT_THROW(balance.AsInt64(), JsonError);
    EXPECT_EQ(balance.AsDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Json::Number("-" + digits).Dump(), "-" + digits);
}

TEST(Json, NumberAccessorsCheckTheirRange) {
    EXPECT_EQ(Json::Parse("9223372036854775807").AsInt64(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Json::Parse("-9223372036854775808").AsInt64(), std::numeric_limits<int64_t>::min());
    // One above the largest int64_t.
    EXPECT_THROW(Json::Parse("9223372036854775808").AsInt64(), JsonError);
    EXPECT_FALSE(Json::Parse("9223372036854775808").TryInt64());
    EXPECT_EQ(Json::Parse("-2147483648").AsInt32(), std::numeric_limits<int32_t>::min());
    EXPECT_THROW(Json::Parse("2147483648").AsInt32(), JsonError);
    // A fraction or an exponent makes a number no integer, whatever its value.
    for (const char* text : {"1.0", "1e2", "1E2", "-0.5"}) {
        EXPECT_FALSE(Json::Parse(text).IsInteger()) << text;
        EXPECT_THROW(Json::Parse(text).AsInt64(), JsonError) << text;
    }
    EXPECT_EQ(Json::Parse("1e2").AsDouble(), 100.0);
    EXPECT_EQ(Json::Parse("0.1").AsFloat(), 0.1f);
    // AsDouble does not throw when the value is out of range: too large gives infinity with its
    // sign, and too small gives zero.
    EXPECT_EQ(Json::Parse("-1e400").AsDouble(), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(Json::Parse("1e-400").AsDouble(), 0.0);
}

TEST(Json, AskingForAnotherTypeThrows) {
    const Json json = Json::Parse(R"({"n":1,"s":"x","a":[1],"b":true,"z":null})");
    EXPECT_THROW(json.At("n").AsString(), JsonError);
    EXPECT_THROW(json.At("s").AsInt64(), JsonError);
    EXPECT_THROW(json.At("s").NumberText(), JsonError);
    EXPECT_THROW(json.At("a").AsObject(), JsonError);
    EXPECT_THROW(json.At("b").AsDouble(), JsonError);
    EXPECT_THROW(json.At("z").AsBool(), JsonError);
    EXPECT_THROW(json.At("missing"), JsonError);
    // The array has one element, so index 1 is just past its end.
    EXPECT_THROW(json.At("a").At(1), JsonError);
    EXPECT_THROW(json.At(size_t{0}), JsonError);
    EXPECT_EQ(json.Find("missing"), nullptr);
    // Find returns null on a value that is not an object as well, where At throws.
    EXPECT_EQ(json.At("n").Find("n"), nullptr);
}

TEST(Json, RefusesMalformedAndTruncatedText) {
    // These cover text cut short at various points, stray commas, number forms from other
    // languages, a raw control character, comments and bytes that are not UTF-8. \xC0\xAF is an
    // overlong spelling of '/'.
    const char* cases[] = {
        "",      " ",       "[",          "[1",        "[1,",      "{\"a\":",      "{\"a\":}",     "{\"a\" 1}",
        "{a:1}", "[1,]",    "{\"a\":1,}", "tru",       "nul",      "\"abc",        "[1] x",        "[1][2]",
        "01",    "1.",      ".5",         "+1",        "-",        "1e",           "NaN",          "Infinity",
        "'a'",   "\"\\x\"", "\"\\u12\"",  "\"a\x01\"", "\"\xFF\"", "\"\xC0\xAF\"", "/* note */ 1", "[1] // note",
    };
    for (const char* text : cases) {
        // Declared inside the loop so that it starts empty, and each refusal has to supply its own
        // message.
        std::string error;
        EXPECT_FALSE(Json::TryParse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_THROW(Json::Parse(text), JsonError) << text;
    }
}

TEST(Json, LimitsDepthAndSize) {
    // The default limit is 64 levels, and the limit itself is still allowed.
    EXPECT_NO_THROW(Json::Parse(Nested(64)));
    EXPECT_THROW(Json::Parse(Nested(65)), JsonError);
    JsonParseOptions shallow;
    shallow.maxDepth = 10;
    EXPECT_NO_THROW(Json::Parse(Nested(10), shallow));
    // Five objects and five arrays alternate, which makes exactly 10 levels: both kinds count
    // toward the depth.
    EXPECT_NO_THROW(Json::Parse(R"({"a":[{"b":[{"c":[{"d":[{"e":[1]}]}]}]}]})", shallow));
    std::string error;
    EXPECT_FALSE(Json::TryParse(Nested(11), &error, shallow));
    EXPECT_NE(error.find("deeper than 10"), std::string::npos) << error;
    // Far too deep, and unclosed: an error, not a stack overflow.
    EXPECT_THROW(Json::Parse(std::string(1'000'000, '[')), JsonError);

    JsonParseOptions small;
    small.maxBytes = 8;
    // Exactly 8 bytes, which the limit still admits; the next text has 9.
    EXPECT_NO_THROW(Json::Parse("[1,2,33]", small));
    EXPECT_THROW(Json::Parse("[1,2,333]", small), JsonError);
}

TEST(Json, BuildsObjectsInOrder) {
    Json record;
    // A new Json turns into an object on its first use with a name, and the member "scores" below
    // turns into an array on its first Push.
    record["id"] = "a1";
    record["level"] = 3;
    record["scores"].Push(1.5f);
    record["scores"].Push(2.0);
    record["flags"] = Json::MakeObject({{"sound", true}, {"music", false}});
    // Replaces the value where it stands, so "level" keeps its second place.
    record.Set("level", 4);
    EXPECT_EQ(record.Dump(), R"({"id":"a1","level":4,"scores":[1.5,2.0],"flags":{"sound":true,"music":false}})");
    EXPECT_TRUE(record.Remove("id"));
    EXPECT_FALSE(record.Remove("id"));
    EXPECT_EQ(record.Dump(), R"({"level":4,"scores":[1.5,2.0],"flags":{"sound":true,"music":false}})");
    EXPECT_EQ(Json::Parse(record.Dump()), record);
    // Indexing by name does not convert a value that already has another type; it throws.
    Json notAnObject = Json::MakeArray({1});
    EXPECT_THROW(notAnObject["x"], JsonError);
}

TEST(Json, WritesNumbersOfEachType) {
    // A whole double keeps ".0", so it does not read back as an integer. 0.1f is written with the
    // digits a float needs, not those of its double value. -9'007'199'254'740'993 is -(2^53 + 1),
    // which a double cannot hold, so integers must not pass through one.
    const std::pair<Json, const char*> cases[] = {
        {Json(3.0), "3.0"},
        {Json(2.5f), "2.5"},
        {Json(0.1f), "0.1"},
        {Json(0.1), "0.1"},
        {Json(-0.0), "-0.0"},
        {Json(1e20), "1E+20"},
        {Json(1e-7), "1E-07"},
        {Json(int64_t{-9'007'199'254'740'993}), "-9007199254740993"},
        {Json(std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
        {Json(static_cast<int8_t>(-5)), "-5"},
    };
    for (const auto& [json, text] : cases) {
        EXPECT_EQ(json.Dump(), text);
        EXPECT_TRUE(Json::TryParse(json.Dump())) << text;
    }
    // JSON has no spelling for NaN or infinity, so they are refused on construction and not when
    // written.
    EXPECT_THROW(Json{std::nan("")}, JsonError);
    EXPECT_THROW(Json{std::numeric_limits<float>::infinity()}, JsonError);
    for (const char* bad : {"", "1.", "+1", "0x1", "1 ", "--1"}) EXPECT_THROW(Json::Number(bad), JsonError) << bad;
}

TEST(Json, WritesInvalidUtf8AsReplacementCharacters) {
    // The literal is split because 'b' is a hex digit and would otherwise be read as part of the
    // \xFF escape.
    const Json text(
        std::string("a\xFF"
                    "b\xE2\x82"));
    // Each bad byte gives its own U+FFFD: one for \xFF, and two for the unfinished sequence
    // \xE2\x82.
    EXPECT_EQ(text.Dump(),
              "\"a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\xEF\xBF\xBD\"");
    EXPECT_TRUE(Json::TryParse(text.Dump()));
}

}  // namespace
}  // namespace lf
