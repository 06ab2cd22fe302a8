/*
 * Plays whole attempts through the static AttemptTracker and checks the analytics rows it queues
 * and the state it keeps. A test opens an attempt with Begin, feeds it figures through the Record
 * calls, closes it with End, Fail or Stop, then reads PendingRows and State. The tracker saves its
 * state in the store, so Restart shows what comes back from there. Rows are expected grouped by
 * kind, not in the order of the calls, and the tests index them by position on that basis.
 */
#include "services/analytics/AttemptTracker.h"

#include <gtest/gtest.h>

#include <map>

#include "game/run/MatchWorld.h"

namespace lf {
namespace {

using Attempts = test::MatchWorld;

// Gives the queue's names in order, so one comparison catches a missing, an extra and a misplaced
// row alike.
std::vector<std::string> RowNames() {
    std::vector<std::string> names;
    for (const AnalyticsRow& row : AttemptTracker::PendingRows()) names.push_back(row.name);
    return names;
}

// A parameter of the type it is sent with; a parameter of another type fails the test.
template <typename T>
T Parameter(const AnalyticsRow& row, const std::string& name) {
    // The parameters are a list of pairs, searched from the front, so the first match wins.
    // std::get converts nothing: asking for an int64_t where a double is held throws
    // std::bad_variant_access.
    for (const auto& [key, value] : row.parameters)
        if (key == name) return std::get<T>(value);
    // A missing name throws too, so a renamed parameter can't pass as a zero or an empty text.
    throw std::out_of_range(name);
}

// Calls End directly with each kind of result. Only "home" brings an attempt_end row here; for a
// "fail" that row comes from Fail, as the next test shows. No win and no result means nothing is
// queued.
TEST_F(Attempts, EachOutcomeQueuesItsRows) {
    struct Case {
        bool won;
        const char* result;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {true, "", {"lose_progress"}},
        {false, "fail", {"lose_progress"}},
        {false, "home", {"lose_progress", "attempt_end"}},
        {false, "", {}},
    };
    int32_t level = 1;
    for (const Case& c : cases) {
        // The increment comes before the use, so the cases run on levels 2 to 5 and share no
        // per-level counts.
        AttemptTracker::Begin(++level, 12);
        AttemptTracker::End(40, c.won, c.result, DefeatCause::Enemy);
        EXPECT_EQ(RowNames(), c.rows) << c.result << " won " << c.won;
        const std::vector<AnalyticsRow> rows = AttemptTracker::PendingRows();
        // An outcome that queues nothing leaves no first row to read, so both checks are guarded.
        if (!rows.empty()) EXPECT_EQ(Parameter<std::string>(rows[0], "result"), c.won ? "win" : c.result);
        // End is given 40 each time, but a win reports 100.
        if (!rows.empty()) EXPECT_EQ(Parameter<int64_t>(rows[0], "progress_last"), c.won ? 100 : 40);
        Restart();  // a fresh state for the next case
        // Restart alone would bring the queued rows back from the store, so the saved state has to
        // go as well.
        Store().DeleteKey(AttemptTracker::SaveKey);
    }
}

// Two failed attempts at one level, the first with figures and the second without, separate what
// belongs to an attempt from what adds up over the level.
TEST_F(Attempts, AFailQueuesTheCombatFiguresAndCountsTheCauseInItsColumn) {
    AttemptTracker::Begin(3, 5);
    AttemptTracker::RecordSoldiers(30);
    // Fewer soldiers than before: troop_max must stay at 30, the highest number seen, not the last
    // one.
    AttemptTracker::RecordSoldiers(8);
    AttemptTracker::RecordKill();
    AttemptTracker::RecordKill();
    AttemptTracker::RecordCoin(BigInt(25));
    // Barrier is counted in the lose_by_object column. Fail also takes the upgrade data, which End
    // does not.
    AttemptTracker::Fail(*Records().upgradeData, 61, DefeatCause::Barrier);
    AttemptTracker::Begin(3, 5);
    AttemptTracker::Fail(*Records().upgradeData, 10, DefeatCause::Unknown);

    const std::vector<AnalyticsRow> rows = AttemptTracker::PendingRows();
    // Both lose_progress rows come first, so rows 0 and 2 describe the first attempt, and rows 1
    // and 3 the second.
    ASSERT_EQ(RowNames(), (std::vector<std::string>{"lose_progress", "lose_progress", "attempt_end", "attempt_end"}));
    EXPECT_EQ(Parameter<int64_t>(rows[0], "lose_by_object"), 1);
    EXPECT_EQ(Parameter<double>(rows[0], "coin_attemp"), 25);
    EXPECT_EQ(Parameter<int64_t>(rows[1], "lose_by_object"), 1);  // an unknown cause counts nowhere
    EXPECT_EQ(Parameter<int64_t>(rows[1], "lose_by_enemy"), 0);
    EXPECT_EQ(Parameter<int64_t>(rows[1], "attempt"), 2);
    EXPECT_EQ(Parameter<int64_t>(rows[2], "troop_max"), 30);
    EXPECT_EQ(Parameter<int64_t>(rows[2], "enemy_killed"), 2);
    // Kills start again from zero with the second Begin, while the cause counted in the first
    // attempt is still in row 1.
    EXPECT_EQ(Parameter<int64_t>(rows[3], "enemy_killed"), 0);
}

// A level's count rises when Begin follows a closed attempt: 1 for the first pair of calls, 2
// after the fail, 3 after the exit to home.
TEST_F(Attempts, AttemptsCountPerLevelAndASecondBeginIsIgnored) {
    AttemptTracker::Begin(4, 1);
    AttemptTracker::Begin(4, 1);
    EXPECT_EQ(AttemptTracker::State().attempt, 1);
    AttemptTracker::End(0, false, "fail", DefeatCause::Gate);
    AttemptTracker::Begin(4, 1);
    AttemptTracker::End(0, false, "home", DefeatCause::Unknown);
    AttemptTracker::Begin(4, 1);
    EXPECT_EQ(AttemptTracker::State().attempt, 3);
    // Stop leaves the third attempt without a result. Going on to level 5 then starts the count
    // again at 1.
    AttemptTracker::Stop();
    AttemptTracker::Begin(5, 1);
    EXPECT_EQ(AttemptTracker::State().attempt, 1);
    EXPECT_EQ(AttemptTracker::State().level, 5);
}

// Values are held between 0 and 100: 150 becomes 100 and -4 becomes 0. Within one attempt the last
// progress is a running maximum, so 20 after 30 changes nothing.
TEST_F(Attempts, ProgressIsClampedAndNeverFallsWithinAnAttempt) {
    AttemptTracker::Begin(2, 1);
    AttemptTracker::RecordProgress(150);
    EXPECT_EQ(AttemptTracker::State().lastProgress, 100);
    AttemptTracker::Stop();
    AttemptTracker::Begin(2, 1);
    AttemptTracker::RecordProgress(-4);
    EXPECT_EQ(AttemptTracker::State().lastProgress, 0);
    AttemptTracker::RecordProgress(30);
    AttemptTracker::RecordProgress(20);
    EXPECT_EQ(AttemptTracker::State().lastProgress, 30);
    // Best progress belongs to the level, so the first attempt's 100 outlasts the second Begin,
    // which did reset the last progress.
    EXPECT_EQ(AttemptTracker::State().bestProgress, 100);
}

TEST_F(Attempts, AfterAWinTheLevelTakesNoMoreTimeOrExits) {
    AttemptTracker::Begin(6, 1);
    AttemptTracker::AddLevelTime(12.5);
    // Negative and infinite times are dropped, not clamped or added. One infinite addition would
    // otherwise swamp the total for good.
    AttemptTracker::AddLevelTime(-3);
    AttemptTracker::AddLevelTime(std::numeric_limits<double>::infinity());
    EXPECT_EQ(AttemptTracker::State().timeInLevel, 12.5);
    AttemptTracker::End(0, true, "", DefeatCause::Unknown);
    AttemptTracker::AddLevelTime(5);
    // Once the level is won, an exit leaves nothing pending, so no progress_exit row can come from
    // it.
    AttemptTracker::RecordExit(*Records().upgradeData, BigInt(100));
    EXPECT_EQ(AttemptTracker::State().timeInLevel, 12.5);
    EXPECT_TRUE(AttemptTracker::State().pendingExit.empty());
}

TEST_F(Attempts, QueuedRowsSurviveARestartAndAnUnreadableStateStartsAfresh) {
    AttemptTracker::Begin(9, 3);
    // Thirty digits are far beyond 64 bits, so the saved state must carry the amount as a big
    // integer. It is rounded to a double in the row.
    AttemptTracker::RecordCoin(BigInt("123456789012345678901234567890", 10));
    AttemptTracker::RecordExit(*Records().upgradeData, BigInt(40));
    AttemptTracker::End(20, false, "fail", DefeatCause::Boss);
    Restart();
    // The exit was recorded before the End but stands after its row, because of the grouping by
    // kind.
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"lose_progress", "progress_exit"}));
    EXPECT_EQ(Parameter<double>(AttemptTracker::PendingRows()[0], "coin_total"), 1.2345678901234568e29);
    EXPECT_EQ(AttemptTracker::State().attempt, 1);

    // The text breaks off before its closing brace and holds a word where the level's number
    // belongs.
    Store().SetString(AttemptTracker::SaveKey, "{\"level\": \"nine\"");
    Restart();
    EXPECT_TRUE(RowNames().empty());
    // Nothing of a broken state is kept: the queue is empty and the level is back at 0.
    EXPECT_EQ(AttemptTracker::State().level, 0);
}

