// The daily gift: the strict parse of its packs, the shipped configuration, the day check over missed days and
// a daylight-saving night, and the rewarded-video ticket.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/save/SaveClock.h"
#include "game/run/MatchWorld.h"
#include "meta/daily/DailyGiftRewards.h"
#include "meta/daily/DailyGiftRuntime.h"
#include "meta/daily/DailyRewardConfig.h"
#include "meta/daily/DailyRewardManager.h"
#include "services/ads/AdManager.h"
#include "shell/startup/App.h"

namespace lf {
namespace {

// Checks the daily gift from the pack strings up to the paid rewards, on the records of a match
// world. A test moves the clock to a date, starts the shared manager on this fixture's record and
// claims as the screen does, so it reads as a run of dates with the number of rewards paid. Times
// are given in UTC while the gift's day turns at local midnight, so the fixture pins the time zone
// before a test runs and puts the old one back after it.
class DailyGift : public test::MatchWorld {
protected:
    DailyGift() {
        // Copied before setenv, which may invalidate the pointer that getenv returned.
        if (const char* tz = std::getenv("TZ")) _savedZone = tz;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);  // central Europe, summer time from the last Sunday of March
        tzset();
        RegisterAllTemplates();
    }
    ~DailyGift() override {
        if (_savedZone)
            setenv("TZ", _savedZone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    void At(const char* utc) {
        // MoveClock is given a distance in seconds, measured from the clock as already moved, so
        // At can be called again and again with plain dates. From 10:00 on 2 March to 10:00 on 3
        // March it passes 86400.
        world->host.MoveClock(
            (DateTime::ParseIso(utc) - SaveClock::UtcNow().WithKind(DateTimeKind::Unspecified)).TotalSeconds());
    }
    DailyRewardData& Record() { return *Records().dailyRewardData; }
    DailyRewardManager& Start() {
        DailyRewardManager& manager = DailyRewardManager::Instance();
        // The record and the lambda both belong to this fixture, so a test calls Start before it
        // uses the shared manager. The lambda reads the switch at the time of asking.
        manager.Init(&Record(), [this] { return enabled; });
        return manager;
    }
    // The claim as the gift screen makes it: today's pack, then every open milestone, each paid once.
    int Claim(DailyRewardManager& gift) {
        int paid = 0;
        gift.CanClaim();  // the screen asks first, which counts a new day
        if (!gift.Claimed()) {
            gift.ClaimReward();
            ++paid;
        }
        for (int32_t i = 0; i < 4; ++i)
            if (Record().CanClaimMilestone(i)) {
                gift.OnClaimCheckin(i);
                ++paid;
            }
        return paid;
    }

    bool enabled = true;

private:
    // Holds no value when TZ was not set, which is not the same as set but blank: the destructor
    // then removes the variable.
    std::optional<std::string> _savedZone;
};

TEST_F(DailyGift, PacksParseStrictlyAndOnlyTheAllowedTypes) {
    // One bad line costs the whole pack: "CoinToken,100;;DiamondToken,5" gives 0 lines, not 1 or
    // 2. Empty pieces pass at the end of the text but not between two lines.
    const std::pair<const char*, size_t> cases[] = {
        {"CoinToken,100", 1},
        {"CoinToken,100;DiamondToken,5;", 2},
        {"AdFreeToken,1;;", 1},
        {"", 0},
        {"CoinToken,100;;DiamondToken,5", 0},
        {"CoinToken,100,x", 0},
        {"CoinToken,0", 0},
        {"CoinToken,-5", 0},
        {"CoinToken,1.5", 0},
        {"Sword,1", 0},
        {"LifeToken,1", 0},
        {"LifeTokenInf,30", 0},
        {"RemoveAdsToken,1", 0},
        {"DamagePlus10Token,5", 0},
        {"EndlessCoinToken,5", 0},
        {"DamagePlus5Token,15", 1},
        {"Revenue15Token,30;CoinToken,1", 2},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(DailyGiftRewards::Parse(text).size(), lines) << text;
}

TEST_F(DailyGift, AMalformedPackIsReportedAsMalformedBeforeAnyTypeIsJudged) {
    std::vector<std::string> lines;
    Log::SetEnabled(true);
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) lines.emplace_back(line);
    });
    // This pack has both faults, a type that is not allowed and then a zero amount. The report
    // names the form, so the whole text is checked for form before a type is judged.
    DailyGiftRewards::Parse("LifeToken,1;CoinToken,0");
    DailyGiftRewards::Parse("CoinToken,5;LifeToken,1;");
    // The sink refers to the local list, so it is taken out before the ASSERT below can leave the
    // test.
    Log::SetSink({});
    Log::SetEnabled(false);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Invalid daily reward. Expected ItemTableID,positiveAmount;... : LifeToken,1;CoinToken,0"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("Unsupported daily reward type: LifeToken"), std::string::npos) << lines[1];
}

TEST_F(DailyGift, TheShippedPacksAllParseAndABlankPackBlocksItsMilestone) {
    // Days count from 1 to 7 and milestones from 0 to 3; a number outside gives an empty pack.
    for (int32_t day = 1; day <= 7; ++day) EXPECT_FALSE(DailyGiftRewards::Day(day).empty()) << day;
    EXPECT_TRUE(DailyGiftRewards::Day(0).empty());
    EXPECT_TRUE(DailyGiftRewards::Day(8).empty());
    for (int32_t milestone = 0; milestone < 4; ++milestone)
        EXPECT_GE(DailyGiftRewards::Bonus(milestone).size(), 2u) << milestone;
    EXPECT_TRUE(DailyGiftRewards::Bonus(4).empty());

    // Works on a copy, so the shipped configuration stays as it is. One spoiled entry empties the
    // answer for its whole milestone, while milestone 0 of the same copy still pays.
    DailyRewardConfig config = *DailyGiftRewards::Config();
    config.dailyRewardCheckins[1].rewards[1].rewards = " ";
    EXPECT_TRUE(DailyGiftRewards::Bonus(&config, 1).empty());
    config.dailyRewardCheckins[2].rewards[0].rewards = "CoinToken,0";
    EXPECT_TRUE(DailyGiftRewards::Bonus(&config, 2).empty());
    EXPECT_FALSE(DailyGiftRewards::Bonus(&config, 0).empty());
}

TEST_F(DailyGift, OffItAnswersNothingAndCountsNoDay) {
    enabled = false;
    DailyRewardManager& gift = Start();
    gift.StartEvent();
    EXPECT_FALSE(gift.CanClaim());
    EXPECT_EQ(gift.GetTimeRemain(), 0);
    EXPECT_EQ(Record().CurrentDay().Ticks(), 0);
}

TEST_F(DailyGift, MissedDaysRestartTheCycleButKeepTheCheckInsAndEachRewardIsPaidOnce) {
    At("2026-03-02T10:00:00");
    DailyRewardManager& gift = Start();
    gift.StartEvent();
    EXPECT_EQ(Claim(gift), 1);
    EXPECT_EQ(Claim(gift), 0) << "the same day pays nothing more";
    EXPECT_FALSE(gift.CanClaim());

    At("2026-03-03T10:00:00");
    EXPECT_TRUE(gift.CanClaim());
    EXPECT_EQ(Record().RewardDay(), 2);
    EXPECT_EQ(Claim(gift), 1);
    At("2026-03-06T10:00:00");  // two days missed
    EXPECT_TRUE(gift.CanClaim());
    EXPECT_EQ(Record().RewardDay(), 1) << "the cycle starts again";
    EXPECT_EQ(gift.GetCurrentIndex(), 3) << "the check-ins go on";

    // Day by day to the eighth check-in: the first milestone is paid together with that day's pack, once.
    int paid = Claim(gift);
    // These five days are check-ins 4 to 8. With the pack of 6 March that makes 6 packs, and the
    // one milestone brings the sum to 7.
    for (const char* day : {"2026-03-07", "2026-03-08", "2026-03-09", "2026-03-10", "2026-03-11"}) {
        At((std::string(day) + "T10:00:00").c_str());
        paid += Claim(gift);
    }
    EXPECT_EQ(gift.GetCurrentIndex(), 8);
    EXPECT_EQ(paid, 7);
    EXPECT_EQ(Record().GetClaimCheckin(0), 1);
    EXPECT_EQ(Claim(gift), 0);
}

TEST_F(DailyGift, ADaylightSavingNightIsOneDayOfTwentyThreeHours) {
    At("2026-03-28T10:00:00");  // Saturday 11:00; the clocks go forward at 02:00 on Sunday
    DailyRewardManager& gift = Start();
    gift.StartEvent();
    Claim(gift);
    int days = 0;
    auto token = gift.OnDayChange.Connect([&] { ++days; });
    // Winter time is an hour ahead of UTC, so this is 23:59:59 on Saturday, a second before the
    // day turns.
    At("2026-03-28T22:59:59");
    EXPECT_EQ(gift.GetTimeRemain(), 1);
    EXPECT_FALSE(gift.CanClaim());
    // Local midnight. The next one falls in summer time, at 22:00 UTC, 23 hours on; a fixed 86400
    // seconds would be an hour too long.
    At("2026-03-28T23:00:00");
    EXPECT_EQ(gift.GetTimeRemain(), 23 * 3600) << "to the next midnight, past the missing hour";
    EXPECT_TRUE(gift.CanClaim());
    EXPECT_EQ(Claim(gift), 1);
    At("2026-03-29T01:30:00");  // 03:30 summer time, still Sunday
    EXPECT_FALSE(gift.CanClaim());
    EXPECT_EQ(days, 1);
    EXPECT_EQ(Record().CurrentIndex(), 2);
    // The handler refers to a local counter and the manager outlives the test, so it has to be
    // disconnected here.
    gift.OnDayChange.Disconnect(token);
}

TEST_F(DailyGift, ATicketStandsInForARewardedVideo) {
    std::vector<ResourceSpendEvent> spent;
    struct Listener {
        std::vector<ResourceSpendEvent>* spent;
        void OnSpend(ResourceSpendEvent& event) { spent->push_back(event); }
    } listener{&spent};
    EventManager::SubscribeTo<ResourceSpendEvent>(&listener, &Listener::OnSpend);
    DailyRewardManager& gift = Start();
    DailyGiftRuntime::Instance().Init(&Record());
    (void)gift;
    // The first parentheses fetch the hook from the ad manager and the second call it.
    EXPECT_FALSE(AdManager::HasRewardedTicket()());
    EXPECT_FALSE(AdManager::ConsumeRewardedTicket()());
    Records().resourceData->Add(ResourceType::AdFreeToken, BigInt(1));
    EXPECT_TRUE(AdManager::HasRewardedTicket()());
    EXPECT_TRUE(AdManager::ConsumeRewardedTicket()());
    EXPECT_EQ(Records().resourceData->Get(ResourceType::AdFreeToken), BigInt(0));
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0].reason, "skip_rewarded_ad");
    EXPECT_EQ(spent[0].spendOnItem, "rewarded_ad_ticket");
    EXPECT_FALSE(AdManager::ConsumeRewardedTicket()());
    EventManager::UnsubscribeFrom<ResourceSpendEvent>(&listener, &Listener::OnSpend);
}

}  // namespace
}  // namespace lf
