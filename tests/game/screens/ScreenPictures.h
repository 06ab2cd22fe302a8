#pragma once
// What the screen picture tests share: the three screen shapes the game holds and its languages, a named way to
// open a panel, and the checks that no drawn text is cut off, runs out of its box, runs into another or has a
// character that its font cannot draw.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Rect2.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RendererFont.h"
#include "engine/ui/Text.h"
#include "game/screens/ScreenWorld.h"
#include "shell/language/LocalizationManager.h"
#include "shell/ui/panels/Panel.h"

namespace lf::test {

struct Shape {
    const char* name;
    Vec2 pixels;
};

inline constexpr Shape kShapes[] = {{"9x21", {540, 1260}}, {"9x16", {540, 960}}, {"3x4", {720, 960}}};
inline const char* const kLanguages[] = {"en", "es", "vi", "ja"};

// A panel to picture, opened and filled as its opener would.
struct Screen {
    const char* name;
    std::function<Panel&(ScreenWorld&)> open;
};

// Whether a mask above `text` clips its whole box away, as it does a page that waits beside its window.
inline bool MaskedAway(const Text& text) {
    const Rect2 box = text.RectTf().CanvasBounds();
    for (const Transform* above = text.RectTf().Parent(); above; above = above->Parent()) {
        const auto* rect = dynamic_cast<const RectTransform*>(above);
        if (rect && above->Owner().Get<RectMask>() && !rect->CanvasBounds().Overlaps(box)) return true;
    }
    return false;
}

// The texts under `panel` that draw something.
inline std::vector<Text*> DrawnTexts(Panel& panel) {
    std::vector<Text*> texts;
    panel.Owner().GetAllInChildren<Text>(texts);
    std::erase_if(texts, [](Text* text) { return text->GetText().empty() || text->color.a <= 0 || MaskedAway(*text); });
    return texts;
}

// Every drawn text under `panel` that does not fit its box.
inline std::vector<std::string> UnfitTexts(Panel& panel) {
    std::vector<std::string> unfit;
    for (Text* text : DrawnTexts(panel))
        if (text->Overflows() || text->Truncated()) unfit.push_back(text->Owner().Name() + ": " + text->GetText());
    return unfit;
}

// Every drawn text under `panel` with a character that no face of its font has, which would show as a box.
inline std::vector<std::string> TextsWithMissingGlyphs(Panel& panel) {
    std::vector<std::string> missing;
    for (Text* text : DrawnTexts(panel)) {
        const auto* font = dynamic_cast<const RendererFont*>(&text->EffectiveFont());
        if (!font) continue;
        for (const TextGlyph& glyph : text->Block().glyphs) {
            // Variation selectors and joiners only steer the glyph before them.
            const char32_t c = glyph.codepoint;
            if (glyph.sprite >= 0 || c == U'\uFE0F' || c == U'\u200D' || font->Face().HasGlyph(c)) continue;
            missing.push_back(text->Owner().Name() + ": " + text->GetText());
            break;
        }
    }
    return missing;
}

// Where a text's characters are drawn, in canvas units: its laid-out block placed in its box by its alignment.
inline Rect2 DrawnBounds(const Text& text) {
    const Rect2 box = text.RectTf().CanvasBounds();
    const Vec2 size = text.Block().size;
    const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
    return {box.x + (box.width - size.x) * 0.5f * static_cast<float>(column),
            box.y + (box.height - size.y) * 0.5f * static_cast<float>(2 - row), size.x, size.y};
}

// Pairs of drawn texts under `panel` whose characters overlap.
inline std::vector<std::string> OverlappingTexts(Panel& panel) {
    const std::vector<Text*> texts = DrawnTexts(panel);
    std::vector<std::string> pairs;
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Rect2 overlap = DrawnBounds(*texts[i]).Intersect(DrawnBounds(*texts[j]));
            if (overlap.width > 4 && overlap.height > 4)
                pairs.push_back(texts[i]->GetText() + " / " + texts[j]->GetText());
        }
    return pairs;
}

// A screen whose panel is created under `key` and filled by `setUp`, as its opener does.
template <typename T, typename SetUp>
Screen PanelScreen(const char* name, const char* key, SetUp setUp) {
    return {name, [key, setUp](ScreenWorld& world) -> Panel& {
                T& panel = *world.Create<T>(key);
                setUp(panel, world);
                return panel;
            }};
}

// Opens every screen in a fresh world of each shape and language, with some coins and gems in the wallet and
// whatever `prepare` adds, waits `settle` seconds (the screen's own animations), keeps the picture as
// prefix-screen-shape-language and checks that the screen draws its texts whole and apart and closes.
inline void PictureEveryScreen(const std::string& prefix, const std::vector<Screen>& screens,
                               const std::function<void(ScreenWorld&)>& prepare = {},
                               const std::function<double(const Screen&)>& settle = {}) {
    for (const Shape& shape : kShapes) {
        for (const char* language : kLanguages) {
            ScreenWorld world(shape.pixels, true);
            if (!world.draw) GTEST_SKIP() << "no drawing here";
            world.Wallet().Add(ResourceType::CoinToken, BigInt(1234));
            world.Wallet().Add(ResourceType::DiamondToken, BigInt(56));
            LocalizationManager::Instance().SetLanguage(Localization::Current().IndexOf(language));
            if (prepare) prepare(world);
            for (const Screen& screen : screens) {
                Panel& panel = screen.open(world);
                world.Seconds(settle ? settle(screen) : 0.8);
                const std::string name = prefix + "-" + screen.name + "-" + shape.name + "-" + language;
                world.Shot(name);
                EXPECT_FALSE(DrawnTexts(panel).empty()) << name << " shows";
                EXPECT_EQ(UnfitTexts(panel), std::vector<std::string>{}) << name;
                EXPECT_EQ(OverlappingTexts(panel), std::vector<std::string>{}) << name;
                EXPECT_EQ(TextsWithMissingGlyphs(panel), std::vector<std::string>{}) << name;
                // A pop-up that flies its rewards to the counters first closes when they have arrived.
                world.manager->CloseAll();
                for (int wait = 0; wait < 50 && !world.manager->Stack().empty(); ++wait) world.Seconds(0.1);
                EXPECT_EQ(world.manager->Stack().size(), 0u) << name << " closes";
            }
            EXPECT_EQ(Failures::Count(), 0u) << testing::PrintToString(world.errors);
        }
    }
}

}  // namespace lf::test