TEST_F(Attempts, AnAmountTooLargeForADoubleIsSentAsTheLargestOne) {
    // A double ends near 1.8e308, so 10 to the power of 400 would turn into infinity in a plain
    // conversion.
    const BigInt huge = BigInt::Pow(BigInt(10), 400);
    EXPECT_EQ(AttemptTracker::ToAnalyticsNumber(huge), std::numeric_limits<double>::max());
    EXPECT_EQ(AttemptTracker::ToAnalyticsNumber(BigInt(7)), 7.0);
}

TEST_F(Attempts, RewardedAdRowsKeepTheirTotalsAndRefuseOtherTypes) {
    AttemptTracker::Begin(2, 1);
    AttemptTracker::RecordRewardAdsProgress(2, "x2_coin", BigInt(50), BigInt(0));
    AttemptTracker::RecordRewardAdsProgress(2, "diamond", BigInt(0), BigInt(5));
    // Neither an unlisted reward type nor a negative amount queues a row or moves the counters:
    // four calls leave two rows and a count of 2.
    AttemptTracker::RecordRewardAdsProgress(2, "gold", BigInt(10), BigInt(0));
    AttemptTracker::RecordRewardAdsProgress(2, "x2_coin", BigInt(-1), BigInt(0));
    const std::vector<AnalyticsRow> rows = AttemptTracker::PendingRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Parameter<int64_t>(rows[1], "rewardads_count_level"), 2);
    // Each row carries the level's running totals, so the diamond row still shows the 50 coins of
    // the ad before it.
    EXPECT_EQ(Parameter<double>(rows[1], "rewardads_totalcoin"), 50);
    EXPECT_EQ(Parameter<double>(rows[1], "rewardads_totaldiamond"), 5);
    // Coins earned from an ad also enter the level's coin total, without a call to RecordCoin.
    EXPECT_EQ(Parameter<double>(rows[0], "coin_total"), 50);
}

