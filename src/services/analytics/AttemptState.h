/*
 * Each row type lists its members once in Columns, and two visitors walk that list: StoredColumns
 * to save and load the row, and SentColumns in AttemptTracker.cpp to build the event's parameters.
 * Fields is the entry point for storage. ProgressCapture and AttemptState have Fields alone,
 * because the first is stored inside another row and the second is never sent itself.
 * AttemptTracker fills the counters of AttemptState, copies them into rows at set moments, and
 * empties the queues once the rows are handed on.
 */
#pragma once
// The persisted record of the attempt analytics: the counters of the level being played and the rows waiting
// for the app-analytics service.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/save/SaveJson.h"

namespace lf {

// Lets the records below store their double members as plain JSON numbers. As an explicit
// specialisation it must be declared before anything instantiates SaveCodec<double>.
template <>
struct SaveCodec<double> {
    static Json Write(double value) { return Json(value); }
    static void Read(const Json& json, double& value) { value = json.AsDouble(); }
};

// A queued row names each member once, in the order of its analytics event: the name it is stored under (none
// for a member stored already, or inside a nested record) and the parameter it is sent as (none for a member
// that is only stored). Its stored fields follow from that list.
template <typename Field>
struct StoredColumns {
    // Borrowed from the caller; the wrapper lives only for one StoredFields call.
    Field& field;
    template <typename T>
    void operator()(const char* stored, const char* sent, T& value) {
        (void)sent;
        // A null stored name marks a member saved elsewhere. LoseProgress sends progress twice,
        // for example, but only the "progress" entry reaches the save.
        if (stored) field(stored, value);
    }
};

// Self keeps the constness of the record, so one column list serves both a const record being
// written and a mutable one being filled.
template <typename Row, typename Self, typename Field>
void StoredFields(Self& self, Field& field) {
    StoredColumns<Field> stored{field};
    Row::Columns(self, stored);
}

// A "lose_progress" row.
struct LoseProgress {
    // Both progress figures are percentages; bestProgress is the best of every attempt at the
    // level, progress that of this attempt.
    int32_t level = 0, attempt = 0, progress = 0, bestProgress = 0;
    // Upgrade levels as they stood when the attempt began, not when the row was queued.
    int32_t damage = 0, fireRate = 0, revenue = 0;
    // Defeats at this level so far by cause, including the one this row reports.
    int32_t gate = 0, boss = 0, enemy = 0, obstacle = 0;
    // time is in seconds and adds up over all attempts at the level; coinAttempt covers this
    // attempt and coinTotal the level.
    double time = 0, balance = 0, coinAttempt = 0, coinTotal = 0;
    std::string result;  // "win", "fail" or "home"

    template <typename Self, typename Column>
    static void Columns(Self& self, Column& column) {
        column("level", "level", self.level);
        column("attempt", "attempt", self.attempt);
        column("progress", "progress_last", self.progress);
        column("bestProgress", "best_progress", self.bestProgress);
        // The same figure goes out under a second parameter name. The null stored name keeps it
        // from being saved twice.
        column(nullptr, "progress_level", self.progress);
        column("time", "time_in_level", self.time);
        column("balance", "coin_balance", self.balance);
        // RewardAdsProgress and Snapshot send this figure under the same key, so a change here has
        // to be made in all three.
        column("coinAttempt", "coin_attemp", self.coinAttempt);
        column("coinTotal", "coin_total", self.coinTotal);
        column("damage", "start_damage", self.damage);
        column("fireRate", "start_firerate", self.fireRate);
        column("revenue", "start_revenue", self.revenue);
        column("result", "result", self.result);
        column("gate", "lose_by_gate", self.gate);
        column("boss", "lose_by_boss", self.boss);
        column("enemy", "lose_by_enemy", self.enemy);
        column("obstacle", "lose_by_object", self.obstacle);
    }
    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        StoredFields<LoseProgress>(self, field);
    }
};

