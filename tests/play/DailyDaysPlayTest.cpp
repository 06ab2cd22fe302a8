// A month of daily gifts by taps alone, on the driver's clock: thirty-one local days in central Europe, one of
// them missed and one of them the night the clocks go forward, with the game killed and started again on the way.
// Every day pays its pack and every milestone its packs exactly once, as the wallet and the save tell; so does a
// daily quest on the way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>

#include "engine/data/DateTime.h"
#include "engine/data/Json.h"
#include "play/PlayWorld.h"

namespace lf {
namespace {

constexpr int64_t kHour = 3600;

class DailyDays : public test::PlayWorld {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) _savedZone = tz;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);  // summer time from 02:00 on the last Sunday of March
        tzset();
        GameFolderTest::SetUp();
        SeeStartLesson();
        remote = folder + "-remote.json";
        // Both are on as the game ships; here they open from the first level on, as remote values may have it.
        std::ofstream(remote) << R"({"dailyreward_unlocklevel": "1", "dailyquest_unlocklevel": "1"})";
        StartAt(Utc(2026, 3, 10, 0, 30));
    }
    void TearDown() override {
        PlayWorld::TearDown();
        std::remove(remote.c_str());
        if (_savedZone)
            setenv("TZ", _savedZone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    // A local time of the zone above as seconds since 1970, worked out here rather than by the game.
    static int64_t Utc(int year, int month, int day, int hour, int minute) {
        const int64_t wall = DateTime(year, month, day, hour, minute, 0, 0, DateTimeKind::Utc).ToUnixSeconds();
        const bool summer = month > 3 || (month == 3 && (day > 29 || (day == 29 && hour >= 3)));
        return wall - (summer ? 2 : 1) * kHour;
    }
    void StartAt(int64_t utc) {
        GameOptions options = Options();
        options.remoteConfigFile = remote;
        options.nowUtcMs = utc * 1000;
        now = utc;
        StartGame(options);
        Pass(kEnterGame);
    }
    // Game time and the wall clock pass together.
    void Pass(double seconds) {
        Step(seconds);
        now += static_cast<int64_t>(seconds);
    }
    void ClockTo(int64_t utc) {
        ASSERT_EQ(Do("clock " + std::to_string(utc - now)), R"({"ok":true})");
        now = utc;
        Pass(1.5);  // the gift counts its day every second
    }
    std::string Texts() { return Do("texts"); }
    std::string Panels() { return State().At("panels").Dump(); }
    int64_t Amount(const char* field) { return std::stoll(State().At(field).AsString()); }

    // Opens the gift, claims what waits and takes every page of the claim pop-up; whether anything was paid.
    bool ClaimTheGift() {
        // Before a run the gift may have opened by itself.
        if (Panels().find("prefab-ui-dailyreward") == std::string::npos) {
            Tap("DailyGift");
            Pass(0.8);
        }
        if (!Reachable("Claim")) {
            Tap("Close");
            Pass(0.8);
            return false;
        }
        Tap("Claim");
        Pass(0.8);
        // Each page flies its rewards to the counters before the next one can be taken.
        for (int wait = 0; wait < 40 && Panels().find("claim-daily-reward") != std::string::npos; ++wait) {
            if (Reachable("Claim")) Tap("Claim");
            Pass(0.5);
        }
        Tap("Close");
        Pass(0.8);
        return true;
    }

    std::string remote;
    int64_t now = 0;

private:
    std::optional<std::string> _savedZone;
};

TEST_F(DailyDays, AMonthOfGiftsPaysEachDayAndEachMilestoneOnce) {
    // The gift opens by itself the first time the main panel is set up.
    ASSERT_NE(Panels().find("prefab-ui-dailyreward"), std::string::npos) << Panels();
    const int64_t coins = Amount("coins"), gems = Amount("gems");
    int claims = 0;
    int64_t spent = 0;
    for (int day = 0; day < 31; ++day) {
        const int date = 10 + day;  // March 10 to April 9
        const int month = date > 31 ? 4 : 3, dom = date > 31 ? date - 31 : date;
        if (day == 4) continue;  // March 14 is missed
        ClockTo(Utc(2026, month, dom, 0, 30));
        ASSERT_TRUE(ClaimTheGift()) << "day " << day << " " << Texts();
        ++claims;
        EXPECT_FALSE(ClaimTheGift()) << "day " << day << " pays once";

        if (day == 1) {
            // The second quest day asks for two fire-rate upgrades; its quest pays once.
            const int64_t before = Amount("coins");
            Tap("UpgradeFireRate");
            Pass(0.5);
            Tap("UpgradeFireRate");
            Pass(0.5);
            spent = before - Amount("coins");
            ASSERT_GT(spent, 0);
            Tap("DailyQuest");
            Pass(0.8);
            ASSERT_TRUE(Reachable("Claim")) << Texts();
            Tap("Claim");
            Pass(0.8);
            Tap("Claim");
            Pass(2.5);
            EXPECT_EQ(Amount("coins"), before - spent + 300);
            EXPECT_FALSE(Reachable("Claim"));
            Tap("Close");
            Pass(0.8);
        }
        if (month == 3 && dom == 28) {
            // Half an hour before the short night: the next gift is 30 minutes away.
            ClockTo(Utc(2026, 3, 28, 23, 30));
            Tap("DailyGift");
            Pass(0.8);
            const std::string texts = Texts();
            EXPECT_TRUE(texts.find("29m") != std::string::npos || texts.find("30m00s") != std::string::npos) << texts;
            Tap("Close");
            Pass(0.8);
        }
        if (month == 3 && dom == 29) {
            // After the clocks went forward, the evening of the same Sunday still has nothing new.
            ClockTo(Utc(2026, 3, 29, 23, 59));
            EXPECT_FALSE(ClaimTheGift());
        }
        if (day == 17) {
            Do("quit");
            driver.reset();
            StartAt(now + 60);
        }
    }
    EXPECT_EQ(claims, 30);
    // Thirty days of packs and the four milestones, worked out from the shipped packs: a missed day restarts the
    // cycle, the check-ins go on, and the count starts again after the milestone of 29.
    EXPECT_EQ(Amount("coins") - coins, 19000 + 300 - spent);
    EXPECT_EQ(Amount("gems") - gems, 125);
    EXPECT_EQ(Failures(), 0);

    Do("quit");
    driver.reset();
    StartAt(now + 60);
    EXPECT_EQ(Amount("coins") - coins, 19000 + 300 - spent) << "the save holds every claim";
    EXPECT_FALSE(ClaimTheGift()) << "the last day was claimed before the restart";
}

}  // namespace
}  // namespace lf
