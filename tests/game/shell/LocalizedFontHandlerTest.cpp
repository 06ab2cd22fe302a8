/*
 * Checks that texts take the font and outline style of the selected language, and that the style
 * data is read strictly. A handler beside a Text turns its style name into a position in the
 * default list, then uses that position in the group of the current language.
 * LocalizationManager's change notice triggers the update while the text is shown; a hidden text
 * catches up on activation. The last parts check the JSON reader and the shipped data, where
 * groups and locales must line up by position.
 */
#include "shell/language/LocalizedFontHandler.h"

#include <gtest/gtest.h>

#include "LoadingWorld.h"
#include "engine/data/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FixedPitchFont.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/language/FontMaterialPresetDataSO.h"
#include "shell/language/LocalizationManager.h"

namespace lf::test {
namespace {

// Styles differ in name and width but share one colour, so the tests recognise the applied style
// by its outline width.
FontMaterial Style(const char* name, float width) { return {name, Color::Rgb(0x1B2A4A), width}; }

class FontHandlers : public LoadingWorld {
protected:
    FontHandlers() {
        for (const char* code : {"en", "es", "ja"}) {
            Localization::Current().AddLocale(Locale{code, code, "", {}, nullptr});
            // Each language gets a font object of its own, so comparing pointers tells which
            // language a text follows. The positions in `fonts` equal the language indices: en 0,
            // es 1, ja 2.
            fonts.push_back(std::make_shared<FixedPitchFont>());
            Localization::Current().SetFont(code, fonts.back());
        }
        // The groups are uneven on purpose of the fallbacks: English has both styles, Spanish
        // none, and Japanese one, with a width of 0.12 found nowhere else.
        presets.defaultPresets = {Style("Outline", 0.15f), Style("Heavy", 0.2f)};
        presets.presets = {
            {"en", {Style("Outline", 0.15f), Style("Heavy", 0.2f)}}, {"es", {}}, {"ja", {Style("Outline", 0.12f)}}};
        canvas = &SceneObject::CreateWith<RectTransform>("Canvas").Add<Canvas>();
    }

    // A text made with the style `material`, with a handler; `active` false keeps it hidden.
    LocalizedFontHandler& Label(const char* material, bool active = true) {
        SceneObject& object = SceneObject::CreateWith<RectTransform>("Label", &canvas->Owner().Tf());
        object.SetActive(false);  // as a template is built: fields first, hooks after
        Text& text = object.Add<Text>();
        // No preset has this width, so a text still at 0.3 has not been styled yet.
        text.outlineWidth = 0.3f;
        auto& handler = object.Add<LocalizedFontHandler>();
        // Both fields must be set before the object is activated, since that is when the handler
        // first applies a style.
        handler.fontMaterialPresetData = &presets;
        handler.materialName = material;
        object.SetActive(active);
        return handler;
    }

    static Text& TextOf(LocalizedFontHandler& handler) { return *handler.Owner().Get<Text>(); }