// The figures of a level at one moment, as a rewarded-ad row reports them.
struct ProgressCapture {
    // Here the upgrade levels are those at the moment of capture, unlike the start levels in
    // LoseProgress.
    int32_t level = 0, attempt = 0, progressLast = 0, bestProgress = 0;
    int32_t damage = 0, fireRate = 0, revenue = 0;
    double timeInLevel = 0, coinBalance = 0, coinAttempt = 0, coinTotal = 0;

    // These keys belong to the nested object and differ in part from those of LoseProgress
    // ("progressLast" here, "progress" there).
    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("level", self.level);
        field("attempt", self.attempt);
        field("progressLast", self.progressLast);
        field("bestProgress", self.bestProgress);
        field("damage", self.damage);
        field("fireRate", self.fireRate);
        field("revenue", self.revenue);
        field("timeInLevel", self.timeInLevel);
        field("coinBalance", self.coinBalance);
        field("coinAttempt", self.coinAttempt);
        field("coinTotal", self.coinTotal);
    }
};

// A "reward_ads_progress" row.
struct RewardAdsProgress {
    ProgressCapture progress;
    // Rewards taken at this level, this one included. The two totals below run on across levels.
    int32_t countLevel = 0;
    double totalCoin = 0, totalDiamond = 0;
    std::string rewardType;

    template <typename Self, typename Column>
    static void Columns(Self& self, Column& column) {
        // Stored whole as a nested record and not sent as such; the entries with a null stored
        // name send its members one by one.
        column("progress", nullptr, self.progress);
        column(nullptr, "level", self.progress.level);
        column("countLevel", "rewardads_count_level", self.countLevel);
        column("totalCoin", "rewardads_totalcoin", self.totalCoin);
        column("totalDiamond", "rewardads_totaldiamond", self.totalDiamond);
        column("rewardType", "reward_type", self.rewardType);
        column(nullptr, "progress_last", self.progress.progressLast);
        column(nullptr, "best_progress", self.progress.bestProgress);
        column(nullptr, "time_in_level", self.progress.timeInLevel);
        column(nullptr, "coin_balance", self.progress.coinBalance);
        column(nullptr, "coin_attemp", self.progress.coinAttempt);
        column(nullptr, "coin_total", self.progress.coinTotal);
        column(nullptr, "start_damage", self.progress.damage);
        column(nullptr, "start_firerate", self.progress.fireRate);
        column(nullptr, "start_revenue", self.progress.revenue);
    }
    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        StoredFields<RewardAdsProgress>(self, field);
    }
};

// An "attempt_end" row.
struct Snapshot {
    // Squad damage per second measured at the start of the attempt.
    double dps = 0;
    // enemyKilled and troopMax come from counters held only in memory, so they reach the save only
    // through this row.
    int32_t level = 0, attempt = 0, enemyKilled = 0, troopMax = 0;
    double coinAttempt = 0, coinTotal = 0, coinBalance = 0;
    int32_t damageLevel = 0, fireRateLevel = 0, revenueLevel = 0;

    template <typename Self, typename Column>
    static void Columns(Self& self, Column& column) {
        column("dps", "dps", self.dps);
        column("level", "level", self.level);
        column("attempt", "attempt", self.attempt);
        column("enemyKilled", "enemy_killed", self.enemyKilled);
        column("troopMax", "troop_max", self.troopMax);
        column("coinAttempt", "coin_attemp", self.coinAttempt);
        column("coinTotal", "coin_total", self.coinTotal);
        column("coinBalance", "coin_balance", self.coinBalance);
        column("damageLevel", "damage_level", self.damageLevel);
        column("fireRateLevel", "fire_rate_level", self.fireRateLevel);
        column("revenueLevel", "revenue_level", self.revenueLevel);
    }
    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        StoredFields<Snapshot>(self, field);
    }
};

