// The home widgets: the life counter's states, the feature buttons' unlock rule, the progress bar, the card
// view, the no-connection pop-up and the free-gem offer.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/config/Global.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "game/screens/ScreenWorld.h"
#include "level/bosses/BossManager.h"
#include "meta/lives/LifeManager.h"
#include "meta/offers/FreeGemGroup.h"
#include "meta/offers/FreeGemManager.h"
#include "screens/PanelKeys.h"
#include "screens/hud/BaseSlideButton.h"
#include "screens/hud/FeatureTutorialPanel.h"
#include "screens/hud/InternetPanel.h"
#include "screens/hud/LevelProgressText.h"
#include "screens/hud/LifeView.h"
#include "screens/rewards/RewardPanel.h"
#include "services/ads/AdManager.h"
#include "shell/connectivity/InternetVerifier.h"
#include "templates/screens/home/HomeLayouts.h"

namespace lf::test {
namespace {

// A rectangle over the canvas, inactive, as a template is built: its widgets start when it is shown.
RectTransform& Holder(const char* name) {
    // The parent comes from the panel manager's instance, so a ScreenWorld has to exist before a
    // holder is made.
    SceneObject& holder = SceneObject::CreateWith<RectTransform>(name, &PanelManager::Instance()->Owner().Tf());
    static_cast<RectTransform&>(holder.Tf()).Stretch();
    holder.SetActive(false);
    return static_cast<RectTransform&>(holder.Tf());
}

// Activates the widget's direct parent, which must be the holder it was built in, and hands the
// same widget back so that building and showing fit in one expression.
template <typename T>
T& Shown(T& widget) {
    widget.Owner().Tf().Parent()->Owner().SetActive(true);
    return widget;
}

TEST(LifeViewTest, ShowsCountTimeAndRefillMarkerAndHidesWhenLivesAreOff) {
    ScreenWorld world;
    LifeManager& lives = LifeManager::Instance();
    // The lives are set up before the view is shown, because the view reads them as it starts.
    lives.Init(5, 1800, true);
    LifeView& view = Shown(UiLifeView(Holder("Home"), {0, 0}, {0.5f, 0.5f}));
    world.Frames(1);
    EXPECT_EQ(view._lifeCountText->GetText(), "5");
    EXPECT_EQ(view._timeText->GetText(), "Full");
    EXPECT_FALSE(view._addIcon->ActiveSelf());
    view.OnClick();  // full: nothing to refill, nothing opens
    world.Frames(3);
    EXPECT_EQ(world.manager->Stack().size(), 0u);

    // The texts are checked without a frame in between, so the view must follow the change itself
    // and not wait for its next refresh. A full 1800 seconds read as 30:00.
    lives.ConsumeLife(2);
    EXPECT_EQ(view._lifeCountText->GetText(), "3");
    EXPECT_TRUE(view._addIcon->ActiveSelf());
    EXPECT_EQ(view._timeText->GetText(), "30:00");
    world.host.MoveClock(1);  // the wall clock; frames move game time only
    // A little over a second lets the view refresh its time text. The clock has moved by one
    // second, so 1799 remain, which is 29:59.
    world.Seconds(1.05);
    EXPECT_EQ(view._timeText->GetText(), "29:59");

    // The amount is in seconds: 90 reads as 01:30. While endless life runs, the heart icon stands
    // in place of the number.
    lives.AddInfLife(90);
    EXPECT_TRUE(view._infHeartIcon->ActiveSelf());
    EXPECT_FALSE(view._lifeCountText->Owner().ActiveSelf());
    EXPECT_EQ(view._timeText->GetText(), "01:30");

    // The view can be hidden in two ways. The event hides it while it is showing, and with lives
    // off it also hides itself as soon as something activates it.
    EventManager::Raise(UpdateLifeEvent{false});
    EXPECT_FALSE(view.Owner().ActiveSelf());
    lives.SetLifeEnabled(false);
    view.Owner().SetActive(true);
    EXPECT_FALSE(view.Owner().ActiveSelf()) << "with lives off it hides itself when shown";
}

// One row of the unlock table: the player's level and the thresholds to meet, the feature's
// switch, and whether the button should then be visible.
struct UnlockCase {
    int level, levelUnlock, day, dayUnlock;
    bool enabled, shown;
};

TEST(SlideButton, ShowsFromItsUnlockLevelAndDayWhileEnabled) {
    ScreenWorld world;
    // The level bound is inclusive, so level 5 meets an unlock level of 5 and level 4 does not.
    // Level 9 passes but the switch is off. A day threshold of 3 hides the button although its
    // level threshold of 0 is met.
    const UnlockCase cases[] = {
        {5, 5, 0, 0, true, true},  {4, 5, 0, 0, true, false}, {9, 5, 0, 0, false, false},
        {1, 0, 0, 3, true, false}, {1, 0, 0, 0, true, true},
    };
    for (const UnlockCase& c : cases) {
        Global::SetCurrentMainLevel(c.level);
        SceneObject& object = SceneObject::Create("Feature");
        // The object is inactive while the settings are filled in, so the button makes its
        // decision on activation with all three in place.
        object.SetActive(false);
        auto& button = object.Add<BaseSlideButton>();
        // Each setting pairs a key with a text value. The test stores nothing under these keys, so
        // the outcome rests on the texts given here.
        button.eventEnable = {"test_feature_enable", c.enabled ? "true" : "false"};
        button.levelUnlock = {"test_feature_level", std::to_string(c.levelUnlock)};
        button.dayUnlock = {"test_feature_day", std::to_string(c.dayUnlock)};
        object.SetActive(true);
        EXPECT_EQ(object.ActiveSelf(), c.shown) << c.level << " " << c.levelUnlock << " " << c.dayUnlock;
        SceneObject::Destroy(&object);
        world.Frames(1);
    }
}

TEST(ProgressBar, FollowsTheBossAndHoldsAtAHundredAfterTheWin) {
    ScreenWorld world;
    RectTransform& run = Holder("Run");
    run.Owner().SetActive(true);
    SceneObject& bar = SceneObject::CreateWith<RectTransform>("Progress", &run);
    auto& progress = bar.Add<LevelProgressText>();
    progress.progressText = Ref<Text>(bar.Add<Text>());
    SceneObject& fillObject = SceneObject::CreateWith<RectTransform>("Fill", &bar.Tf());
    progress.fill = Ref<UiImage>(fillObject.Add<UiImage>());
    // Text and fill have to be assigned first, because Init writes the starting 0% into them at
    // once.
    progress.Init();
    EXPECT_EQ(progress.progressText->GetText(), "0%");
    world.Seconds(0.5);
    EXPECT_EQ(progress.progressText->GetText(), "0%") << "no end boss: 0 % until the end";
    // The callback is tested before it is called, since calling an empty one would fail in a less
    // readable way.
    ASSERT_TRUE(BossManager::Instance().OnLevelEnd);
    BossManager::Instance().OnLevelEnd();
    EXPECT_EQ(progress.progressText->GetText(), "100%");
    // The fill runs from 0 to 1 while the text counts in percent, so 100% is a fill of 1.
    EXPECT_FLOAT_EQ(progress.fill->fillAmount, 1);
    // Another half second shows that the regular refresh does not pull the finished bar back to
    // 0%.
    world.Seconds(0.5);
    EXPECT_EQ(progress.progressText->GetText(), "100%");
    bar.SetActive(false);
    // 40 is set by hand as a mark. If the disabled bar still listened, the level end would
    // overwrite it with 100%.
    progress.SetProgress(40);
    BossManager::Instance().OnLevelEnd();
    EXPECT_EQ(progress.progressText->GetText(), "40%") << "a disabled bar no longer follows the boss";
}

TEST(CardView, LetsItselfBeClosedOnceEveryCardHasPoppedIn) {
    ScreenWorld world;
    RectTransform& holder = Holder("Cards");
    holder.Owner().SetActive(true);
    auto& view = holder.Owner().Add<FeatureTutorialPanel>();
    for (int i = 0; i < 3; ++i)
        view.rects.emplace_back(static_cast<RectTransform&>(
            SceneObject::CreateWith<RectTransform>("Card" + std::to_string(i), &holder).Tf()));
    auto& close = SceneObject::CreateWith<RectTransform>("Close", &holder).Add<Button>();
    view.closeButton = Ref<Button>(close);
    // The task is kept in a variable so that its end can be checked once the cards are in.
    Task<> showing = view.Show();
    // The two waits enclose the moment of release: at 0.58 s the button is still locked, at 0.63 s
    // it can be used.
    world.Seconds(0.58);
    EXPECT_FALSE(close.Interactable());
    world.Seconds(0.05);
    EXPECT_TRUE(close.Interactable());
    EXPECT_TRUE(showing.IsDone());
    int closed = 0;
    // The card and the counter are passed as parameters by reference, so both must outlive the
    // tasks. Nothing is captured, so the coroutine does not depend on the lambda object.
    const auto wait = [](FeatureTutorialPanel& card, int& count) -> Task<> {
        co_await card.WaitForClose();
        ++count;
    };
    // Two waiters hang on one close. Both must be resumed within the click, because the count is
    // read with no frame in between.
    Task<> first = wait(view, closed), second = wait(view, closed);
    view.OnCloseButtonClicked();
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(holder.Owner().ActiveSelf());
}

TEST(NoConnection, ClosesItselfWhenTheConnectionIsBack) {
    ScreenWorld world;
    // The state is forced before the panel opens, so that its first check already finds no
    // connection. It is a static setting, and the test turns it back before it ends.
    InternetVerifier::ForceCheckInternetOffline(true);
    Ref<InternetPanel> panel = world.Create<InternetPanel>(PanelKeys::NoInternet);
    panel->SetUp(false);
    EXPECT_FALSE(panel->_closeBtn->ActiveSelf());
    // While still offline the panel must stay, however often it checks. After the connection
    // returns, two seconds have to cover the next check and the closing.
    world.Seconds(3.2);
    EXPECT_EQ(world.manager->Stack().size(), 1u);
    InternetVerifier::ForceCheckInternetOffline(false);
    world.Seconds(2);
    EXPECT_EQ(world.manager->Stack().size(), 0u);
    // The reference may be empty once the panel is gone, so it is tested before Polling is asked.
    EXPECT_FALSE(panel && panel->Polling());
}

class FreeGemOffer : public ::testing::Test {
protected:
    // The stored settings and the manager come before the widget, which shows the cap of 3 and the
    // reward of 10 as soon as it starts.
    FreeGemOffer() {
        world.store->SetString("FreeGemPerDay", "3");
        world.store->SetString("FreeGemPerAd", "10");
        FreeGemManager::Instance().Init(world.Save().freeGemData.get(), 3);
        group = &Shown(UiFreeGemGroup(Holder("Shop"), {0, 0}, {0.5f, 0.5f}));
    }
    // The video answer is static and would outlive this fixture, so it is cleared for the tests
    // that follow.
    ~FreeGemOffer() override { AdManager::ConsumeRewardedTicket() = nullptr; }

