// The booster offer, tapped as a player would: three boosters for coins, one for a watched video, nothing for a
// short wallet or a video closed early; each granted once its icons have flown, and promised meanwhile.
#include <gtest/gtest.h>

#include <functional>

#include "foundation/save/ResourceUnclaimData.h"
#include "game/screens/ScreenWorld.h"
#include "screens/boosters/PurchaseBoosterPanel.h"
#include "services/ads/AdManager.h"
#include "templates/screens/ScreenLayouts.h"

namespace lf::test {
namespace {

// A button takes taps again a second after the last.
constexpr double kNextTap = 1.1;

class BoosterOffer : public ::testing::Test {
protected:
    ~BoosterOffer() override { AdManager::ConsumeRewardedTicket() = nullptr; }

    PurchaseBoosterPanel& Open() {
        AdManager::Instance();  // the video's stand-in answers through the ticket hook
        PurchaseBoosterPanel& panel = *world.Create<PurchaseBoosterPanel>(PurchaseBoosterTemplate);
        panel.Show();
        world.Seconds(0.5);
        return panel;
    }
    BigInt Boosters() { return world.Wallet().Get(ResourceType::DamagePlus10Token); }
    int32_t Promised() { return world.Save().resourceUnclaimData->Get(ResourceType::DamagePlus10Token, 0); }

    ScreenWorld world;
};

TEST_F(BoosterOffer, CoinsBuyThreeOnceTheyHaveFlownAndAShortWalletBuysNothing) {
    PurchaseBoosterPanel& panel = Open();
    world.Wallet().Add(ResourceType::CoinToken, BigInt(panel._price - 1));
    ASSERT_TRUE(world.Tap("Buy"));
    EXPECT_EQ(Boosters(), BigInt(0));
    EXPECT_EQ(world.manager->Stack().size(), 1u) << "the offer stays open";

    world.Wallet().Add(ResourceType::CoinToken, BigInt(1));
    world.Seconds(kNextTap);
    ASSERT_TRUE(world.Tap("Buy"));
    EXPECT_EQ(world.Wallet().Get(ResourceType::CoinToken), BigInt(0));
    EXPECT_EQ(Promised(), 3) << "promised while the icons fly";
    world.Seconds(2);
    EXPECT_EQ(Boosters(), BigInt(3));
    EXPECT_EQ(Promised(), 0);
    EXPECT_TRUE(world.manager->Stack().empty());
}

TEST_F(BoosterOffer, AWatchedVideoGivesOneAndAVideoClosedEarlyNone) {
    Open();
    AdManager::ConsumeRewardedTicket() = [] { return false; };
    ASSERT_TRUE(world.Tap("WatchAd"));
    world.Seconds(kNextTap);
    EXPECT_EQ(Boosters(), BigInt(0));
    ASSERT_EQ(world.manager->Stack().size(), 1u) << "the offer stays for another try";
    AdManager::ConsumeRewardedTicket() = [] { return true; };
    ASSERT_TRUE(world.Tap("WatchAd"));
    world.Seconds(2);
    EXPECT_EQ(Boosters(), BigInt(1));
    EXPECT_TRUE(world.manager->Stack().empty());
    EXPECT_EQ(Failures::Count(), 0u) << testing::PrintToString(world.errors);
}

}  // namespace
}  // namespace lf::test
