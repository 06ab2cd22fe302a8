// The life pop-ups: the refill for coins and the life for a video, the hearts that follow the life manager, the
// out-of-lives answer however the pop-up ends, the life counter's tap that opens the more-lives pop-up, and the
// life that giving up on the game-over pop-up takes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "foundation/config/Global.h"
#include "game/screens/ScreenWorld.h"
#include "meta/lives/LifeManager.h"
#include "screens/PanelKeys.h"
#include "screens/fail/GameOverPanel.h"
#include "screens/fail/LoseWarningPanel.h"
#include "screens/fail/MoreLifePanel.h"
#include "screens/fail/OutOfLifePanel.h"
#include "services/ads/AdManager.h"
#include "services/analytics/PlayerDataTracker.h"
#include "shell/ui/states/ImageStateHandler.h"
#include "templates/screens/ScreenLayouts.h"
#include "templates/screens/home/HomeLayouts.h"

namespace lf::test {
namespace {

// A world whose refill costs `price` coins, with `lives` of five and `coins` in the wallet.
class LifeWorld {
public:
    // The price goes in through the store, as configuration does, and the check makes sure that it
    // is read back. Lives are set by taking 5 - `lives` from a full counter, so `lives` must lie
    // between 0 and 5: for 2, three are consumed.
    LifeWorld(int32_t price, int32_t lives, int64_t coins) {
        world.store->SetString("RefillLifePrice", std::to_string(price));
        EXPECT_EQ(Global::RefillPrice(), price);
        LifeManager::Instance().Init(5, 1800, true);
        LifeManager::Instance().ConsumeLife(5 - lives);
        world.Wallet().Add(ResourceType::CoinToken, BigInt(coins));
    }
    // The answer is a static that outlives this world, and a test's lambda may refer to its
    // locals, so it is emptied here.
    ~LifeWorld() { AdManager::ConsumeRewardedTicket() = nullptr; }

    // How the next rewarded video ends.
    void Video(std::function<bool()> answer) { AdManager::ConsumeRewardedTicket() = std::move(answer); }
    // Creates the panel, sets it up and waits half a second until it can be tapped. The overload
    // without arguments does something else: it tells whether a pop-up is up.
    template <typename T>
    Ref<T> Open(const std::string& key) {
        Ref<T> panel = world.Create<T>(key);
        panel->SetUp();
        world.Seconds(0.5);
        return panel;
    }
    int32_t Lives() { return LifeManager::Instance().CurrentLife(); }
    BigInt Coins() { return world.Wallet().Get(ResourceType::CoinToken); }
    // A panel that is already closing counts as gone, so a test does not have to wait for its last
    // frame.
    bool Open() const {
        for (const Ref<Panel>& panel : world.manager->Stack())
            if (panel && !panel->IsClosing()) return true;
        return false;
    }
    // One state for each heart in the panel's order: 1 for a life that is there, 0 for one that is
    // missing.
    std::vector<int> Hearts(const LifePanel& panel) const {
        std::vector<int> states;
        for (const Ref<ImageStateHandler>& heart : panel.imageStateHandlers) states.push_back(heart->CurrentState());
        return states;
    }

