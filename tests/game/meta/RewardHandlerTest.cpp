// The one grant path and the one spend path: reward strings, what each type grants, the pending record, and
// payments with their events.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "game/screens/ScreenWorld.h"
#include "meta/buffs/BuffManager.h"
#include "meta/lives/LifeManager.h"
#include "meta/rewards/PurchaseHandler.h"
#include "meta/rewards/RewardHandler.h"

namespace lf::test {
namespace {

// Runs the reward and purchase handlers against the save and wallet of a screen world, and reads
// the outcome in three places: the balance, the pending record, and the earn and spend events the
// fixture has collected. A reward that belongs to another manager, such as lives or a timed buff,
// shows as an event without a balance. The buff manager is shared, so it is pointed at this
// world's save before a test runs. The fixture subscribes itself in the constructor and has to
// leave with the same object and method in the destructor.
class Rewards : public ::testing::Test {
protected:
    Rewards() {
        BuffManager::Instance().Init(world.Save().buffData.get());
        EventManager::SubscribeTo<ResourceEarnEvent>(this, &Rewards::OnEarn);
        EventManager::SubscribeTo<ResourceSpendEvent>(this, &Rewards::OnSpend);
    }
    ~Rewards() override {
        EventManager::UnsubscribeFrom<ResourceEarnEvent>(this, &Rewards::OnEarn);
        EventManager::UnsubscribeFrom<ResourceSpendEvent>(this, &Rewards::OnSpend);
    }
    void OnEarn(ResourceEarnEvent& event) { earned.push_back(event); }
    void OnSpend(ResourceSpendEvent& event) { spent.push_back(event); }

    BigInt Balance(ResourceType type) { return world.Wallet().Get(type); }
    int32_t Pending(ResourceType type) { return world.Save().resourceUnclaimData->Get(type, 0); }

