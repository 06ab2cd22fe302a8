// The pop-up after a lost level: the video offer only while the day's bonus-coin videos allow, the run's coins
// paid once more for a watched video, credited right after the earn event, and the replay that follows.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/config/Global.h"
#include "foundation/events/EventManager.h"
#include "game/screens/ScreenWorld.h"
#include "meta/offers/BonusCoinManager.h"
#include "run/match/GameController.h"
#include "screens/PanelKeys.h"
#include "screens/fail/LevelFailPanel.h"
#include "services/ads/AdManager.h"

namespace lf::test {
namespace {

// Plays a lost run with Lose, sets the outcome of the next video with Video, taps the button and
// compares what was recorded. The fixture writes down earn events together with the wallet at that
// moment, and action events by their source, so the tests can tell in which order event, credit
// and replay came. Bonus counter, match and ad manager are shared singletons: Lose sets the first
// two up again for its world, and the destructor clears the video's answer.
class LevelFail : public ::testing::Test {
protected:
    LevelFail() {
        EventManager::SubscribeTo<ResourceEarnEvent>(this, &LevelFail::OnEarn);
        EventManager::SubscribeTo<ActionEvent>(this, &LevelFail::OnAction);
    }
    ~LevelFail() override {
        EventManager::UnsubscribeFrom<ResourceEarnEvent>(this, &LevelFail::OnEarn);
        EventManager::UnsubscribeFrom<ActionEvent>(this, &LevelFail::OnAction);
        AdManager::ConsumeRewardedTicket() = nullptr;
    }

    // The wallet is read while the event is being handled, so the text shows whether the credit
    // had been made by then.
    void OnEarn(ResourceEarnEvent& event) {
        earned.push_back(event.source + " " + event.value.ToString() + " with " +
                         world.Wallet().Get(ResourceType::CoinToken).ToString() + " in the wallet");
    }
    void OnAction(ActionEvent& event) {
        // All action events land here, with "none" for one that has no source, so an empty list
        // means that none was raised at all.
        replays.push_back(event.GetParam<std::string>(ActionEvent::ParameterKey::SOURCE, "none"));
    }
    // A lost run that earned `coins`, with `watched` of `limit` bonus-coin videos used today.
    Ref<LevelFailPanel> Lose(int64_t coins, int32_t watched, int32_t limit) {
        BonusCoinManager& bonus = BonusCoinManager::Instance();
        // Init binds the counter to this world's save and does not reset the count kept there; the
        // watched videos are added on top of it.
        bonus.Init(world.Save().bonusCoinData.get(), limit);
        for (int i = 0; i < watched; ++i) bonus.OnWatchedAd();
        Global::SetCoinPerEnemy(coins);
        GameController& match = GameController::Instance();
        match.StartGame();
        // One enemy's coins are claimed, which gives the run something that the video can pay
        // again.
        match.OnCoinClaim(CoinType::Enemy);
        Ref<LevelFailPanel> panel = world.Create<LevelFailPanel>(PanelKeys::LevelFail);
        panel->SetUp();
        world.Seconds(0.5);
        return panel;
    }
    // How the next rewarded video ends.
    void Video(std::function<bool()> answer) {
        AdManager::Instance();
        AdManager::ConsumeRewardedTicket() = std::move(answer);
    }

    ScreenWorld world;
    std::vector<std::string> earned, replays;
};

TEST_F(LevelFail, OffersTheVideoOnlyWhileTodaysBonusVideosAllow) {
    struct Case {
        int32_t watched, limit;  // watched: more videos today before this loss
        bool offered;
    };
    // The count carries over between the cases because they share one save: 2 of 3 leaves one
    // video, 2 + 1 = 3 of 3 leaves none, and with the limit -1 even 3 + 4 = 7 videos do not end
    // the offer.
    for (Case c : {Case{2, 3, true}, Case{1, 3, false}, Case{4, -1, true}}) {
        Ref<LevelFailPanel> panel = Lose(40, c.watched, c.limit);
        EXPECT_EQ(panel->CanWatchReward(), c.offered) << c.watched << " of " << c.limit;
        EXPECT_EQ(world.Reachable("WatchAd") != nullptr, c.offered) << c.watched << " of " << c.limit;
        // Removed at once, so the search for "WatchAd" in the next case cannot find this panel's
        // button.
        panel->Destroy();
        world.Frames(2);
    }
}

TEST_F(LevelFail, AWatchedVideoPaysTheRunsCoinsOnceMoreRightAfterTheEventThenReplays) {
    Ref<LevelFailPanel> panel = Lose(40, 0, 3);
    // The run's own coins are in the wallet already, so this is both the amount to be paid again
    // and the balance before the video.
    const BigInt run = world.Wallet().Get(ResourceType::CoinToken);
    ASSERT_GT(run, BigInt(0));
    Video([]() -> bool { throw std::runtime_error("the network went away"); });
    ASSERT_TRUE(world.Tap("WatchAd", 1.1));  // a button rests for a second after a click
    EXPECT_TRUE(panel->ButtonsActive()) << "the failure gives the buttons back";
    EXPECT_TRUE(replays.empty());

    Video([] { return true; });
    Video([] { return true; });
    ASSERT_TRUE(world.Tap("WatchAd"));
    world.Frames(2);
    EXPECT_EQ(world.Wallet().Get(ResourceType::CoinToken), run * BigInt(2)) << "credited before the flight";
    // The event shows the wallet still at `run`, so the credit follows the event; two frames after
    // the tap it has been made.
    EXPECT_EQ(earned, (std::vector<std::string>{"ad_bonus_coin " + run.ToString() + " with " + run.ToString() +
                                                " in the wallet"}));
    // One video is counted, the watched one; the failed one used up nothing of the day's limit.
    EXPECT_EQ(BonusCoinManager::Instance().CurrentIndex(), 1);
    EXPECT_TRUE(replays.empty()) << "the coins fly first";
    // Long enough for the coins' flight to end; the replay starts after that, and the flight
    // itself adds nothing to the wallet.
    world.Seconds(4);
    EXPECT_EQ(replays, (std::vector<std::string>{"inter_lose_replay"}));
    EXPECT_EQ(world.Wallet().Get(ResourceType::CoinToken), run * BigInt(2)) << "paid once";
}

}  // namespace
}  // namespace lf::test
