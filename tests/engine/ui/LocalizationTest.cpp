/*
 * Checks string tables, the loading and selecting of locales, and texts that follow the selected
 * language. A lookup goes to the selected locale's table and gives back the key itself when there
 * is no entry. Tests that load folders write small JSON files into a temporary one, while the last
 * test loads the default folder and checks each locale in it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UiFixture.h"
#include "engine/ui/FixedPitchFont.h"
#include "engine/ui/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Text.h"

namespace lf::test {
namespace {

TEST(StringTable, FallsBackToTheKeyAndRefusesWhatIsNoTableOfTexts) {
    // In the raw string the key's \\n is JSON for a backslash and the letter n, while the value's
    // \n is a real line break. Lookup matches the key character by character, so the call below
    // spells the backslash out too.
    const StringTable table = StringTable::FromJson("LocalizationString", R"({
        "Level": "Niveau",
        "Error!\\nPlease try again later": "Erreur !\nRéessayez plus tard"
    })");
    EXPECT_EQ(table.Lookup("Level"), "Niveau");
    EXPECT_EQ(table.Lookup("Error!\\nPlease try again later"), "Erreur !\nRéessayez plus tard");
    EXPECT_EQ(table.Lookup("Soldier, we've got enemies ahead!"), "Soldier, we've got enemies ahead!");
    // Find() tells a missing entry apart by a null pointer, where Lookup() would return the key.
    EXPECT_EQ(table.Find("Full"), nullptr);
    // A value that is no string, a top-level array, a cut-off object and empty input must all end
    // in the same exception type.
    for (const char* bad : {R"({"Level": 3})", R"(["Level"])", R"({"Level": "Niveau")", ""})
        EXPECT_THROW(StringTable::FromJson("t", bad), StringTableError) << bad;
}

class Locales : public UiFixture {
protected:
    Locales() {
        // The test's name is part of the path, so two tests of this fixture do not share a folder.
        // current_test_info() is null outside a running test, but the fixture is constructed
        // within one.
        folder = std::filesystem::temp_directory_path() /
                 ("lanefire-strings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    ~Locales() override { std::filesystem::remove_all(folder); }
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // LoadFolder() reads it. An existing file is overwritten, which a later step uses to replace
    // locales.json.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

    std::filesystem::path folder;
};

TEST_F(Locales, LoadInListedOrderAndLookUpInTheSelectedOne) {
    // This list sets the order, not the alphabet or the order of writing: French gets index 0 and
    // is selected after loading.
    Write("locales.json", R"({"locales": ["fr", "en"]})");
    Write("en.json", R"({"name": "English", "tables": {"LocalizationString": {"Level": "Level"}}})");
    Write("fr.json", R"({"name": "Français", "font": "M PLUS 2",
                         "tables": {"LocalizationString": {"Level": "Niveau", "Full": "Plein"}}})");
    Localization& localization = Localization::Current();
    localization.LoadFolder(folder);
    ASSERT_EQ(localization.Locales().size(), 2u);
    EXPECT_EQ(localization.Locales()[0].name, "Français");
    EXPECT_EQ(localization.Locales()[0].fontFamily, "M PLUS 2");
    EXPECT_EQ(localization.SelectedIndex(), 0);
    EXPECT_EQ(localization.Lookup("Level"), "Niveau");

    int changes = 0;
    localization.changed.Connect([&] { ++changes; });
    localization.Select(1);
    // Selecting the current locale again still fires the signal, hence two changes.
    localization.Select(1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(localization.Lookup("Level"), "Level");
    EXPECT_EQ(localization.Lookup("Full"), "Full");  // English lacks it: the key
    EXPECT_EQ(localization.Lookup("Other table", "Level"), "Level");
    // With two locales, 2 is the first index out of range.
    EXPECT_THROW(localization.Select(2), std::out_of_range);

    Write("de.json", "{\"name\": 5, ");
    // The list itself is well formed, so the error has to come from the broken de.json that it
    // names.
    Write("locales.json", R"({"locales": ["de"]})");
    EXPECT_THROW(localization.LoadFolder(folder), StringTableError);
}

TEST_F(Locales, TextsFollowTheLanguageAndItsFont) {
    Locale english{"en", "English", "", {}, nullptr};
    Locale french{"fr", "Français", "", {}, nullptr};
    french.tables.emplace("LocalizationString", StringTable::FromJson("LocalizationString", R"({"Level": "Niveau"})"));
    Localization& localization = Localization::Current();
    // Indices follow the order of adding, so French is 1. English has no tables, and its text is
    // therefore the key.
    localization.AddLocale(english);
    localization.AddLocale(french);
    auto frenchFont = std::make_shared<FixedPitchFont>();
    localization.SetFont("fr", frenchFont);

    RectTransform& label = Node("Label", root, {400, 100});
    auto& text = label.Owner().Add<Text>();
    label.Owner().Add<LocalizedText>().SetKey("Level");
    EXPECT_EQ(text.GetText(), "Level");
    // English was given no font, so the default applies. Addresses are compared, because the very
    // same font object is meant.
    EXPECT_EQ(&text.EffectiveFont(), &UiSystem::Current().DefaultFont());
    localization.Select(1);
    // No Frame() runs after Select(), so the text and its font must change as soon as the
    // selection does.
    EXPECT_EQ(text.GetText(), "Niveau");
    EXPECT_EQ(&text.EffectiveFont(), frenchFont.get());
}

TEST(ShippedStrings, EveryLocaleLoadsAndEnglishComesFirst) {
    Engine engine;
    Localization& localization = Localization::Current();
    localization.LoadFolder(Localization::DefaultFolder());
    // Stops the test before element 0 of an empty list is read.
    ASSERT_FALSE(localization.Locales().empty());
    EXPECT_EQ(localization.Locales()[0].code, "en");
    for (const Locale& locale : localization.Locales()) {
        EXPECT_FALSE(locale.name.empty()) << locale.code;
        EXPECT_EQ(locale.tables.count(Localization::MainTable), 1u) << locale.code;
    }
}

}  // namespace
}  // namespace lf::test
