/*
 * Checks how text becomes placed glyphs: which face supplies a character, where lines break, how
 * they are aligned, and which size fits a box. Expected widths are measured from the font at run
 * time, so the cases do not depend on exact glyph metrics. The last test covers UTF-8 decoding on
 * its own and needs no font.
 */
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

namespace lf {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    // One library serves the whole suite: it is built before the first test and released after the
    // last, so the tests share its fonts.
    static void SetUpTestSuite() { fonts = std::make_unique<FontLibrary>(); }
    static void TearDownTestSuite() { fonts.reset(); }
    static Font& Ui() { return fonts->Ui(); }

    static std::vector<size_t> GlyphsPerLine(const TextLayout& layout) {
        std::vector<size_t> counts;
        for (const auto& line : layout.lines) counts.push_back(line.glyphCount);
        return counts;
    }

    static inline std::unique_ptr<FontLibrary> fonts;
};

TEST_F(TextLayoutTest, FindsTheUiFaceAndItsFallbacks) {
    EXPECT_NE(Ui().Name().find("M PLUS 2"), std::string::npos) << Ui().Name();
    EXPECT_FALSE(FontLibrary::FindFile("No Such Family Anywhere"));
    EXPECT_TRUE(Ui().Glyph(U'7').page >= 0 && !Ui().Glyph(U'7').color);
    EXPECT_TRUE(Ui().Glyph(U'\U0001F4B0').color) << "the coin icon comes from the colour emoji face";
    EXPECT_GT(Ui().Glyph(U'漢').advance, 0.8f);
    // A space has an entry but no page, which marks it as having nothing to draw.
    EXPECT_EQ(Ui().Glyph(U' ').page, -1);
}

TEST_F(TextLayoutTest, WrapsAtSpacesBetweenWideCharactersAndAtNewlines) {
    TextStyle style;
    style.size = 10;
    const float word = MeasureText(Ui(), "Tap", style).x;
    // Room for two words and the space between them but not for a third word, hence 6 glyphs and
    // then 3.
    style.maxWidth = word * 2.2f;
    // Latin words wrap at spaces; spaces are not drawn.
    EXPECT_EQ(GlyphsPerLine(LayoutText(Ui(), "Tap Tap Tap", style)), (std::vector<size_t>{6, 3}));
    // Japanese wraps between characters, but never puts a closing mark first on a line.
    style.maxWidth = 10 * 3.5f;
    EXPECT_EQ(GlyphsPerLine(LayoutText(Ui(), "あいうえお", style)), (std::vector<size_t>{3, 2}));
    // Three characters of width 10 fit into 35, but the full stop would then open the second line.
    // The third character moves down with it, which gives 2, 3 and 1.
    EXPECT_EQ(GlyphsPerLine(LayoutText(Ui(), "あいう。えお", style)), (std::vector<size_t>{2, 3, 1}));
    // A newline always breaks; an empty last line still counts.
    style.maxWidth = 0;
    EXPECT_EQ(GlyphsPerLine(LayoutText(Ui(), "Level\n7\n", style)), (std::vector<size_t>{5, 1, 0}));
    // A word longer than the width stays whole on its own line.
    style.maxWidth = word * 0.5f;
    EXPECT_EQ(GlyphsPerLine(LayoutText(Ui(), "Tap Tap", style)), (std::vector<size_t>{3, 3}));
}

TEST_F(TextLayoutTest, AlignsLinesWithinTheWidth) {
    TextStyle style;
    style.size = 20;
    style.maxWidth = 400;
    const float lineWidth = MeasureText(Ui(), "Go", style).x;
    // Measuring from this position takes out the small gap that the glyph itself has on its left,
    // so the shifts below are pure alignment.
    const float left = LayoutText(Ui(), "Go", style).glyphs[0].position.x;
    const std::pair<TextAlign, float> cases[] = {
        {TextAlign::Left, 0}, {TextAlign::Center, (400 - lineWidth) / 2}, {TextAlign::Right, 400 - lineWidth}};
    for (auto [align, shift] : cases) {
        style.align = align;
        const TextLayout layout = LayoutText(Ui(), "Go", style);
        EXPECT_NEAR(layout.glyphs[0].position.x - left, shift, 0.01f) << int(align);
        // With a width set, the layout reports that width and not the narrower extent of its line.
        EXPECT_FLOAT_EQ(layout.size.x, 400);
    }
}

TEST_F(TextLayoutTest, FitsTheLargestSizeThatTheBoxHolds) {
    TextStyle style;
    style.size = 100;
    const Vec2 box{300, 60};
    const float size = FitTextSize(Ui(), "Continue", box, style, 10);
    style.size = size;
    const Vec2 fitted = MeasureText(Ui(), "Continue", style);
    EXPECT_LE(fitted.x, box.x);
    EXPECT_LE(fitted.y, box.y);
    style.size = size * 1.06f;
    const Vec2 larger = MeasureText(Ui(), "Continue", style);
    EXPECT_TRUE(larger.x > box.x || larger.y > box.y) << "a twentieth larger would not fit";
    // Nothing fits into a box of 1 by 1, so the result stays at the minimum given as the last
    // argument.
    EXPECT_FLOAT_EQ(FitTextSize(Ui(), "Continue", {1, 1}, style, 10), 10);
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE3\x81\x82\xF0\x9F\x92\xB0"), (std::u32string{U'a', U'é', U'あ', U'\U0001F4B0'}));
    // The literal is split because a hex escape takes in all the hex digits after it, and the
    // letter a is one. The sequence cut short at the end yields one replacement character for each
    // of its two bytes.
    EXPECT_EQ(DecodeUtf8("\xFF"
                         "a\xE3\x81"),
              (std::u32string{0xFFFD, U'a', 0xFFFD, 0xFFFD}));
}

}  // namespace
}  // namespace lf
