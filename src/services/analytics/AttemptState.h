#pragma once
// The persisted record of the attempt analytics: the counters of the level being played and the rows waiting
// for the app-analytics service.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/save/SaveJson.h"

namespace lf {

template <>
struct SaveCodec<double> {
    static Json Write(double value) { return Json(value); }
    static void Read(const Json& json, double& value) { value = json.AsDouble(); }
};

struct LoseProgress {
    int32_t level = 0, attempt = 0, progress = 0, bestProgress = 0;
    int32_t damage = 0, fireRate = 0, revenue = 0;
    int32_t gate = 0, boss = 0, enemy = 0, obstacle = 0;
    double time = 0, balance = 0, coinAttempt = 0, coinTotal = 0;
    std::string result;  // "win", "fail" or "home"

    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("level", self.level);
        field("attempt", self.attempt);
        field("progress", self.progress);
        field("bestProgress", self.bestProgress);
        field("damage", self.damage);
        field("fireRate", self.fireRate);
        field("revenue", self.revenue);
        field("gate", self.gate);
        field("boss", self.boss);
        field("enemy", self.enemy);
        field("obstacle", self.obstacle);
        field("time", self.time);
        field("balance", self.balance);
        field("coinAttempt", self.coinAttempt);
        field("coinTotal", self.coinTotal);
        field("result", self.result);
    }
};

struct ProgressCapture {
    int32_t level = 0, attempt = 0, progressLast = 0, bestProgress = 0;
    int32_t damage = 0, fireRate = 0, revenue = 0;
    double timeInLevel = 0, coinBalance = 0, coinAttempt = 0, coinTotal = 0;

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

struct RewardAdsProgress {
    ProgressCapture progress;
    int32_t countLevel = 0;
    double totalCoin = 0, totalDiamond = 0;
    std::string rewardType;

    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("progress", self.progress);
        field("countLevel", self.countLevel);
        field("totalCoin", self.totalCoin);
        field("totalDiamond", self.totalDiamond);
        field("rewardType", self.rewardType);
    }
};

struct Snapshot {
    double dps = 0;
    int32_t level = 0, attempt = 0, enemyKilled = 0, troopMax = 0;
    double coinAttempt = 0, coinTotal = 0, coinBalance = 0;
    int32_t damageLevel = 0, fireRateLevel = 0, revenueLevel = 0;

    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("dps", self.dps);
        field("level", self.level);
        field("attempt", self.attempt);
        field("enemyKilled", self.enemyKilled);
        field("troopMax", self.troopMax);
        field("coinAttempt", self.coinAttempt);
        field("coinTotal", self.coinTotal);
        field("coinBalance", self.coinBalance);
        field("damageLevel", self.damageLevel);
        field("fireRateLevel", self.fireRateLevel);
        field("revenueLevel", self.revenueLevel);
    }
};

struct ExitSnapshot {
    int32_t level = 0, attempt = 0, progress = 0, bestProgress = 0, damageLevel = 0, fireRateLevel = 0;
    double timeInLevel = 0, coinBalance = 0;

    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("level", self.level);
        field("attempt", self.attempt);
        field("progress", self.progress);
        field("bestProgress", self.bestProgress);
        field("damageLevel", self.damageLevel);
        field("fireRateLevel", self.fireRateLevel);
        field("timeInLevel", self.timeInLevel);
        field("coinBalance", self.coinBalance);
    }
};

struct AttemptState {
    int32_t level = 0;
    int32_t attempt = 0;
    std::string coinTotal = "0";
    std::string coinAttempt = "0";
    int32_t startDamage = 0, startFireRate = 0, startRevenue = 0;
    double startDps = 0;
    int32_t loseGate = 0, loseBoss = 0, loseEnemy = 0, loseObject = 0;
    std::vector<LoseProgress> pendingLose;
    int32_t rewardAdsCountLevel = 0;
    std::string rewardAdsTotalCoin = "0", rewardAdsTotalDiamond = "0";
    std::vector<RewardAdsProgress> pendingRewardAds;
    int32_t bestProgress = 0, lastProgress = 0;
    double timeInLevel = 0;
    bool won = false;
    std::vector<ExitSnapshot> pendingExit;
    std::vector<Snapshot> pending;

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

    bool HasPendingRows() const {
        return !pendingLose.empty() || !pendingRewardAds.empty() || !pendingExit.empty() || !pending.empty();
    }
};

}  // namespace lf
