// The settings pop-up by taps: the on/off rows and their stored state, the language list, and the version
// label's hidden switch of the debug menu.
#include <gtest/gtest.h>

#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "game/screens/ScreenWorld.h"
#include "screens/actions/ActionTrigger.h"
#include "screens/settings/SettingOption.h"
#include "screens/settings/SettingPanel.h"
#include "screens/settings/SettingToggle.h"
#include "screens/settings/VersionText.h"
#include "shell/audio/SoundManager.h"
#include "shell/language/LocalizationManager.h"
#include "shell/ui/states/StateHandler.h"

namespace lf::test {
namespace {

// Drives the settings pop-up through real taps and then reads the result where it is stored or
// shown: the preferences, the sound manager, the selected language and the labels. Each test gets
// its own world with an empty data folder, so a stored value can only come from its own taps. Open
// raises the Setting action, waits for the pop-up and returns the panel on top of the stack, so it
// must be called when nothing else is about to open.
class Settings : public ::testing::Test {
protected:
    SettingPanel& Open() {
        world.Seconds(0.2);  // clear of the debounce of the last action
        ActionTrigger::Action(ActionType::Setting);
        world.Seconds(0.5);
        return *dynamic_cast<SettingPanel*>(world.manager->Stack().back().Get());
    }
    ScreenWorld world;
};

TEST_F(Settings, ATapFlipsARowAndEveryLaterPopUpShowsTheStoredState) {
    Open();
    ASSERT_TRUE(world.Tap("Sound"));
    // The fallback is 1, so a key that was never written would fail here; 0 proves that the tap
    // stored it. The same holds for the two rows below.
    EXPECT_EQ(Prefs::Store().GetInt("Sound", 1), 0);
    EXPECT_FALSE(SoundManager::SfxEnable());
    ASSERT_TRUE(world.Tap("Vibration"));
    EXPECT_EQ(Prefs::Store().GetInt("Vibration", 1), 0);
    ASSERT_TRUE(world.Tap("Notification"));
    EXPECT_EQ(Prefs::Store().GetInt("Notification", 1), 0);
    ASSERT_TRUE(world.Tap("Close"));
    // Lets the first pop-up go, so that the rows read below belong to a newly opened one.
    world.Seconds(0.5);
    Open();
    std::vector<SettingToggle*> rows;
    world.manager->Stack().back()->Owner().GetAllInChildren<SettingToggle>(rows);
    ASSERT_EQ(rows.size(), 4u);
    // Music is the one row that was not tapped, so it alone still shows state 1.
    for (SettingToggle* row : rows)
        EXPECT_EQ(row->Owner().Get<StateHandler>()->CurrentState(), row->_type == SettingOptionType::Music ? 1 : 0);
    EXPECT_EQ(SettingOptionFactory::GetOption(static_cast<SettingOptionType>(4)), nullptr);
}

TEST_F(Settings, ChoosingALanguageSwitchesAtOnceAndClosingTheListRewritesTheVersion) {
    SettingPanel& settings = Open();
    ASSERT_TRUE(world.Tap("Language"));
    world.Seconds(0.5);
    ASSERT_TRUE(world.Tap("Language-ja"));
    EXPECT_EQ(Localization::Current().Selected()->code, "ja");
    // The preference holds the language's index, not its code.
    EXPECT_EQ(Prefs::Store().GetInt("Language", -1), Localization::Current().IndexOf("ja"));
    ASSERT_TRUE(world.Tap("Close"));  // the list's
    world.Seconds(0.5);
    // A search from the back limited to position 0 can match only at the start, so this checks the
    // prefix and leaves the version number open.
    EXPECT_EQ(settings.versionText->_text->GetText().rfind("バージョン ", 0), 0u)
        << settings.versionText->_text->GetText();
}

TEST_F(Settings, EnoughTapsOnTheVersionStoreTheDebugSwitch) {
    Open();
    // Starts at 1 and so stops one tap short of the count; the key must still be absent then, not
    // merely 0.
    for (int tap = 1; tap < VersionText::UnlockCount(); ++tap) ASSERT_TRUE(world.Tap("Version"));
    EXPECT_FALSE(Prefs::Store().HasKey("DebugMode"));
    ASSERT_TRUE(world.Tap("Version"));
    EXPECT_EQ(Prefs::Store().GetInt("DebugMode", 0), 1);
}

}  // namespace
}  // namespace lf::test