    // Members are built before the constructor's body, which already takes the save from the
    // world, and they outlive the destructor's body, so the lists still exist until the fixture
    // has unsubscribed.
    ScreenWorld world;
    std::vector<ResourceEarnEvent> earned;
    std::vector<ResourceSpendEvent> spent;
};

TEST_F(Rewards, ParsesItemsInOrderAndSkipsEmptyPiecesAndUnknownIds) {
    struct Case {
        const char* text;
        std::vector<std::pair<ResourceType, int32_t>> lines;
        // Runs parallel to the lines above: entry i is the description expected for line i.
        std::vector<std::string> descriptions;
    };
    // The second field is the amount, with spaces and a sign allowed, and the fourth is the
    // description: "DiamondToken, -3 ,x,Three gems" gives -3 and "Three gems", and "x" is dropped.
    // An unknown id costs its own piece and not the rest of the text.
    const Case cases[] = {
        {"CoinToken,100", {{ResourceType::CoinToken, 100}}, {""}},
        {"CoinToken,100;", {{ResourceType::CoinToken, 100}}, {""}},
        {"CoinToken,5;;DiamondToken, -3 ,x,Three gems",
         {{ResourceType::CoinToken, 5}, {ResourceType::DiamondToken, -3}},
         {"", "Three gems"}},
        {"CoinToken,1,ignored", {{ResourceType::CoinToken, 1}}, {""}},
        {"Sword,10;DiamondToken,+2", {{ResourceType::DiamondToken, 2}}, {""}},
    };
    for (const Case& c : cases) {
        const auto rewards = RewardHandler::GetRewards(c.text);
        ASSERT_TRUE(rewards) << c.text;
        ASSERT_EQ(rewards->size(), c.lines.size()) << c.text;
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ((*rewards)[i].item->resourceType, c.lines[i].first) << c.text;
            EXPECT_EQ((*rewards)[i].value, c.lines[i].second) << c.text;
            EXPECT_EQ((*rewards)[i].description, c.descriptions[i]) << c.text;
        }
    }
    EXPECT_FALSE(RewardHandler::GetRewards(""));
    // A known item with a missing, unreadable or too large amount throws for the whole text, so
    // "CoinToken,5;DiamondToken" does not return its good first line. 99999999999 is beyond the
    // int32 limit of 2147483647.
    for (const char* broken : {"CoinToken", "CoinToken,many", "CoinToken,99999999999", "CoinToken,5;DiamondToken"})
        EXPECT_THROW(RewardHandler::GetRewards(broken), RewardParseError) << broken;
    // A failed parse leaves nothing behind for the next one.
    EXPECT_EQ(RewardHandler::GetRewards("DiamondToken,4")->front().value, 4);
}

TEST_F(Rewards, AChestStandsForTheItemOfItsKeyOnce) {
    // After "Chest" the second field is an item id and not an amount, so the line becomes one
    // DiamondToken.
    const auto rewards = RewardHandler::GetRewards("Chest,DiamondToken");
    ASSERT_EQ(rewards->size(), 1u);
    EXPECT_EQ(rewards->front().item->id, "DiamondToken");
    EXPECT_EQ(rewards->front().value, 1);
    EXPECT_EQ(rewards->front().description, "");
}

TEST_F(Rewards, GrantsEachTypeWhereItBelongsWithOneEarnEventPerLine) {
    RewardHandler::GrantRewards(
        "daily", "free_to_play",
        *RewardHandler::GetRewards("CoinToken,100;LifeToken,3;DamagePlus10Token,2;DamagePlus5Token,15"));
    EXPECT_EQ(Balance(ResourceType::CoinToken), BigInt(100));
    EXPECT_EQ(Balance(ResourceType::LifeToken), BigInt(0)) << "lives belong to the life manager";
    EXPECT_EQ(Balance(ResourceType::DamagePlus10Token), BigInt(2));
    EXPECT_EQ(Balance(ResourceType::DamagePlus5Token), BigInt(0)) << "a timed buff, not a balance";
    // The amount of this type is in minutes: 15 becomes 900 seconds, with a second of tolerance.
    EXPECT_NEAR(BuffManager::Instance().DamageSeconds(), 15 * 60, 1);
    // The events come in the order of the text, and the lives and the timed buff raise theirs
    // although no balance moves.
    ASSERT_EQ(earned.size(), 4u);
    EXPECT_EQ(earned[0].value, BigInt(100));
    EXPECT_FALSE(earned[0].addValue);
    EXPECT_EQ(earned[0].placementDetail, "daily");
    EXPECT_EQ(earned[1].resourceType, ResourceType::LifeToken);
    // The wallet is saved: a new start reads the coins back.
    world.Save().Init();
    EXPECT_EQ(Balance(ResourceType::CoinToken), BigInt(100));
}

TEST_F(Rewards, PendingRewardsAreGrantedAtStartWithoutEventsAndNegativesRaiseNothing) {
    RewardHandler::AddRewardUnclaim(ResourceType::CoinToken, 50);
    RewardHandler::AddRewardUnclaim(ResourceType::DiamondToken, 2);
    RewardHandler::GrantReward("tutorial", "free_to_play", ResourceType::DiamondToken, -5, true);
    EXPECT_EQ(Pending(ResourceType::DiamondToken), 2) << "a negative reward does not raise what is pending";
    // 50 plus the maximum would overflow an int32, so the sum stops at 2147483647.
    RewardHandler::AddRewardUnclaim(ResourceType::CoinToken, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Pending(ResourceType::CoinToken), std::numeric_limits<int32_t>::max()) << "held at the top";
    // Takes the record from the maximum back to 50. Unlike the negative grant above, a negative
    // amount given straight to the pending record does lower it.
    RewardHandler::AddRewardUnclaim(ResourceType::CoinToken, -std::numeric_limits<int32_t>::max() + 50);
    // Drops what the calls above may have raised, so the list shows the events of the start alone.
    earned.clear();
    RewardHandler::ClaimRewardStartGame();
    EXPECT_EQ(Balance(ResourceType::CoinToken), BigInt(50));
    // Also shows that the grant of -5 left no debt in the wallet: -5 + 2 would be -3.
    EXPECT_EQ(Balance(ResourceType::DiamondToken), BigInt(2));
    // The record is emptied by the claim; otherwise the next start would pay the same rewards
    // again.
    EXPECT_EQ(Pending(ResourceType::CoinToken), 0);
    EXPECT_EQ(Pending(ResourceType::DiamondToken), 0);
    EXPECT_TRUE(earned.empty());
}

TEST_F(Rewards, PaysOnlyWhatTheBalanceCoversAndRefusesNegativePrices) {
    world.Wallet().Add(ResourceType::CoinToken, BigInt(100));
    EXPECT_FALSE(PurchaseHandler::IsValid(ResourceType::CoinToken, BigInt(101)));
    EXPECT_FALSE(PurchaseHandler::Purchase(ResourceType::CoinToken, BigInt(101), true, "upgrade"));
    // Taking a negative price from the balance would add to it: 100 - (-5) is 105. The check and
    // the purchase each refuse it, and a refusal raises no event.
    EXPECT_FALSE(PurchaseHandler::IsValid(ResourceType::CoinToken, BigInt(-5)));
    EXPECT_FALSE(PurchaseHandler::Purchase(ResourceType::CoinToken, BigInt(-5), true, "upgrade"));
    EXPECT_EQ(Balance(ResourceType::CoinToken), BigInt(100));
    EXPECT_TRUE(spent.empty());

    EXPECT_TRUE(PurchaseHandler::Purchase(ResourceType::CoinToken, BigInt(100), true, "upgrade"));
    EXPECT_EQ(Balance(ResourceType::CoinToken), BigInt(0));
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0].value, BigInt(100));
    EXPECT_EQ(spent[0].placementDetail, "upgrade");
    EXPECT_EQ(spent[0].reason, "upgrade");
    // A price of 0 is covered even by a balance of 0, and the purchase raises its event like a
    // paid one.
    EXPECT_TRUE(PurchaseHandler::Purchase(ResourceType::CoinToken, BigInt(0), false, ""));
    EXPECT_EQ(spent[1].spendOnItem, "");
    EXPECT_EQ(spent[1].placementDetail, "unknown");
    EXPECT_EQ(spent[1].reason, "unknown");
}

// Lives belong to the life manager: holding them is asked of it, a "purchase" with them spends nothing, and
// minutes of infinite life extend its window.
TEST_F(Rewards, LivesAreAskedOfTheLifeManager) {
    LifeManager& lives = LifeManager::Instance();
    lives.Init(5, 1800, true);
    lives.SetCurrentLife(2);
    EXPECT_TRUE(PurchaseHandler::IsValid(ResourceType::LifeToken, 2));
    EXPECT_FALSE(PurchaseHandler::IsValid(ResourceType::LifeToken, 3));
    // With lives the purchase answers true but changes no life and raises no event, whereas the
    // free coin purchase in the test before does raise one.
    EXPECT_TRUE(PurchaseHandler::Purchase(ResourceType::LifeToken, BigInt(0), true, "replay"));
    EXPECT_EQ(lives.CurrentLife(), 2);
    EXPECT_TRUE(spent.empty());

    RewardHandler::GrantReward("daily", "free_to_play", ResourceType::LifeTokenInf, 30, false);
    // 30 minutes are held as 30 * 60 = 1800 seconds.
    EXPECT_EQ(lives.LifeInf(), 1800);
}

}  // namespace
}  // namespace lf::test
