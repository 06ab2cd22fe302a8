// The endless fail pop-up's video: a failed one gives the buttons back and pays nothing; a watched one pays the
// run's coins once more in endless coins, reports them as already added, and ends the pop-up.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/config/Global.h"
#include "foundation/events/EventManager.h"
#include "game/screens/ScreenWorld.h"
#include "run/match/GameController.h"
#include "screens/fail/EndlessFailPanel.h"
#include "services/ads/AdManager.h"
#include "templates/screens/ScreenLayouts.h"

namespace lf::test {
namespace {

// Earns coins in a match, opens the pop-up and taps its video button twice, first with an answer
// that throws and then with one that succeeds. The fixture listens to ResourceEarnEvent and turns
// each into a line of text with the endless coins held at that moment, so one comparison covers
// source, amount and the order of credit and event. The video's answer is a static of AdManager
// that outlives the test, so the fixture empties it at the end.
class EndlessFail : public ::testing::Test {
protected:
    EndlessFail() { EventManager::SubscribeTo<ResourceEarnEvent>(this, &EndlessFail::OnEarn); }
    ~EndlessFail() override {
        // Unsubscribed before the members go, as OnEarn writes to `earned` and reads the world's
        // wallet.
        EventManager::UnsubscribeFrom<ResourceEarnEvent>(this, &EndlessFail::OnEarn);
        AdManager::ConsumeRewardedTicket() = nullptr;
    }

    void OnEarn(ResourceEarnEvent& event) {
        earned.push_back(event.source + " " + event.placementDetail + " " + event.value.ToString() +
                         (event.addValue ? " to add" : " added") + ", " + EndlessCoins().ToString() + " held");
    }
    BigInt EndlessCoins() { return world.Wallet().Get(ResourceType::EndlessCoinToken); }

    ScreenWorld world;
    std::vector<std::string> earned;
};

TEST_F(EndlessFail, AWatchedVideoPaysTheRunsCoinsOnceMoreAsEndlessCoinsAndAFailedOnePaysNothing) {
    Global::SetCoinPerEnemy(40);
    GameController& match = GameController::Instance();
    match.StartGame();
    match.OnCoinClaim(CoinType::Enemy);
    // The amount is read from the match and not assumed to be 40, so the test holds whatever the
    // match makes of the claim.
    const BigInt run = match.AmountCoin();
    ASSERT_GT(run, BigInt(0));
    const BigInt before = EndlessCoins();
    Ref<EndlessFailPanel> panel = world.Create<EndlessFailPanel>(EndlessFailTemplate);
    panel->SetUp();
    world.Seconds(0.5);
    AdManager::Instance();

    AdManager::ConsumeRewardedTicket() = []() -> bool { throw std::runtime_error("the network went away"); };
    ASSERT_TRUE(world.Tap("WatchAd", 1.1));  // a button rests for a second after a click
    EXPECT_EQ(EndlessCoins(), before);
    EXPECT_TRUE(earned.empty());
    ASSERT_NE(world.Reachable("Replay"), nullptr) << "the failure gives the buttons back";

    AdManager::ConsumeRewardedTicket() = [] { return true; };
    ASSERT_TRUE(world.Tap("WatchAd", 0.5));
    const BigInt after = before + run;
    EXPECT_EQ(EndlessCoins(), after);
    // Exactly one event, for the second video only, and its held amount already contains the
    // payment: the credit comes before the event.
    EXPECT_EQ(earned, (std::vector<std::string>{"ad_bonus_coin endless_fail_bonus_coin " + run.ToString() + " added, " +
                                                after.ToString() + " held"}));
    // Depending on how far the closing has got, the reference is already empty or the panel is
    // still on its way out.
    EXPECT_TRUE(!panel || panel->IsClosing()) << "the video ends the pop-up";
}

}  // namespace
}  // namespace lf::test
