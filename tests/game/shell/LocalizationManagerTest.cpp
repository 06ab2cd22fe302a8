/*
 * Checks how the game's language is chosen, stored and announced. The device's locale and the
 * stored index go into Init, which settles on one index; the tests then read it back from the
 * manager, from the current Localization and from the store, which have to agree. A change is
 * announced to listeners at once and repeated some frames later, so tests that count notices must
 * let those frames pass. The locales have to be in the list before Init, or the shipped ones are
 * loaded instead.
 */
#include "shell/language/LocalizationManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "LoadingWorld.h"
#include "engine/ui/Localization.h"
#include "shell/language/SystemLanguage.h"

namespace lf::test {
namespace {

// Four locales in a fixed order, which the expected indices rely on: English 0, Spanish 1,
// Vietnamese 2, Japanese 3.
class Languages : public LoadingWorld {
protected:
    Languages() { AddLocales(); }

    static void AddLocales() {
        const std::pair<const char*, const char*> locales[] = {{"en", "English"},
                                                               {"es", "Español (Spanish)"},
                                                               {"vi", "Tiếng Việt (Vietnamese)"},
                                                               {"ja", "日本語 (Japanese)"}};
        // The names carry the language's English name, the same word SystemLanguageName gives for
        // a device locale such as "es_MX".
        for (auto [code, name] : locales) Localization::Current().AddLocale(Locale{code, name, "", {}, nullptr});
    }

