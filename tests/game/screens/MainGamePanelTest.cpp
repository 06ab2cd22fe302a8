// The main game panel: its start, the unlock rule of the endless-mode button, the extra soldier's price and the
// first upgrade hint.
#include <gtest/gtest.h>

#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "game/screens/ScreenWorld.h"
#include "run/state/GameRunManager.h"
#include "screens/PanelKeys.h"
#include "screens/main/AddSoldierButton.h"
#include "screens/main/EndlessModeButton.h"
#include "screens/main/MainGamePanel.h"

namespace lf::test {
namespace {

TEST(MainGamePanelRules, TheEndlessButtonUnlocksByLevelOrRunsOnceEnabledAndOldEnough) {
    struct Case {
        int level, plays, day;
        bool enabled, shown;
    };
    // Unlock at level 2 (shown beyond it), 20 runs, day 1.
    const Case cases[] = {
        {2, 20, 1, true, true}, {2, 19, 1, true, false}, {3, 0, 1, true, true},
        {3, 0, 0, true, false}, {3, 0, 1, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EndlessModeButton::Unlocked(c.level, c.plays, c.day, 2, 20, 1, c.enabled), c.shown)
            << c.level << " " << c.plays << " " << c.day << " " << c.enabled;
}

TEST(MainGamePanelRules, AnExtraSoldierCostsMoreForEverySoldierKept) {
    EXPECT_EQ(AddSoldierButton::PriceFor(false, 7, 1), 1);
    EXPECT_EQ(AddSoldierButton::PriceFor(true, 3, 0), 4);
    EXPECT_EQ(AddSoldierButton::PriceFor(true, 3, 1), 5);
    EXPECT_EQ(AddSoldierButton::PriceFor(true, std::numeric_limits<int32_t>::max(), 1),
              std::numeric_limits<int32_t>::max());
}

class MainPanel : public ::testing::Test {
protected:
    MainGamePanel& Open() { return world.Open<MainGamePanel>(PanelKeys::MainGame); }
    ScreenWorld world;
};

TEST_F(MainPanel, TwoStartTapsInOneFrameStartTheRunOnceAndSwapTheViews) {
    MainGamePanel& panel = Open();
    EXPECT_TRUE(panel.startView->Owner().ActiveSelf());
    EXPECT_FALSE(panel.gameView->Owner().ActiveSelf());
    int starts = 0;
    GameRunManager::OnStartGame().Connect([&starts] { ++starts; });
    panel.OnStartGameButtonClicked();
    panel.OnStartGameButtonClicked();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(panel.upgradeObject->ActiveSelf());
    world.Seconds(0.5);
    EXPECT_FALSE(panel.startView->Owner().ActiveSelf());
    EXPECT_TRUE(panel.gameView->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(panel.gameView->alpha, 1);
    EXPECT_TRUE(world.Reachable("Pause"));
    EXPECT_FALSE(world.Reachable("Start"));
}

TEST_F(MainPanel, TheFirstUpgradeHintOfTutorialModeOneIsStoredAtOnce) {
    Prefs::Store().SetString("TutorialMode", "1");  // a remote value, as stored
    world.Wallet().Add(ResourceType::CoinToken, BigInt(50));
    MainGamePanel& panel = Open();
    EXPECT_TRUE(panel.tutorialUpgrade->ActiveSelf());
    EXPECT_FALSE(panel.tapToStartText->ActiveSelf());
    EXPECT_EQ(Prefs::Store().GetInt(MainGamePanel::TutorialUpgradeKey, 0), 1);
    ASSERT_TRUE(world.Tap("UpgradeFireRate"));
    EXPECT_FALSE(panel.tutorialUpgrade->ActiveSelf());
    EXPECT_TRUE(panel.tapToStartText->ActiveSelf());
}

}  // namespace
}  // namespace lf::test
