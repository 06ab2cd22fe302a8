#pragma once
// Kills the game at random moments and starts it again on the same save, as a phone may: in the middle of a
// run, a purchase, a claim or the start itself. After every restart each record must load, and the balances
// may lack at most the coins that the run picked up in the last second before the kill.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/BigInt.h"

namespace lf {

struct KillOptions {
    int kills = 200;
    uint64_t seed = 1;
    std::string dataDir;  // an empty or missing folder
};

struct KillResult {
    int kills = 0;
    double gameSeconds = 0;
    int coinChecks = 0;  // restarts whose coins were held against the second before the kill
    BigInt mostCoins;
    std::vector<std::string> faults;  // one line each, naming the kill it followed
};

KillResult RunKills(const KillOptions& options);

}  // namespace lf
