/*
 * Covers the path from marked-up text to drawn glyphs: parsing into styled spans, laying these out
 * in a box, and the component that does both and feeds the draw list. The parser and layout tests
 * need no engine and turn results into short strings, so that a whole case fits on one line. The
 * layout tests use a fixed-pitch font whose widths are simple fractions of the font size, which is
 * why their numbers can be checked by hand. Only the last test uses the fixture, and it reads its
 * results after a frame and again right after a resize.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "UiFixture.h"
#include "engine/ui/FixedPitchFont.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBlock.h"

namespace lf::test {
namespace {

// A span as a short text: its characters, then its style in brackets.
std::string Describe(const RichSpan& span) {
    std::string style;
    if (span.hasColor) {
        // Rounds instead of truncating, because a byte divided by 255 and multiplied back may land
        // just below the whole number.
        const auto channel = [](float v) { return int(std::lround(v * 255)); };
        style +=
            fmt::format("#{:02X}{:02X}{:02X}", channel(span.color.r), channel(span.color.g), channel(span.color.b));
        // Alpha appears only when it is below 1, so an opaque colour prints six digits and a
        // translucent one eight.
        if (span.color.a < 1) style += fmt::format("{:02X}", channel(span.color.a));
    }
    if (span.bold) style += style.empty() ? "b" : " b";
    if (span.scale != 1) style += fmt::format("{}x{:g}", style.empty() ? "" : " ", span.scale);
    // A sprite index of 0 or more marks a sprite span; any text in it is not shown.
    std::string text = span.sprite >= 0 ? fmt::format("sprite {}", span.sprite) : EncodeCodepointsToUtf8(span.text);
    return style.empty() ? text : text + "[" + style + "]";
}

// Nested colours work as a stack, so closing the inner one brings back the outer. Unknown tags,
// unknown colours, bad sprite numbers and unfinished tags stay as literal text, while a closing
// tag with nothing to close disappears.
TEST(RichText, ParsesTagsAndKeepsWhatIsNoTag) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"plain", {"plain"}},
        {"<sprite=0> 50", {"sprite 0", " 50"}},
        {"<color=#FF4D5A>-5</color> left", {"-5[#FF4D5A]", " left"}},
        {"<color=#FFC23380>dim</color>", {"dim[#FFC23380]"}},
        {"<b>Big</b> win", {"Big[b]", " win"}},
        {"<size=80>x</size><size=50%>y</size>", {"x[x2]", "y[x0.5]"}},
        {"<color=#FF0000>a<b>b</b><color=#00FF00>c</color>d</color>",
         {"a[#FF0000]", "b[#FF0000 b]", "c[#00FF00]", "d[#FF0000]"}},
        {"a<i>b</i>", {"a<i>b</i>"}},
        {"<color=yellow>x</color>", {"x[#FFEB04]"}},
        {"<color=teal>x", {"<color=teal>x"}},
        {"<sprite=-1><sprite=x>", {"<sprite=-1><sprite=x>"}},
        {"1 < 2 <b", {"1 < 2 <b"}},
        {"</color></b>after", {"after"}},
        {"<b><sprite=1></b>", {"sprite 1[b]"}},
        {"日本<b>語</b>", {"日本", "語[b]"}},
    };
    for (const auto& [input, expected] : cases) {
        std::vector<std::string> described;
        // The base size of 40 sets the scales: size 80 becomes x2, and 50% becomes x0.5.
        for (const RichSpan& span : ParseRichText(input, 40)) described.push_back(Describe(span));
        EXPECT_EQ(described, expected) << input;
    }
}

// The lines of a block, each as its characters without spaces.
std::vector<std::string> Lines(const TextBlock& block) {
    std::vector<std::string> lines;
    for (const TextBlockLine& line : block.lines) {
        std::u32string text;
        // Glyphs of all lines lie in one array and a line is a range in it. An empty line has a
        // count of 0 and yields an empty string.
        for (size_t i = 0; i < line.glyphCount; ++i) text += block.glyphs[line.firstGlyph + i].codepoint;
        lines.push_back(EncodeCodepointsToUtf8(text));
    }
    return lines;
}

TEST(TextBlock, WrapsAtSpacesBetweenWideCharactersAndInsideLongWords) {
    // At size 20 a narrow character is 10 wide, a space 5, a wide character 20.
    FixedPitchFont font;
    // "hello world" takes 50 + 5 + 50 = 105, so it breaks at 100 but not at 200. In the closing
    // mark case five wide characters would fit in 105, yet the fifth moves down so that the mark
    // does not start a line. A width of 0 means no wrapping at all.
    const std::tuple<const char*, float, std::vector<std::string>> cases[] = {
        {"hello world", 200, {"helloworld"}},
        {"hello world", 100, {"hello", "world"}},
        {"hello   world", 100, {"hello", "world"}},
        {"abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
        {"日本語です", 45, {"日本", "語で", "す"}},
        {"失われます。", 105, {"失われま", "す。"}},     // no line starts with a closing mark,
        {"「はい」です", 65, {"「は", "い」で", "す"}},  // nor ends with an opening one,
        {"とちゃ", 45, {"と", "ちゃ"}},                  // nor starts with a small kana
        {"a\nb\n\nc", 200, {"a", "b", "", "c"}},
        {"hi there", 0, {"hithere"}},
    };
    TextSettings settings;
    settings.fontSize = 20;
    for (const auto& [text, width, expected] : cases) {
        const auto spans = PlainSpans(text);
        // The height of 500 is ample for every case, so only the width decides.
        EXPECT_EQ(Lines(LayOutText(font, spans, settings, {width, 500}, nullptr)), expected) << text << " in " << width;
    }
}

TEST(TextBlock, AlignsLinesAndPlacesInlineSprites) {
    FixedPitchFont font;
    SpriteSheet sheet;
    sheet.sprites.push_back(std::make_shared<Sprite>(Sprite{"coin", nullptr, {0, 0, 1, 1}, {64, 64}}));
    TextSettings settings;
    settings.fontSize = 20;
    settings.alignment = Alignment::LowerRight;
    const auto spans = ParseRichText("<sprite=0> 50", 20);
    const TextBlock block = LayOutText(font, spans, settings, {200, 100}, &sheet);
    // The space advances the line but leaves no glyph. The assertion stops the test before the
    // indexing below could run past the end.
    ASSERT_EQ(block.glyphs.size(), 3u);
    // The sprite is a line high (20) and as wide; then a space of 5 and two digits: 45 wide, right-aligned.
    EXPECT_EQ(block.glyphs[0].sprite, 0);
    EXPECT_EQ(block.glyphs[0].spriteSize, Vec2(20, 20));
    EXPECT_FLOAT_EQ(block.glyphs[0].position.x, 155);
    // 155 + 20 for the sprite + 5 for the space.
    EXPECT_FLOAT_EQ(block.glyphs[1].position.x, 180);
    // A line of 24 at the bottom: its baseline 2 + 16 below its top.
    EXPECT_FLOAT_EQ(block.lines[0].baseline, 100 - 24 + 18);
    // Here y runs down from the top of the box: the baseline is at 94 and the sprite's top at 78.
    EXPECT_FLOAT_EQ(block.glyphs[0].position.y, block.lines[0].baseline - 16);
}

TEST(TextBlock, AutoSizeFindsTheLargestSizeThatFits) {
    FixedPitchFont font;
    TextSettings settings;
    settings.autoSize = true;
    settings.minSize = 10;
    settings.maxSize = 40;
    const auto spans = PlainSpans("hello world");
    // On one line the width decides: 5.25 ems in 100 units.
    settings.wrap = false;
    TextBlock one = LayOutText(font, spans, settings, {100, 30}, nullptr);
    // Ten characters of half an em and a space of a quarter make 5.25 ems. The size of about 19.05
    // needs a height of only 22.9, so the 30 available do not limit it.
    EXPECT_NEAR(one.fontSize, 100 / 5.25f, 0.05f);
    EXPECT_FALSE(one.overflows);
    // Wrapped on two lines, the height does: 2.4 ems in 60 units.
    settings.wrap = true;
    TextBlock two = LayOutText(font, spans, settings, {100, 60}, nullptr);
    // Two lines of 1.2 ems each. At 25 the unwrapped text would be 131 wide, so it has to break,
    // and each word at 62.5 fits the width.
    EXPECT_NEAR(two.fontSize, 25, 0.05f);
    EXPECT_EQ(two.lines.size(), 2u);
    // Nothing fits: the smallest size, marked as overflowing.
    TextBlock none = LayOutText(font, spans, settings, {10, 5}, nullptr);
    EXPECT_FLOAT_EQ(none.fontSize, 10);
    EXPECT_TRUE(none.overflows);
}

TEST(TextBlock, OverflowModesCutOrShortenWhatDoesNotFit) {
    FixedPitchFont font;
    TextSettings settings;
    settings.fontSize = 20;  // lines 24 high
    // Any two of the words with their space need 105, so wrapping at 100 gives three lines, of
    // which a height of 30 holds one.
    const auto spans = PlainSpans("hello world again");
    const std::pair<TextOverflow, std::vector<std::string>> cases[] = {
        {TextOverflow::Overflow, {"hello", "world", "again"}},
        {TextOverflow::Truncate, {"hello"}},
        {TextOverflow::Ellipsis, {"hello..."}},
    };
    for (const auto& [mode, expected] : cases) {
        settings.overflow = mode;
        const TextBlock block = LayOutText(font, spans, settings, {100, 30}, nullptr);
        EXPECT_EQ(Lines(block), expected) << int(mode);
        EXPECT_TRUE(block.overflows);
        // Overflowing says the text did not fit, in each mode; truncated says that some of it was
        // dropped.
        EXPECT_EQ(block.truncated, mode != TextOverflow::Overflow);
    }
    settings.wrap = false;
    settings.overflow = TextOverflow::Ellipsis;
    // The kept text is "hello w", as Lines omits spaces: 65 and three dots make 95, and one more
    // letter would need 105.
    EXPECT_EQ(Lines(LayOutText(font, spans, settings, {100, 30}, nullptr)), (std::vector<std::string>{"hellow..."}));
}

using TextComponent = UiFixture;

TEST_F(TextComponent, DrawsItsGlyphsAndSpritesAndRefitsWhenItsBoxChanges) {
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->sprites.push_back(std::make_shared<Sprite>(Sprite{"coin", nullptr, {0, 0, 1, 1}, {64, 64}}));
    // The component is given no sheet of its own, so the sprite tag resolves through this default.
    UiSystem::Current().SetDefaultSpriteSheet(sheet);
    RectTransform& box = Node("Price", root, {400, 100});
    auto& text = box.Owner().Add<Text>();
    text.autoSize = true;
    text.minSize = 20;
    text.maxSize = 80;
    text.SetText("<sprite=0> 1.5K");
    Frame();
    // At the maximum of 80 the text is 3.25 * 80 = 260 wide and 96 high, which fits the 400 x 100
    // box.
    EXPECT_FLOAT_EQ(text.DrawnFontSize(), 80);
    EXPECT_FALSE(text.Overflows());

    const auto& items = UiSystem::Current().BuildDrawList().Canvases().at(0).items;
    // The text item keeps a glyph for the sprite, but the picture itself is drawn as a separate
    // quad after it.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].kind, UiDrawItem::Kind::Text);
    EXPECT_EQ(items[0].glyphs.size(), 5u);  // the sprite and "1.5K"
    EXPECT_EQ(items[0].outlineColor, Text::DefaultOutline);
    EXPECT_EQ(items[1].kind, UiDrawItem::Kind::Quad);
    EXPECT_EQ(items[1].rect.Size(), Vec2(80, 80));

    box.SetSizeDelta({200, 100});  // a sprite of 1 em, a space and four digits: 3.25 ems on one line
    // No frame runs after the resize, so reading the size must refit the text. The width decides:
    // about 61.5 is only 74 high.
    EXPECT_NEAR(text.DrawnFontSize(), 200 / 3.25f, 0.05f);
}

}  // namespace
}  // namespace lf::test
