// The reward pop-ups: the claim pop-up's cells, chest and once-only bonus, the paged daily claim with its
// merging, the overlay's flights and the home claim's row of items.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/ScreenWorld.h"
#include "meta/rewards/RewardHandler.h"
#include "screens/PanelKeys.h"
#include "screens/rewards/ClaimDailyRewardPanel.h"
#include "screens/rewards/ClaimHomeHandler.h"
#include "screens/rewards/MoveSinusoidalPath.h"
#include "screens/rewards/ResourceCollectorPanel.h"
#include "screens/rewards/RewardBuffView.h"
#include "screens/rewards/RewardPanel.h"
#include "screens/rewards/RewardText.h"
#include "screens/rewards/RewardedTicketView.h"
#include "services/ads/AdManager.h"

namespace lf::test {
namespace {

// Checks the reward pop-ups from the claim to the flight of the icons. Claiming closes or pages a
// pop-up and opens the collector overlay, which flies the icons and then closes itself, so many
// tests read both the panel stack and the wallet. The fixture decides how a rewarded video ends,
// so a test sets that answer before it taps WatchAd. Amount formatting, pack merging and path
// building are called directly, with fixed numbers. Reward texts must parse, since the result is
// dereferenced directly.
std::vector<RewardEntity> Rewards(const char* text) { return *RewardHandler::GetRewards(text); }

class RewardPopUps : public ::testing::Test {
protected:
    // The answer is held in a static place, not in the fixture, so it has to be cleared before the
    // next test.
    ~RewardPopUps() override { AdManager::ConsumeRewardedTicket() = nullptr; }

    // How the next rewarded video ends.
    void Video(std::function<bool()> answer) { AdManager::ConsumeRewardedTicket() = std::move(answer); }
    // Icons that have landed are inactive but remain children of the content, so they still count
    // here.
    int Icons(ResourceCollectorPanel& overlay) { return static_cast<int>(overlay.content->Owner().ChildCount()); }
    // The result may be null when no overlay is open, so tests check it before use.
    ResourceCollectorPanel* Overlay() { return world.manager->GetPanel<ResourceCollectorPanel>(); }