// A "progress_exit" row.
struct ExitSnapshot {
    // progress is that of the latest attempt, while timeInLevel covers all attempts at the level.
    int32_t level = 0, attempt = 0, progress = 0, bestProgress = 0, damageLevel = 0, fireRateLevel = 0;
    double timeInLevel = 0, coinBalance = 0;

    template <typename Self, typename Column>
    static void Columns(Self& self, Column& column) {
        column("level", "level", self.level);
        column("attempt", "attempt", self.attempt);
        column("progress", "progress_pct", self.progress);
        column("bestProgress", "best_progress", self.bestProgress);
        column("timeInLevel", "time_in_level", self.timeInLevel);
        column("coinBalance", "coin_balance", self.coinBalance);
        column("damageLevel", "damage_level", self.damageLevel);
        column("fireRateLevel", "fire_rate_level", self.fireRateLevel);
    }
    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        StoredFields<ExitSnapshot>(self, field);
    }
};

// The members have three lifetimes. lastProgress, coinAttempt and the start figures belong to one
// attempt; the defeat counts, best progress, time and won flag belong to the level and are reset
// by EnterLevel; the rewarded-ad totals and the queues outlast a change of level.
struct AttemptState {
    int32_t level = 0;
    // Counts from 1 once an attempt has begun; 0 means none has begun at this level.
    int32_t attempt = 0;
    // Decimal text, so that amounts of any size keep every digit. The working values are the
    // BigInts in Attempts, and Save copies them here, so between saves this text can lag behind.
    std::string coinTotal = "0";
    std::string coinAttempt = "0";
    int32_t startDamage = 0, startFireRate = 0, startRevenue = 0;
    double startDps = 0;
    // Also set back to zero by a win, once the win's row has been queued.
    int32_t loseGate = 0, loseBoss = 0, loseEnemy = 0, loseObject = 0;
    std::vector<LoseProgress> pendingLose;
    int32_t rewardAdsCountLevel = 0;
    // Unlike coinTotal these have no BigInt twin: each reward parses the text, adds to it and
    // writes it back.
    std::string rewardAdsTotalCoin = "0", rewardAdsTotalDiamond = "0";
    std::vector<RewardAdsProgress> pendingRewardAds;
    int32_t bestProgress = 0, lastProgress = 0;
    double timeInLevel = 0;
    // Set by a win and cleared on entering another level. While set, no more level time is added
    // and no exit row is queued.
    bool won = false;
    std::vector<ExitSnapshot> pendingExit;
    std::vector<Snapshot> pending;

    // These names are the keys of the persisted record, so renaming one cuts it off from what
    // existing saves hold.
    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("level", self.level);
        field("attempt", self.attempt);
        field("coinTotal", self.coinTotal);
        field("coinAttempt", self.coinAttempt);
        field("startDamage", self.startDamage);
        field("startFireRate", self.startFireRate);
        field("startRevenue", self.startRevenue);
        field("startDps", self.startDps);
        field("loseGate", self.loseGate);
        field("loseBoss", self.loseBoss);
        field("loseEnemy", self.loseEnemy);
        field("loseObject", self.loseObject);
        field("pendingLose", self.pendingLose);
        field("rewardAdsCountLevel", self.rewardAdsCountLevel);
        field("rewardAdsTotalCoin", self.rewardAdsTotalCoin);
        field("rewardAdsTotalDiamond", self.rewardAdsTotalDiamond);
        field("pendingRewardAds", self.pendingRewardAds);
        field("bestProgress", self.bestProgress);
        field("lastProgress", self.lastProgress);
        field("timeInLevel", self.timeInLevel);
        field("won", self.won);
        field("pendingExit", self.pendingExit);
        field("pending", self.pending);
    }

    // Covers all four queues; a new queue must be added here too, or its rows would not start a
    // send by themselves.
    bool HasPendingRows() const {
        return !pendingLose.empty() || !pendingRewardAds.empty() || !pendingExit.empty() || !pending.empty();
    }
};

}  // namespace lf