// Every kind of row, queued across a restart, goes out with its parameters in the event's order and types.
TEST_F(Attempts, EachRowGoesOutWithItsParametersInOrder) {
    AttemptTracker::Begin(4, 6);
    AttemptTracker::RecordRewardAdsProgress(4, "diamond", BigInt(0), BigInt(3));
    AttemptTracker::RecordExit(*Records().upgradeData, BigInt(12));
    AttemptTracker::Fail(*Records().upgradeData, 35, DefeatCause::Gate);
    Restart();
    using Kinds = std::vector<std::pair<std::string, char>>;  // name, and i(nteger), d(ouble) or t(ext)
    // The outer map only looks up a row by name. The inner lists are compared element by element,
    // so swapping two parameters fails the test even if the names and types are right.
    const std::map<std::string, Kinds> expected = {
        {"lose_progress",
         {{"level", 'i'},
          {"attempt", 'i'},
          {"progress_last", 'i'},
          {"best_progress", 'i'},
          {"progress_level", 'i'},
          {"time_in_level", 'd'},
          {"coin_balance", 'd'},
          {"coin_attemp", 'd'},
          {"coin_total", 'd'},
          {"start_damage", 'i'},
          {"start_firerate", 'i'},
          {"start_revenue", 'i'},
          {"result", 't'},
          {"lose_by_gate", 'i'},
          {"lose_by_boss", 'i'},
          {"lose_by_enemy", 'i'},
          {"lose_by_object", 'i'}}},
        {"reward_ads_progress",
         {{"level", 'i'},
          {"rewardads_count_level", 'i'},
          {"rewardads_totalcoin", 'd'},
          {"rewardads_totaldiamond", 'd'},
          {"reward_type", 't'},
          {"progress_last", 'i'},
          {"best_progress", 'i'},
          {"time_in_level", 'd'},
          {"coin_balance", 'd'},
          {"coin_attemp", 'd'},
          {"coin_total", 'd'},
          {"start_damage", 'i'},
          {"start_firerate", 'i'},
          {"start_revenue", 'i'}}},
        {"attempt_end",
         {{"dps", 'd'},
          {"level", 'i'},
          {"attempt", 'i'},
          {"enemy_killed", 'i'},
          {"troop_max", 'i'},
          {"coin_attemp", 'd'},
          {"coin_total", 'd'},
          {"coin_balance", 'd'},
          {"damage_level", 'i'},
          {"fire_rate_level", 'i'},
          {"revenue_level", 'i'}}},
        {"progress_exit",
         {{"level", 'i'},
          {"attempt", 'i'},
          {"progress_pct", 'i'},
          {"best_progress", 'i'},
          {"time_in_level", 'd'},
          {"coin_balance", 'd'},
          {"damage_level", 'i'},
          {"fire_rate_level", 'i'}}},
    };
    const std::vector<AnalyticsRow> rows = AttemptTracker::PendingRows();
    // The calls went ad, exit, fail; the queue puts the fail's lose_progress first and the exit
    // last.
    ASSERT_EQ(RowNames(),
              (std::vector<std::string>{"lose_progress", "reward_ads_progress", "attempt_end", "progress_exit"}));
    for (const AnalyticsRow& row : rows) {
        Kinds kinds;
        // Picks a letter by the variant's active alternative: 0 is 'i', 1 is 'd', 2 is 't'.
        // Reordering the variant's types would break this mapping.
        for (const auto& [key, value] : row.parameters) kinds.emplace_back(key, "idt"[value.index()]);
        // A row kind that is absent from the map makes at() throw, so a new kind must be listed
        // above.
        EXPECT_EQ(kinds, expected.at(row.name)) << row.name;
    }
    EXPECT_EQ(Parameter<int64_t>(rows[0], "progress_level"), 35);
    EXPECT_EQ(Parameter<int64_t>(rows[0], "lose_by_gate"), 1);
    EXPECT_EQ(Parameter<std::string>(rows[1], "reward_type"), "diamond");
    EXPECT_EQ(Parameter<int64_t>(rows[1], "level"), 4);
    // The balance is the amount handed to RecordExit, kept through the restart.
    EXPECT_EQ(Parameter<double>(rows[3], "coin_balance"), 12);
}

}  // namespace
}  // namespace lf
