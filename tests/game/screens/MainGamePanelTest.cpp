// The main game panel: its start, the unlock rule of the endless-mode button, the extra soldier's price, the
// first upgrade hint and the feature buttons' start-game pop-ups.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "game/screens/ScreenWorld.h"
#include "run/state/GameRunManager.h"
#include "screens/PanelKeys.h"
#include "screens/hud/BaseSlideButton.h"
#include "screens/hud/LevelProgressText.h"
#include "screens/main/AddSoldierButton.h"
#include "screens/main/EndlessModeButton.h"
#include "screens/main/MainGamePanel.h"
#include "screens/main/PlayerInfo.h"
#include "services/analytics/PlayerDataTracker.h"

namespace lf::test {
namespace {

// The arguments are level, runs and day, then the three thresholds and the switch. Either level 3
// or 20 runs at level 2 is enough, so level 3 opens with no runs at all; 19 runs at level 2 do
// not. Day 0 or the switch turned off keeps the button shut at any of these.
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

// With the first argument false, seven kept soldiers still give a price of 1. With it true, the
// price follows the other two: 3 and 0 give 4, 3 and 1 give 5.
TEST(MainGamePanelRules, AnExtraSoldierCostsMoreForEverySoldierKept) {
    EXPECT_EQ(AddSoldierButton::PriceFor(false, 7, 1), 1);
    EXPECT_EQ(AddSoldierButton::PriceFor(true, 3, 0), 4);
    EXPECT_EQ(AddSoldierButton::PriceFor(true, 3, 1), 5);
    // The sum would overflow here, so the price has to stop at the largest int32_t and not wrap to
    // a negative one.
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
    // No frame runs between the two taps, so the start view is still up for the second and the
    // panel itself must refuse it. The start is raised within the call, while the views take until
    // the wait below to change over.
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

TEST_F(MainPanel, ATapOnThePromptOrTheSquadBelowItStartsTheRun) {
    MainGamePanel& panel = Open();
    const RectTransform& prompt = panel.tapToStartText->Get<Text>()->RectTf();
    // With y up, bounds.y is the foot of the prompt: 4 above it is just inside the text, 100 below
    // it is outside.
    const Rect2 bounds = prompt.CanvasBounds();
    const Canvas& canvas = *prompt.RootCanvas();
    // Its middle, its foot, and the squad under it (canvas y up).
    for (float y : {bounds.y + bounds.height / 2, bounds.y + 4, bounds.y - 100}) {
        // The raycast takes screen coordinates, so the canvas point is converted first.
        Graphic* hit = UiSystem::Current().Pointer().Raycast(canvas.CanvasToScreen({bounds.x + bounds.width / 2, y}));
        ASSERT_NE(hit, nullptr) << y;
        const Transform* on = &hit->Owner().Tf();  // the button's face or the button itself
        while (on && on->Owner().Name() != "Start") on = on->Parent();
        // The climb through the parents ends at null when neither the hit object nor anything
        // above it is named "Start", as when another graphic covers that spot.
        EXPECT_NE(on, nullptr) << y << ": " << hit->Owner().Name();
    }
}

TEST_F(MainPanel, TheRunsCountsPopBesideTheirIconsAndWithinTheScreen) {
    MainGamePanel& panel = Open();
    panel.OnStartGameButtonClicked();
    world.Seconds(0.5);
    PlayerInfo& info = *panel.gameView->Owner().GetInChildren<PlayerInfo>();
    std::vector<Text*> texts;
    info.Owner().GetAllInChildren<Text>(texts);
    // Finds the right edge of a text by its object's name; the icons are texts too. A missing name
    // is reported with ADD_FAILURE because the ASSERT macros return void and cannot be used in a
    // lambda that returns a float.
    const auto right = [&](const std::string& name) {
        for (Text* text : texts)
            if (text->Owner().Name() == name)
                return text->RectTf().CanvasBounds().x + text->RectTf().CanvasBounds().width;
        ADD_FAILURE() << "no " << name;
        return 0.0f;
    };
    // One event for each value of the flag, so that both counts pop at the same time.
    for (bool dps : {false, true}) EventManager::Raise(OnUpdateInfoText{dps});
    world.Seconds(0.13);  // near the top of the pop, at twice the size
    for (auto [count, icon] : {std::pair{info.soldierText.Get(), "SoldierIcon"}, {info.dpsText.Get(), "DpsIcon"}}) {
        const Rect2 bounds = count->RectTf().CanvasBounds();
        // The width proves that the pop is under way; without it, the edge check below could pass
        // on a text at rest.
        EXPECT_GT(bounds.width, 400) << count->Owner().Name() << " pops";
        EXPECT_GE(bounds.x, right(icon)) << count->Owner().Name();
    }
}

TEST_F(MainPanel, TheFirstUpgradeHintOfTutorialModeOneIsStoredAtOnce) {
    // The mode and the coins are in place before the panel opens, as the hint is expected at once.
    Prefs::Store().SetString("TutorialMode", "1");  // a remote value, as stored
    world.Wallet().Add(ResourceType::CoinToken, BigInt(50));
    MainGamePanel& panel = Open();
    EXPECT_TRUE(panel.tutorialUpgrade->ActiveSelf());
    EXPECT_FALSE(panel.tapToStartText->ActiveSelf());
    // Stored before the tap on the upgrade, so the hint counts as shown even for a player who
    // leaves without following it.
    EXPECT_EQ(Prefs::Store().GetInt(MainGamePanel::TutorialUpgradeKey, 0), 1);
    ASSERT_TRUE(world.Tap("UpgradeFireRate"));
    EXPECT_FALSE(panel.tutorialUpgrade->ActiveSelf());
    EXPECT_TRUE(panel.tapToStartText->ActiveSelf());
}

// A feature button whose start-game pop-up stays up until the test closes it; it may fail instead.
class PopUpButton : public BaseSlideButton {
public:
    // Must point to the test's list before the panel shows its pop-ups, as ShowPanelStartGame
    // writes through it unchecked. The list belongs to the test and is shared by the buttons to
    // record their order.
    std::vector<std::string>* shown = nullptr;
    CompletionSource<> closed;
    bool fails = false;

    void SetData() override {}
    Task<> ShowPanelStartGame() override {
        // Noted before the failure, so a pop-up that throws still appears in the list.
        shown->push_back(Owner().Name());
        if (fails) throw std::runtime_error("the pop-up did not load");
        co_await closed.Wait();
    }
};

// Before start-up has installed the progress facts (as in this world) the player's day counts as 0: the button
// opens by its other rules, or stays shut while it asks for a later day, and nothing fails either way.
TEST(MainPanelEndless, TheEndlessButtonNeedsNoProgressTrackerAndCountsItsDayAsZero) {
    // With a day of 0, an unlock day of "0" is reached and "1" is not. Each pass builds a world of
    // its own and writes its settings before the panel opens.
    for (const char* dayUnlock : {"0", "1"}) {
        ScreenWorld world;
        Prefs::Store().SetString("EndlessMode_Enable", "true");
        Prefs::Store().SetString("EndlessMode_DayUnlock", dayUnlock);
        Prefs::Store().SetInt(EndlessModeButton::TutorialKey, 1);
        PlayerDataTracker::SetPlayIndex(20);
        world.Open<MainGamePanel>(PanelKeys::MainGame);
        world.Seconds(0.5);
        EXPECT_EQ(world.Reachable("Endless") != nullptr, std::string(dayUnlock) == "0") << dayUnlock;
        EXPECT_EQ(Failures::Count(), 0u) << testing::PrintToString(world.errors);
    }
}

TEST_F(MainPanel, TheFeatureButtonsShowTheirPopUpsOneAfterAnotherBehindTheInputLock) {
    // Created without its set-up, so that the buttons can be put in the list before SetUp goes
    // through it.
    Ref<MainGamePanel> panel = world.Create<MainGamePanel>(PanelKeys::MainGame);
    std::vector<std::string> shown;
    std::vector<PopUpButton*> buttons;
    for (const char* name : {"Broken", "Gift", "Quests"}) {
        auto& button = SceneObject::Create(name, &panel->Owner().Tf()).Add<PopUpButton>();
        button.shown = &shown;
        button.fails = std::string(name) == "Broken";
        buttons.push_back(&button);
    }
    panel->baseSlideButtons = {Ref<BaseSlideButton>(*buttons[0]), Ref<BaseSlideButton>(*buttons[1]),
                               Ref<BaseSlideButton>(*buttons[2])};
    panel->SetUp();
    world.Frames(2);
    // Broken fails and is passed over, then Gift holds the queue until its closed source
    // completes, so Quests is not in the list yet.
    EXPECT_EQ(shown, (std::vector<std::string>{"Broken", "Gift"})) << "a failed pop-up does not stop the others";
    EXPECT_TRUE(panel->rectLockObject->ActiveSelf());
    buttons[1]->closed.TrySetResult();
    world.Frames(1);
    EXPECT_EQ(shown, (std::vector<std::string>{"Broken", "Gift", "Quests"}));
    // The lock stays on from one pop-up to the next and is lifted when the last has closed.
    EXPECT_TRUE(panel->rectLockObject->ActiveSelf());
    buttons[2]->closed.TrySetResult();
    world.Frames(1);
    EXPECT_FALSE(panel->rectLockObject->ActiveSelf());
    EXPECT_EQ(panel->levelProgressText->progressText->GetText(), "0%") << "the progress text was set up";
}

}  // namespace
}  // namespace lf::test