    // Starts the manager as start-up does and counts its change notices.
    int Init() {
        LocalizationManager& manager = LocalizationManager::Instance();
        int changes = 0;
        // Connected before Init so that the notices raised during the call are counted too.
        const SignalToken token = manager.onLanguageChanged.Connect([&changes] { ++changes; });
        Task<> init = manager.Init();
        // Init finishes within the call here, so callers can read the language without running a
        // frame first.
        EXPECT_TRUE(init.IsDone());
        // Lets the delayed repeat of each setting arrive, so it is counted here and does not leak
        // into a later count.
        Frames(LocalizationManager::RepeatAfterFrames);
        // The listener refers to a local variable while the manager lives on, so it must be gone
        // before the return.
        manager.onLanguageChanged.Disconnect(token);
        return changes;
    }
};

TEST(SystemLanguage, NamesTheLanguageOfALocaleAsThePlatformDoes) {
    // Covers both separators, mixed case and an encoding suffix; an unlisted code and an empty
    // locale both give "Unknown".
    const std::pair<const char*, const char*> cases[] = {
        {"en-US", "English"},          {"es_MX", "Spanish"}, {"vi", "Vietnamese"}, {"JA-jp", "Japanese"},
        {"pt_BR.UTF-8", "Portuguese"}, {"xx-YY", "Unknown"}, {"", "Unknown"},
    };
    for (auto [locale, name] : cases) EXPECT_EQ(SystemLanguageName(locale), name) << locale;
}

TEST_F(Languages, AFirstStartTakesTheDevicesLanguageOrTheFirstAndStoresIt) {
    // French is not in the list, so fr-FR falls back to index 0.
    const std::pair<const char*, int> cases[] = {{"fr-FR", 0}, {"es-ES", 1}, {"vi-VN", 2}, {"ja-JP", 3}};
    for (auto [locale, expected] : cases) {
        // Without this the index stored by the previous row would win over the device's locale.
        Store().DeleteAll();
        Device().locale = locale;
        Init();
        EXPECT_EQ(LocalizationManager::Instance().Language(), expected) << locale;
        EXPECT_EQ(Localization::Current().SelectedIndex(), expected) << locale;
        EXPECT_EQ(Store().GetInt("Language", -1), expected) << locale;
    }
}

TEST_F(Languages, AStoredLanguageWinsAndSurvivesARestart) {
    // The device asks for index 3 and the store for 1, so a result of 1 can come only from the
    // store.
    Device().locale = "ja-JP";
    Store().SetInt("Language", 1);
    Init();
    EXPECT_EQ(LocalizationManager::Instance().Language(), 1);
    LocalizationManager::Instance().SetLanguage(2);
    Restart();
    // The new world needs its locales before Init, or index 2 would refer to the shipped list
    // rather than this one.
    AddLocales();
    Init();
    EXPECT_EQ(LocalizationManager::Instance().Language(), 2);
    EXPECT_EQ(Localization::Current().Selected()->name, "Tiếng Việt (Vietnamese)");
}

// The loading screen shows before Init: a stored language is selected for it, quietly; none, or one outside the
// list, leaves the choice to Init.
TEST_F(Languages, AStoredLanguageIsSelectedQuietlyBeforeInit) {
    // Stored index and expected selection: 3 is the last valid index, and 9 lies past the four
    // locales.
    const std::pair<std::optional<int>, int> cases[] = {{3, 3}, {std::nullopt, 0}, {9, 0}};
    for (auto [stored, selected] : cases) {
        Store().DeleteAll();
        if (stored) Store().SetInt("Language", *stored);
        // Undoes the selection of the previous row; otherwise the 3 of the first row would still
        // show in the second.
        Localization::Current().Select(0);
        int changes = 0;
        const SignalToken token = LocalizationManager::Instance().onLanguageChanged.Connect([&] { ++changes; });
        LocalizationManager::PreselectStoredLanguage();
        LocalizationManager::Instance().onLanguageChanged.Disconnect(token);
        EXPECT_EQ(Localization::Current().SelectedIndex(), selected) << stored.value_or(-1);
        EXPECT_EQ(changes, 0);
        // Preselecting writes nothing: a missing key stays missing, and the unusable 9 stays for
        // Init to deal with.
        EXPECT_EQ(Store().HasKey("Language"), stored.has_value());
    }
}

// A list that shrank, a corrupted value or a value of another type must not stop every later start.
TEST_F(Languages, AStoredIndexOutsideTheListCountsAsNotStored) {
    Device().locale = "es-ES";
    // 4 is the first index past the end, 17 is far beyond it and -1 lies below. For each, Init
    // takes the device's Spanish and overwrites the stored value with 1.
    for (int stored : {4, 17, -1}) {
        Store().SetInt("Language", stored);
        Init();
        EXPECT_EQ(LocalizationManager::Instance().Language(), 1) << stored;
        EXPECT_EQ(Store().GetInt("Language", -9), 1) << stored;
    }
    // Read as a number this would be the valid index 2, so the result 1 shows that a value of
    // another type is not converted.
    Store().SetString("Language", "2");
    Init();
    EXPECT_EQ(LocalizationManager::Instance().Language(), 1);
}

TEST_F(Languages, EachSettingIsAnnouncedAtOnceAndAgainFiveFramesLater) {
    // The helper waits for the repeats of Init itself, so the count below starts with none
    // pending.
    Init();
    LocalizationManager& manager = LocalizationManager::Instance();
    int changes = 0;
    manager.onLanguageChanged.Connect([&changes] { ++changes; });
    // Setting the language already in use is announced as well.
    manager.SetLanguage(manager.Language());
    EXPECT_EQ(changes, 1);
    Frames(LocalizationManager::RepeatAfterFrames - 1);
    EXPECT_EQ(changes, 1);
    Frame();
    EXPECT_EQ(changes, 2);
    Frames(20);
    EXPECT_EQ(changes, 2);

    // A refused index changes nothing and raises no notice.
    EXPECT_THROW(manager.SetLanguage(4), std::out_of_range);
    EXPECT_THROW(manager.SetLanguage(-1), std::out_of_range);
    EXPECT_EQ(manager.Language(), 0);
    EXPECT_EQ(changes, 2);
}

TEST_F(Languages, InitSetsTheChosenLanguageOnceMore) {
    Device().locale = "xx";
    EXPECT_EQ(Init(), 4);  // index 0, then the stored index again: each at once and 5 frames later
    Device().locale = "ja-JP";
    // Clears the index the first Init stored, which would otherwise keep the device's Japanese
    // from being considered.
    Store().DeleteAll();
    EXPECT_EQ(Init(), 6);  // index 0, the device's language, the stored one
    EXPECT_EQ(Init(), 4);  // the stored one, twice
}

TEST_F(Languages, TheNamesAreTheLocalesInListOrderBuiltOnce) {
    LocalizationManager& manager = LocalizationManager::Instance();
    const std::vector<std::string> expected{"English", "Español (Spanish)", "Tiếng Việt (Vietnamese)",
                                            "日本語 (Japanese)"};
    EXPECT_EQ(manager.Languages(), expected);
    // A fifth locale added after the first call does not appear, because the list of names is kept
    // from that call.
    Localization::Current().AddLocale(Locale{"de", "Deutsch (German)", "", {}, nullptr});
    EXPECT_EQ(manager.Languages(), expected);
}

TEST_F(Languages, TheManagerOutlivesSceneLoads) {
    Engine::RegisterScene("LanguagesNextScene", [](Scene&) {});
    LocalizationManager& manager = LocalizationManager::Instance();
    World().ActivateScene(World().LoadScene("LanguagesNextScene"));
    Frame();
    // Asked before Instance(), which makes a manager when there is none and so would hide a lost
    // one.
    EXPECT_TRUE(LocalizationManager::HasInstance());
    EXPECT_EQ(&LocalizationManager::Instance(), &manager);
}

using ShippedLanguages = LoadingWorld;

TEST_F(ShippedLanguages, LoadWhenNoneAreLoadedAndMatchTheDevice) {
    Device().locale = "vi-VN";
    LocalizationManager& manager = LocalizationManager::Instance();
    // The task can be dropped because the names and the language are read right afterwards,
    // without a frame in between.
    manager.Init().Forget();
    const std::vector<std::string>& names = manager.Languages();
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], "English");
    for (const char* language : {"Spanish", "Vietnamese", "Japanese"}) {
        int found = 0;
        // Adds 1 for each name containing the word, so the language must appear in exactly one
        // entry.
        for (const std::string& name : names) found += name.find(language) != std::string::npos;
        EXPECT_EQ(found, 1) << language;
    }
    EXPECT_NE(names[size_t(manager.Language())].find("Vietnamese"), std::string::npos);
}

}  // namespace
}  // namespace lf::test