    ScreenWorld world;
};

TEST_F(RewardPopUps, ClaimShowsTheCellsThatFitAndFliesThemOnClose) {
    Ref<RewardPanel> panel = world.Create<RewardPanel>(PanelKeys::ClaimReward);
    // Five rewards for four cells, and an event key that has no chest.
    panel->SetUp(Rewards("CoinToken,5000;DiamondToken,3;LifeTokenInf,120;Revenue15Token,15;DiamondToken,1"), false,
                 "no_such_event");
    world.Seconds(0.1);
    // The fifth reward is left out, not merged: the last single gem does not join the 3 gems
    // before it.
    EXPECT_EQ(panel->ShownCount(), 4u);
    EXPECT_FALSE(world.Reachable("WatchAd"));
    world.Seconds(0.5);
    ASSERT_TRUE(world.Tap("Claim"));
    world.Frames(3);
    // The pop-up passes if it is already gone, is closing, or is inactive. The reference is tested
    // first because the panel may have been destroyed.
    EXPECT_FALSE(panel && !panel->IsClosing() && panel->Owner().ActiveSelf()) << "the pop-up closes at once";
    ResourceCollectorPanel* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Rewards().size(), 4u) << "what was shown flies";
    world.Seconds(0.4);
    EXPECT_EQ(Icons(*overlay), 10 + 3 + 1 + 1) << "ten coins, a gem per gem, one icon for each other reward";
    world.Seconds(3);
    EXPECT_EQ(world.manager->Stack().size(), 0u) << "the overlay closes after the flights";
    EXPECT_EQ(world.Wallet().Get(ResourceType::CoinToken), BigInt(0)) << "the pop-ups grant nothing themselves";
}

TEST_F(RewardPopUps, TheBonusIsGrantedOnceAndAFailedVideoGivesTheButtonsBack) {
    Ref<RewardPanel> panel = world.Create<RewardPanel>(PanelKeys::ClaimReward);
    panel->SetUp(Rewards("CoinToken,100;DiamondToken,2"), true);
    world.Seconds(0.5);
    Video([]() -> bool { throw std::runtime_error("the network went away"); });
    ASSERT_TRUE(world.Tap("WatchAd"));
    world.Seconds(1.1);  // a button rests for a second after a click
    EXPECT_TRUE(world.Reachable("WatchAd")) << "the failure counts as no";
    EXPECT_EQ(world.Wallet().Get(ResourceType::CoinToken), BigInt(0));

    Video([] { return false; });
    world.Tap("WatchAd");
    world.Seconds(1.1);
    EXPECT_EQ(world.Wallet().Get(ResourceType::CoinToken), BigInt(0)) << "an unwatched video leaves it open";
    ASSERT_TRUE(world.Reachable("Claim"));

    Video([] { return true; });
    // The handlers are called directly, which gets round the rest a button takes after a tap and
    // puts three calls into one frame. The first call has to shut out the other two.
    panel->OnBonusButtonClicked();
    panel->OnBonusButtonClicked();  // a second tap in the same frame
    panel->OnCloseButtonClicked();
    world.Frames(3);
    // The wallet gains the bonus once, 100 coins and 2 gems. A second grant would show as 200 and
    // 4. The overlay shows 4 gems because it adds the base amount, which the pop-up itself does
    // not grant.
    EXPECT_EQ(world.Wallet().Get(ResourceType::CoinToken), BigInt(100));
    EXPECT_EQ(world.Wallet().Get(ResourceType::DiamondToken), BigInt(2));
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->Rewards()[1].value, 4) << "the overlay flies the doubled amounts";
}

TEST_F(RewardPopUps, DailyPacksMergeByTypeAndShowTheirMergedAmounts) {
    struct Case {
        std::vector<const char*> packs;
        std::vector<std::string> shown;  // the display pack's amount of each entry, "" for none
    };
    // Coins of 100 and 50 give x150, while the unmerged gems keep the text they came with. Timed
    // rewards add up in minutes: 30 and 30 make 1h, but 30 and 45 stay 75m because that is no
    // whole hour. A sum beyond 2147483647 stops at that value instead of wrapping. The gem from a
    // pack of two rewards has no amount text of its own.
    const Case cases[] = {
        {{"CoinToken,100", "DiamondToken,5", "CoinToken,50"}, {"x150", "shown"}},
        {{"DamagePlus5Token,30", "DamagePlus5Token,30"}, {"1h"}},
        {{"DamagePlus5Token,30", "DamagePlus5Token,45"}, {"75m"}},
        {{"CoinToken,1;DiamondToken,1", "CoinToken,2"}, {"x3", ""}},
        {{"CoinToken,2147483647", "CoinToken,5"}, {"x2147483647"}},
    };
    for (const Case& c : cases) {
        std::vector<DailyRewardPack> packs;
        // The pack's own text is the word "shown", so a result that still reads so was not rebuilt
        // by a merge.
        for (const char* text : c.packs) packs.push_back({nullptr, "shown", text, TypeReward::Normal});
        std::string error;
        const auto merged = MergeRewardPacks(packs, error);
        ASSERT_TRUE(merged) << c.packs[0] << " " << error;
        ASSERT_EQ(merged->rewards.size(), c.shown.size()) << c.packs[0];
        for (size_t i = 0; i < c.shown.size(); ++i) {
            // The display packs run parallel to the rewards by index, and an entry may be null,
            // which counts here as an empty text.
            const auto& pack = merged->displayPacks[i];
            EXPECT_EQ(pack ? pack->amountShow : std::string(), c.shown[i]) << c.packs[0];
        }
    }
    std::string error;
    EXPECT_FALSE(MergeRewardPacks({}, error));
    EXPECT_EQ(error, "ClaimDailyRewardPanel: provide reward packs and enough RewardItem slots.");
    EXPECT_FALSE(MergeRewardPacks({{nullptr, "", "  ", TypeReward::Normal}}, error));
    EXPECT_EQ(error, "ClaimDailyRewardPanel: invalid reward pack or RewardItem slot.");
    // The same string still holds the previous message, so finding it empty shows that the call
    // clears it. An unknown reward fails without a message, unlike an empty list or a blank text.
    EXPECT_FALSE(MergeRewardPacks({{nullptr, "", "Sword,1", TypeReward::Normal}}, error));
    EXPECT_EQ(error, "") << "a pack without a known reward stops quietly";
}

