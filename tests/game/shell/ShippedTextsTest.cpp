// The four languages as they ship: every text in each, the same placeholders and markup as the English one,
// and every character drawn by the language's own face (or, for icons, by the colour emoji).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/data/Json.h"
#include "engine/render/Font.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/RichText.h"

namespace lf {
namespace {

struct ShippedLocale {
    std::string code, name, family;
    std::map<std::string, std::string> texts;
};

std::vector<ShippedLocale> ShippedLocales() {
    std::vector<ShippedLocale> locales;
    const Json list = Json::Parse(*Assets::ReadText("strings/locales.json"));
    for (const Json& code : list.At("locales").AsArray()) {
        const Json file = Json::Parse(*Assets::ReadText("strings/" + code.AsString() + ".json"));
        ShippedLocale& locale = locales.emplace_back();
        locale.code = code.AsString();
        locale.name = file.At("name").AsString();
        locale.family = file.At("font").AsString();
        for (const auto& [key, value] : file.At("tables").At("LocalizationString").AsObject())
            locale.texts[key] = value.AsString();
    }
    return locales;
}

// What a text asks of the code around it: its placeholders and its markup, in order.
std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> fields;
    for (size_t at = 0; at < text.size(); ++at) {
        const char open = text[at];
        if (open != '{' && open != '<') continue;
        const size_t end = text.find(open == '{' ? '}' : '>', at);
        if (end == std::string::npos) break;
        fields.push_back(text.substr(at, end - at + 1));
        at = end;
    }
    std::sort(fields.begin(), fields.end());
    return fields;
}

TEST(ShippedTexts, AreEnglishSpanishVietnameseAndJapanese) {
    std::vector<std::string> codes;
    for (const ShippedLocale& locale : ShippedLocales()) codes.push_back(locale.code);
    EXPECT_EQ(codes, (std::vector<std::string>{"en", "es", "vi", "ja"}));
}

TEST(ShippedTexts, EachSaysEveryTextWithTheSamePlaceholdersAndMarkup) {
    const std::vector<ShippedLocale> locales = ShippedLocales();
    ASSERT_FALSE(locales.empty());
    const ShippedLocale& english = locales.front();
    for (const ShippedLocale& locale : locales) {
        SCOPED_TRACE(locale.code);
        for (const auto& [key, text] : english.texts) {
            auto found = locale.texts.find(key);
            if (found == locale.texts.end()) {
                ADD_FAILURE() << "missing: " << key;
                continue;
            }
            EXPECT_FALSE(found->second.empty()) << key;
            EXPECT_EQ(Fields(found->second), Fields(text)) << key;
        }
        for (const auto& [key, text] : locale.texts) EXPECT_TRUE(english.texts.contains(key)) << "unknown: " << key;
    }
}

// Characters that shape a neighbour or join emoji and are never drawn on their own.
bool Invisible(char32_t c) { return c == U'\n' || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F); }

// The faces come from the machine, installed from the game's packages.
TEST(ShippedTexts, EveryCharacterOfALanguageIsInItsOwnFace) {
    const std::optional<std::string> emoji = FontLibrary::FindFile("Noto Color Emoji");
    ASSERT_TRUE(emoji);
    std::set<std::string> families;
    for (const ShippedLocale& locale : ShippedLocales()) {
        SCOPED_TRACE(locale.code);
        families.insert(locale.family);
        const std::optional<std::string> file = FontLibrary::FindFile(locale.family, 900);
        ASSERT_TRUE(file) << locale.family << " is not installed";
        Font face({*file, *emoji});
        std::set<std::string> missing;
        auto check = [&](const std::string& text) {
            for (const RichSpan& span : ParseRichText(text, 1))
                for (char32_t c : span.text)
                    if (!Invisible(c) && !face.HasGlyph(c)) missing.insert(EncodeCodepointsToUtf8({&c, 1}));
        };
        check(locale.name);  // the language list shows every name in its own language's face
        for (const auto& [key, text] : locale.texts) check(text);
        std::string all;
        for (const std::string& c : missing) all += c + " ";
        EXPECT_TRUE(missing.empty()) << locale.family << " lacks " << all;
    }
    EXPECT_GE(families.size(), 2u) << "one language at least has a face of its own";
}

}  // namespace
}  // namespace lf
