#pragma once
// The balance campaign: the driver's bot plays the levels in order from a fresh save, buying the cheapest
// upgrade that coins pay for between attempts and watching no video, then a few endless runs.
#include <cstdint>
#include <string>
#include <vector>

namespace lf {

struct CampaignOptions {
    int levels = 30;
    int attempts = 8;   // allowed per level; the campaign stops at a level not won within them
    bool idle = false;  // the squad neither steers nor upgrades, and each level is tried once
    int endlessRuns = 0;
    uint64_t seed = 1;
    std::string dataDir;  // an empty folder: the save starts fresh
};

struct CampaignLevel {
    int level = 0;
    int attempts = 0;
    bool won = false;
    double winSeconds = 0;            // game time of the attempt that won
    std::vector<double> lostSeconds;  // game time of each attempt that did not
    std::vector<std::string> bought;  // upgrades bought before its attempts, in order
    std::string coinsAtStart;         // the wallet when the level first came up, before buying
    std::string winCoins;             // coins that the winning attempt earned
    std::string enemyCoins;           // what one enemy paid in the winning attempt
    int revenueLevel = 0;             // revenue upgrades held after the buying
};

struct CampaignEndlessRun {
    int64_t metres = 0;
    double seconds = 0;
    std::vector<std::string> bought;  // upgrades bought before the run, in order
};

struct CampaignResult {
    std::vector<CampaignLevel> levels;
    std::vector<CampaignEndlessRun> endless;
    int64_t failures = 0;      // exceptions that reached the engine
    std::string endlessError;  // why the endless runs could not be played, if they could not

    bool AllWon() const;
};

CampaignResult RunCampaign(const CampaignOptions& options);
// A Markdown table of the levels, then one of the endless runs.
std::string FormatCampaign(const CampaignResult& result);

}  // namespace lf