TEST_F(RewardPopUps, DailyClaimPagesByFourAndClaimsAPageOnce) {
    Ref<ClaimDailyRewardPanel> panel = world.Create<ClaimDailyRewardPanel>(PanelKeys::ClaimDailyReward);
    std::vector<DailyRewardPack> packs;
    for (const char* text :
         {"CoinToken,1", "DiamondToken,1", "LifeToken,1", "LifeTokenInf,30", "AdFreeToken,1", "Revenue15Token,15"})
        packs.push_back({nullptr, "", text, TypeReward::Normal});
    panel->SetUp(packs);
    // Six rewards make a page of four and a page of two, so the second page starts at index 4.
    EXPECT_EQ(panel->PageCount(), 4u);
    // Two ways of claiming the same page come one after the other. The stack of two is the pop-up
    // plus a single overlay; a second claim would have added another.
    panel->Close();
    panel->OnCloseButtonClicked();
    world.Frames(3);
    EXPECT_EQ(world.manager->Stack().size(), 2u) << "one overlay for the page";
    // The flights have to finish before the pop-up turns to the next page and becomes ready again.
    world.Seconds(3);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->PageStart(), 4u);
    EXPECT_EQ(panel->PageCount(), 2u);
    EXPECT_TRUE(panel->Ready());
    world.Tap("Claim");
    world.Seconds(3);
    EXPECT_EQ(world.manager->Stack().size(), 0u) << "after the last page the pop-up closes";
}

TEST_F(RewardPopUps, ALayoutThatCannotHoldThePageClosesThePopUp) {
    Ref<ClaimDailyRewardPanel> panel = world.Create<ClaimDailyRewardPanel>(PanelKeys::ClaimDailyReward);
    // One cell is taken out of the two-reward layout. The single pack below holds two rewards, so
    // the page has more rewards than cells.
    panel->rewardItems2.pop_back();
    panel->SetUp({{nullptr, "", "CoinToken,1;DiamondToken,1", TypeReward::Normal}});
    world.Seconds(0.5);
    EXPECT_EQ(world.manager->Stack().size(), 0u);
    EXPECT_EQ(world.errors,
              std::vector<std::string>{"ClaimDailyRewardPanel: assign the RewardItem list for 2 rewards."});
    // The error was expected and has been checked, so it is taken out of the world's list before
    // the test ends.
    world.errors.clear();
}

TEST_F(RewardPopUps, CoinIconsPopFiftyMillisecondsApartAndBuzzOnArrival) {
    Ref<ResourceCollectorPanel> overlay = world.Create<ResourceCollectorPanel>(PanelKeys::ResourceCollect);
    overlay->Show();
    // Ten icons carry an amount of 77, so the number of icons is set apart from the amount.
    Task<> flight = overlay->CollectCoin(BigInt(77), 10, {}, {});
    // With ten icons 50 ms apart the last one waits 9 x 50 = 450 ms. Together with the fade of 0.3
    // s and a margin of 0.02 s that gives 0.77 s.
    world.Seconds(0.3 + 0.45 + 0.02);  // the fade, then the last icon's delay
    // The last icon to pop is the first child, so the icons stand in the list in reverse order.
    SceneObject& last = overlay->content->Owner().ChildAt(0);
    EXPECT_GT(last.Tf().LocalScale().x, 0.0f) << "the last icon starts its pop 450 ms after the first";
    world.Seconds(3);
    EXPECT_TRUE(flight.IsDone());
    for (size_t i = 0; i < overlay->content->Owner().ChildCount(); ++i)
        EXPECT_FALSE(overlay->content->Owner().ChildAt(i).ActiveSelf()) << "every icon arrived";
    // The task must be finished on return, since no time passes before it is checked.
    Task<> none = overlay->ClaimReward(ResourceType::None, 3, 0, {}, {});
    EXPECT_TRUE(none.IsDone()) << "a type without an icon flies nothing";
}