    ScreenWorld world;
    FreeGemGroup* group = nullptr;
};

TEST_F(FreeGemOffer, AWatchedVideoGrantsTheGemsAndCountsTowardsTheCap) {
    EXPECT_EQ(group->amountWatchedText->GetText(), "0/3");
    EXPECT_EQ(group->rewardText->GetText(), "x10");
    AdManager::ConsumeRewardedTicket() = [] { return true; };
    // Three videos at 10 gems each use up the cap and give 30 gems. After that the claim button
    // makes way for the time view.
    for (int i = 0; i < 3; ++i) {
        world.Frames(2);
        ASSERT_TRUE(world.Tap("WatchAd")) << i;
        world.Seconds(0.3);
        RewardPanel* popUp = world.manager->GetPanel<RewardPanel>();
        ASSERT_NE(popUp, nullptr) << "the claim pop-up shows the gems";
        EXPECT_EQ(popUp->Rewards().front().value, 10);
        popUp->Close();
        world.Seconds(1);  // the pop-up fades and the button rests
    }
    EXPECT_EQ(world.Wallet().Get(ResourceType::DiamondToken), BigInt(30));
    EXPECT_EQ(group->amountWatchedText->GetText(), "3/3");
    EXPECT_FALSE(group->buttonClaim->ActiveSelf());
    EXPECT_TRUE(group->timeView->ActiveSelf());
}

TEST_F(FreeGemOffer, AVideoThatFailsOrIsSkippedGrantsNothingAndGivesTheButtonBack) {
    // The two answers stand for a skipped video, which returns false, and a failed one, which
    // throws. The widget must treat both as a plain no.
    const std::function<bool()> answers[] = {[] { return false; },
                                             []() -> bool { throw std::runtime_error("no fill"); }};
    for (const auto& answer : answers) {
        AdManager::ConsumeRewardedTicket() = answer;
        world.Frames(2);
        ASSERT_TRUE(world.Tap("WatchAd"));
        // A clicked button rests for a second, so the wait goes just past that before the button
        // is expected back.
        world.Seconds(1.1);
        EXPECT_TRUE(group->watchAdsButton->Interactable());
    }
    EXPECT_EQ(world.Wallet().Get(ResourceType::DiamondToken), BigInt(0));
    EXPECT_EQ(group->amountWatchedText->GetText(), "0/3");
}

}  // namespace
}  // namespace lf::test