    ScreenWorld world;
};

TEST(LifePanels, RefillForCoinsFillsEveryLifeAndAVideoAddsOne) {
    struct Case {
        const char* name;
        int32_t price, lives;
        int64_t coins;
        const char* tap;
        bool watched;
        int32_t livesAfter;
        int64_t coinsAfter;
        bool closes;
    };
    // A refill at 500 turns 600 coins into 100 and fills all five lives; with 499, one coin short,
    // nothing changes and the pop-up stays. A price of 0 works with an empty wallet. A won video
    // gives one life, 2 to 3, and one closed early gives none.
    const Case cases[] = {
        {"refill", 500, 2, 600, "Refill", false, 5, 100, true},
        {"short of coins", 500, 2, 499, "Refill", false, 2, 499, false},
        {"free refill", 0, 2, 0, "Refill", false, 5, 0, true},
        {"won video", 500, 2, 0, "WatchAd", true, 3, 0, true},
        {"video closed early", 500, 2, 0, "WatchAd", false, 2, 0, false},
    };
    for (const Case& c : cases) {
        // A new world for each case, so lives, coins and price do not carry over.
        LifeWorld lives(c.price, c.lives, c.coins);
        lives.Video([&c] { return c.watched; });
        Ref<MoreLifePanel> panel = lives.Open<MoreLifePanel>(PanelKeys::MoreLife);
        ASSERT_TRUE(lives.world.Tap(c.tap)) << c.name;
        // Calls the handler itself, because the button would not take another tap so soon. The
        // reference is tested first since the pop-up may already be gone.
        if (panel) panel->OnRefillButtonClicked();  // a second tap while the pop-up closes
        lives.world.Seconds(0.5);
        EXPECT_EQ(lives.Lives(), c.livesAfter) << c.name;
        // The fallback -1 keeps a value that was never stored apart from a stored 0.
        EXPECT_EQ(lives.world.store->GetInt(LifeManager::CURRENT_LIFE, -1), c.livesAfter) << c.name << ": stored";
        EXPECT_EQ(lives.Coins(), BigInt(c.coinsAfter)) << c.name;
        EXPECT_EQ(lives.Open(), !c.closes) << c.name;
    }
}

TEST(LifePanels, AFailedVideoLeavesThePopUpAsItWasAndItCanBeTriedAgain) {
    LifeWorld lives(500, 1, 0);
    Ref<MoreLifePanel> panel = lives.Open<MoreLifePanel>(PanelKeys::MoreLife);
    lives.Video([]() -> bool { throw std::runtime_error("the network went away"); });
    ASSERT_TRUE(lives.world.Tap("WatchAd", 1.1));  // a button rests for a second after a click
    EXPECT_EQ(lives.Lives(), 1);
    EXPECT_TRUE(lives.Open());
    lives.Video([] { return true; });
    ASSERT_TRUE(lives.world.Tap("WatchAd", 0.5)) << "the failure gave the button back";
    // One life for the one video that was watched; the failed try added nothing.
    EXPECT_EQ(lives.Lives(), 2);
}

TEST(LifePanels, TheHeartsFollowTheLivesWhileThePopUpIsUp) {
    LifeWorld lives(500, 2, 0);
    Ref<MoreLifePanel> panel = lives.Open<MoreLifePanel>(PanelKeys::MoreLife);
    EXPECT_EQ(lives.Hearts(*panel), (std::vector<int>{1, 1, 0, 0, 0}));
    LifeManager::Instance().AddLife(1);
    // No frame runs between the change and the check, so the hearts are redrawn within the call
    // that changes the lives.
    EXPECT_EQ(lives.Hearts(*panel), (std::vector<int>{1, 1, 1, 0, 0}));
    // Takes all three lives that are left, the lowest end of the range.
    LifeManager::Instance().ConsumeLife(3);
    EXPECT_EQ(lives.Hearts(*panel), (std::vector<int>{0, 0, 0, 0, 0}));
    ASSERT_TRUE(lives.world.Tap("Close", 0.5));
    // A handler left behind would now write to the hearts of a closed panel; the failure count
    // shows whether anything went wrong.
    LifeManager::Instance().AddLife(2);  // no pop-up listens any more
    EXPECT_EQ(Failures::Count(), 0u);
}

// Waits for the pop-up's answer in the background. Both arguments are taken by value, so the
// coroutine holds its own references, and the shared optional stays valid however late the answer
// comes. It is empty until then, which keeps "no answer yet" apart from false.
Task<> Answer(Ref<OutOfLifePanel> panel, std::shared_ptr<std::optional<bool>> answer) {
    *answer = co_await panel->WaitForAction();
}

TEST(LifePanels, OutOfLivesAnswersOnceTrueForLivesGivenAndFalseHoweverElseItEnds) {
    struct Case {
        const char* name;
        std::function<void(LifeWorld&, OutOfLifePanel&)> end;
        bool answer;
        int32_t livesAfter;
    };
    // The refill costs exactly the 500 coins held and gives all five lives, the video gives one.
    // The other three ends give no life, and each must still answer, or the code waiting for the
    // pop-up would never go on.
    const Case cases[] = {
        {"refill", [](LifeWorld& l, OutOfLifePanel&) { l.world.Tap("Refill"); }, true, 5},
        {"video", [](LifeWorld& l, OutOfLifePanel&) { l.world.Tap("WatchAd"); }, true, 1},
        {"close button", [](LifeWorld& l, OutOfLifePanel&) { l.world.Tap("Close"); }, false, 0},
        {"all closed", [](LifeWorld& l, OutOfLifePanel&) { l.world.manager->CloseAll(); }, false, 0},
        {"destroyed", [](LifeWorld&, OutOfLifePanel& panel) { panel.Destroy(); }, false, 0},
    };
    for (const Case& c : cases) {
        LifeWorld lives(500, 0, 500);
        // Set in all cases, though only the "video" case asks for it.
        lives.Video([] { return true; });
        Ref<OutOfLifePanel> panel = lives.Open<OutOfLifePanel>(OutOfLifeTemplate);
        auto answer = std::make_shared<std::optional<bool>>();
        // The wait begins before the pop-up is ended, so there is a waiter to receive the answer.
        Answer(panel, answer).Forget();
        c.end(lives, *panel);
        lives.world.Seconds(0.5);
        EXPECT_EQ(*answer, std::optional<bool>(c.answer)) << c.name;
        EXPECT_EQ(lives.Lives(), c.livesAfter) << c.name;
        EXPECT_FALSE(lives.Open()) << c.name;
    }
}

TEST(LifePanels, TheLifeCounterOpensMoreLivesWhileLivesAreShort) {
    // With all five lives the tap must open nothing; with three it opens the pop-up, whose hearts
    // then show three full and two empty.
    for (int32_t lifeCount : {5, 3}) {
        LifeWorld lives(500, lifeCount, 0);
        // Placed under the panel manager's own object, so that the counter is part of the same
        // screen the taps go to.
        SceneObject& home = SceneObject::CreateWith<RectTransform>("Home", &lives.world.manager->Owner().Tf());
        static_cast<RectTransform&>(home.Tf()).Stretch();
        home.SetActive(false);  // as a template is built: the view starts when it is shown
        UiLifeView(home.Tf(), {0, 0}, {0.5f, 0.5f});
        home.SetActive(true);
        lives.world.Frames(1);
        ASSERT_TRUE(lives.world.Tap("Lives", 0.5));
        auto* panel = lives.world.manager->GetPanel<MoreLifePanel>();
        ASSERT_EQ(panel != nullptr, lifeCount < 5) << lifeCount;
        if (panel) EXPECT_EQ(lives.Hearts(*panel), (std::vector<int>{1, 1, 1, 0, 0}));
    }
}

TEST(LifePanels, GivingUpOnTheGameOverTakesALifeOnlyWhenTheWarningGoesOn) {
    LifeWorld lives(500, 5, 0);
    // A streak other than 0, so that its loss further down can be seen.
    Global::SetCurrentStreak(3);
    Ref<GameOverPanel> over = lives.world.Create<GameOverPanel>(GameOverTemplate);
    // -1 stands for no choice made yet; the pop-up hands its code to the callback.
    int code = -1;
    over->SetUp([&code](int chosen) { code = chosen; });
    lives.world.Seconds(0.5);
    // Close does not end the game-over pop-up but puts the warning in front of it.
    ASSERT_TRUE(lives.world.Tap("Close", 0.5));
    ASSERT_NE(lives.world.manager->GetPanel<LoseWarningPanel>(), nullptr);
    EXPECT_EQ(lives.Lives(), 5) << "nothing is taken before the warning's answer";
    ASSERT_TRUE(lives.world.Tap("Continue", 0.5));
    // Going on costs one life and the streak, and the reason is kept for the analytics.
    EXPECT_EQ(lives.Lives(), 4);
    EXPECT_EQ(Global::CurrentStreak(), 0);
    EXPECT_EQ(PlayerDataTracker::ResourceSpendReason(), "game_over");
    // Replay can be tapped only now that the warning is out of the way; it passes on its code and
    // closes the game-over pop-up, so no panel remains.
    ASSERT_TRUE(lives.world.Tap("Replay", 0.5));
    EXPECT_EQ(code, GameOverPanel::ReplayCode);
    EXPECT_FALSE(lives.Open());
}

}  // namespace
}  // namespace lf::test