TEST(RewardViews, TimedAmountsReadAsMinutesOrHours) {
    // Timed rewards hold minutes: 120 is a whole two hours, while 15 stays in minutes. The same
    // 120 in coins is a plain count.
    EXPECT_EQ(FormatRewardAmount(ResourceType::DamagePlus5Token, 15), "15m");
    EXPECT_EQ(FormatRewardAmount(ResourceType::LifeTokenInf, 120), "2h");
    EXPECT_EQ(FormatRewardAmount(ResourceType::CoinToken, 120), "x120");
    // The countdown takes seconds: 899 is 14 x 60 + 59. Minutes do not roll over into hours, so
    // long times grow to 6000:05, and a negative rest reads as zero.
    EXPECT_EQ(RewardBuffView::FormatCountdown(899), "14:59");
    EXPECT_EQ(RewardBuffView::FormatCountdown(6000 * 60 + 5), "6000:05");
    EXPECT_EQ(RewardBuffView::FormatCountdown(-3), "00:00");
}

TEST_F(RewardPopUps, AHeldTicketStandsInForTheVideoMarkAndSpendingItBringsTheMarkBack) {
    SceneObject& mark = SceneObject::CreateWith<RectTransform>("VideoMark");
    // The mark stays inactive until its parts are assigned and the ticket is in the wallet, so its
    // first refresh already finds both.
    mark.SetActive(false);
    auto& view = mark.Add<RewardedTicketView>();
    const auto part = [&mark](const char* name) { return Ref<SceneObject>(SceneObject::Create(name, &mark.Tf())); };
    view.adsIcon = part("Ad");
    view.ticketIcon = part("Ticket");
    view.ticketCountImage = part("CountBack");
    view.ticketCountText = Ref<Text>(SceneObject::CreateWith<RectTransform>("Count", &mark.Tf()).Add<Text>());
    world.Wallet().Add(ResourceType::AdFreeToken, BigInt(1));
    mark.SetActive(true);
    EXPECT_TRUE(view.ticketIcon->ActiveSelf());
    EXPECT_FALSE(view.adsIcon->ActiveSelf());
    EXPECT_EQ(view.ticketCountText->GetText(), "1/1");
    // A negative amount spends the ticket. The checks follow without a frame, so the view must
    // react to the wallet's change itself.
    world.Wallet().Add(ResourceType::AdFreeToken, BigInt(-1));
    EXPECT_TRUE(view.adsIcon->ActiveSelf()) << "at once, not at the next refresh";
    EXPECT_FALSE(view.ticketIcon->ActiveSelf());
    EXPECT_FALSE(view.ticketCountText->Owner().ActiveSelf());
}