    std::vector<std::shared_ptr<FixedPitchFont>> fonts;
    FontMaterialPresetDataSO presets;
    Canvas* canvas = nullptr;
};

TEST_F(FontHandlers, TextsTakeTheFontAndStyleOfEachLanguage) {
    // "Heavy" is at position 1 of the default styles, so English gives it width 0.2.
    LocalizedFontHandler& heavy = Label("Heavy");
    LocalizedFontHandler& unknown = Label("Shiny");
    EXPECT_EQ(heavy.DefaultMaterialPreset(), 1);
    EXPECT_EQ(unknown.DefaultMaterialPreset(), 0);  // no such style: the first
    EXPECT_EQ(TextOf(heavy).Font(), fonts[0]);
    EXPECT_FLOAT_EQ(TextOf(heavy).outlineWidth, 0.2f);
    EXPECT_FLOAT_EQ(TextOf(unknown).outlineWidth, 0.15f);

    // The texts are checked without running a frame, so the immediate notice has to be enough.
    LocalizationManager::Instance().SetLanguage(2);
    EXPECT_EQ(TextOf(heavy).Font(), fonts[2]);
    EXPECT_FLOAT_EQ(TextOf(heavy).outlineWidth, 0.12f);  // past the group's end: its first style
    EXPECT_FLOAT_EQ(TextOf(unknown).outlineWidth, 0.12f);

    LocalizationManager::Instance().SetLanguage(1);
    EXPECT_EQ(TextOf(heavy).Font(), fonts[1]);
    EXPECT_FLOAT_EQ(TextOf(heavy).outlineWidth, 0.2f);  // an empty group: the first language's
}

TEST_F(FontHandlers, AHiddenTextCatchesUpWhenShownAndAStrayHandlerIsHarmless) {
    LocalizedFontHandler& hidden = Label("Heavy", false);
    LocalizationManager::Instance().SetLanguage(2);
    // A text that was never shown keeps its null font and its own width, although the language has
    // changed.
    EXPECT_EQ(TextOf(hidden).Font(), nullptr);
    EXPECT_FLOAT_EQ(TextOf(hidden).outlineWidth, 0.3f);
    hidden.Owner().SetActive(true);
    EXPECT_EQ(TextOf(hidden).Font(), fonts[2]);
    EXPECT_FLOAT_EQ(TextOf(hidden).outlineWidth, 0.12f);

    // Now the handler has been active once, so this checks that hiding stops it from following:
    // the Japanese font stays until the text is shown again.
    hidden.Owner().SetActive(false);
    LocalizationManager::Instance().SetLanguage(0);
    EXPECT_EQ(TextOf(hidden).Font(), fonts[2]);
    hidden.Owner().SetActive(true);
    EXPECT_EQ(TextOf(hidden).Font(), fonts[0]);

    // A handler without a Text beside it has to get through both the immediate notice and the
    // repeat five frames later; the test passes if nothing throws or crashes.
    SceneObject& bare = SceneObject::CreateWith<RectTransform>("NoText", &canvas->Owner().Tf());
    bare.Add<LocalizedFontHandler>().fontMaterialPresetData = &presets;
    LocalizationManager::Instance().SetLanguage(1);
    Frames(LocalizationManager::RepeatAfterFrames);
}

TEST(FontMaterialPresets, RefuseWhatIsNotAListOfStyles) {
    // In order: no text, an array at the top, no default list, an object in place of the list, a
    // missing width, a colour without its #, a digit that is not hexadecimal, and a group without
    // styles.
    const char* bad[] = {
        "",
        "[]",
        R"({"presets": []})",
        R"({"defaultPresets": [], "presets": {}})",
        R"({"defaultPresets": [{"name": "Outline", "outlineColor": "#1B2A4A"}], "presets": []})",
        R"({"defaultPresets": [{"name": "Outline", "outlineColor": "1B2A4A", "outlineWidth": 0.1}], "presets": []})",
        R"({"defaultPresets": [{"name": "Outline", "outlineColor": "#1B2A4G", "outlineWidth": 0.1}], "presets": []})",
        R"({"defaultPresets": [], "presets": [{"locale": "en"}]})",
    };
    for (const char* text : bad)
        EXPECT_THROW(FontMaterialPresetDataSO::FromJson(text), FontMaterialPresetError) << text;
    const FontMaterialPresetDataSO empty =
        FontMaterialPresetDataSO::FromJson(R"({"defaultPresets": [], "presets": []})");
    // Empty lists are valid: a group past the end can still be asked for, and it gives a null
    // material instead of throwing.
    EXPECT_EQ(empty.GetPreset(3).GetMaterial(0), nullptr);
    // A group may omit its locale, and a width of 0 is accepted. Eight digits include alpha: 80 in
    // hexadecimal is 128, so alpha is 128/255, about 0.502.
    const auto data = FontMaterialPresetDataSO::FromJson(
        R"({"defaultPresets": [], "presets": [{"presets": [{"name": "A", "outlineColor": "#FF000080", "outlineWidth": 0}]}]})");
    const Color color = data.GetPreset(0).GetMaterial(0)->outlineColor;
    EXPECT_FLOAT_EQ(color.r, 1.0f);
    EXPECT_NEAR(color.a, 128.0f / 255.0f, 1e-6f);
}

using ShippedFonts = LoadingWorld;

// The faces come from the machine: fonts-mplus is one of the game's packages.
TEST_F(ShippedFonts, EveryLanguageHasItsStylesAndJapaneseItsOwnFace) {
    Localization& localization = Localization::Current();
    localization.LoadFolder(Localization::DefaultFolder());
    const auto text = Assets::ReadText("config/FontMaterialPresetData.json");
    ASSERT_TRUE(text);
    const FontMaterialPresetDataSO presets = FontMaterialPresetDataSO::FromJson(*text);
    // Groups are looked up by language index, so their number and order must match the locales; a
    // group out of place would style the wrong language.
    ASSERT_EQ(presets.presets.size(), localization.Locales().size());
    for (size_t i = 0; i < presets.presets.size(); ++i) {
        EXPECT_EQ(presets.presets[i].locale, localization.Locales()[i].code);
        const PresetGroup& group = presets.GetPreset(int(i));
        // Styles are also found by position, so each group must repeat the default names in the
        // same order.
        ASSERT_EQ(group.presets.size(), presets.defaultPresets.size()) << i;
        for (size_t style = 0; style < group.presets.size(); ++style)
            EXPECT_EQ(group.presets[style].name, presets.defaultPresets[style].name) << i;
    }

    LocalizedFont font;
    // Copied into a string of its own, so the name outlasts the font handle that Load returns
    // here.
    std::string english(font.Load()->Name());
    localization.Select(localization.IndexOf("ja"));
    const auto japanese = font.Load();
    ASSERT_TRUE(japanese);
    EXPECT_NE(japanese->Name(), english);
    EXPECT_EQ(localization.CurrentFont(), japanese);  // texts without a handler follow it too
    EXPECT_GT(japanese->Advance(U'読'), 0.5f);
}

}  // namespace
}  // namespace lf::test