TEST_F(RewardPopUps, AHomeClaimFliesNoMoreItemsThanItsAmountTwoHundredMillisecondsApart) {
    // The home object stands between the canvas and the row because a landing scales the row's
    // parent, and that scale is read below.
    SceneObject& home = SceneObject::CreateWith<RectTransform>("Home", &world.canvas->Owner().Tf());
    SceneObject& row = SceneObject::CreateWith<RectTransform>("Claim", &home.Tf());
    auto& claim = row.Add<ClaimHomeHandler>();
    SceneObject& label = SceneObject::CreateWith<RectTransform>("Amount", &row.Tf());
    claim.amountClaim = Ref<Text>(label.Add<Text>());
    claim.canvasGroup = Ref<CanvasGroup>(label.Add<CanvasGroup>());
    auto& target = SceneObject::CreateWith<RectTransform>("Target", &world.canvas->Owner().Tf()).Tf();
    target.SetPosition({300, 700, 0});
    claim.target = Ref<RectTransform>(static_cast<RectTransform&>(target));
    std::vector<SceneObject*> items;
    for (int i = 0; i < 5; ++i) {
        SceneObject& item = SceneObject::CreateWith<RectTransform>("Item", &row.Tf());
        claim.itemClaimInHomes.emplace_back(item.Add<ClaimHomeObject>());
        items.push_back(&item);
    }
    // The row was active while its parts were added. Switching it off and on runs its activation
    // again, now with text, target and items in place.
    row.SetActive(false);
    row.SetActive(true);
    // Three is fewer than the five items, so the last two must stay hidden throughout.
    claim.SetAmount(3);
    EXPECT_EQ(claim.amountClaim->GetText(), "+3");
    Task<> flight = claim.PlayAnim(true, true);
    // Item i pops in for 0.4 s, waits i x 200 ms and lands 0.5 s later.
    world.Seconds(0.85);
    EXPECT_TRUE(items[0]->ActiveSelf());
    // This makes 0.95 s. Item 0 was due at 0.9 s and has landed, while item 2 waits 0.4 s more and
    // is due at 1.3 s.
    world.Seconds(0.1);
    EXPECT_FALSE(items[0]->ActiveSelf()) << "the first landed after 0.9 s";
    EXPECT_TRUE(items[2]->ActiveSelf());
    EXPECT_FALSE(items[3]->ActiveSelf()) << "items beyond the amount never fly";
    EXPECT_LT(home.Tf().LocalScale().x, 1.0f) << "the landing pulses the handler's parent";
    // The total of 1.45 s is past the last landing at 1.3 s and leaves time for the pulse to
    // return to full scale.
    world.Seconds(0.5);
    EXPECT_TRUE(flight.IsDone());
    for (SceneObject* item : items) EXPECT_FALSE(item->ActiveSelf());
    EXPECT_FLOAT_EQ(home.Tf().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(claim.canvasGroup->alpha, 0.0f);
}

TEST(RewardViews, TheWavePathIsOneArchEndingOnTheTarget) {
    // Twenty points make 19 steps, so over a distance of 19 each step moves x by 1 and point 10
    // lies at x = 10.
    const auto path = MoveSinusoidalPath::CreateSinusoidalPath({0, 0, 0}, {19, 0, 5}, 1, 2, 20);
    ASSERT_EQ(path.size(), 20u);
    EXPECT_FLOAT_EQ(path.front().y, 0);
    EXPECT_NEAR(path.back().y, 0, 1e-5);
    // With an even number of points none falls on the very top. Points 9 and 10 lie evenly on both
    // sides of it, each at 2 x sin(9/19 of pi), about 1.993.
    EXPECT_NEAR(path[9].y, 2 * 0.99658f, 1e-4);
    EXPECT_NEAR(path[10].y, path[9].y, 1e-4);
    EXPECT_FLOAT_EQ(path[10].x, 10);
    EXPECT_FLOAT_EQ(path[10].z, 0);
    EXPECT_EQ(MoveSinusoidalPath::PointAt(path, 1), path.back());
    // Half the time covers a quarter of the path: 0.25 x 19 steps is 4.75, which is three quarters
    // of the way from point 4 to point 5.
    EXPECT_EQ(MoveSinusoidalPath::PointAt(path, 0.5f), path[4] + (path[5] - path[4]) * 0.75f) << "it starts slowly";
}

}  // namespace
}  // namespace lf::test
