// lanefire-kills: kills the game at random moments and starts it again on the same save, then checks that every
// record loads and that no more than the run's last second of coins went missing. Prints each fault and exits
// with status 1 when there was one.
#include <signal.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "drive/FreshSaveFolder.h"
#include "kills/Kills.h"

int main(int argc, char** argv) {
    CLI::App app{"Lanefire's kill run: the game killed at random moments and started again on the same save"};
    lf::KillOptions options;
    app.add_option("--kills", options.kills, "Kills to make")->check(CLI::Range(1, 100000));
    app.add_option("--seed", options.seed, "Random seed");
    app.add_option("--data-dir", options.dataDir, "Folder for the save; it must be empty or missing");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    signal(SIGPIPE, SIG_IGN);  // a killed game's pipe

    lf::FreshSaveFolder folder;
    if (!folder.Open(options.dataDir, "lanefire-kills", "the run")) return 2;
    options.dataDir = folder.Path();
    const lf::KillResult result = lf::RunKills(options);
    for (const std::string& fault : result.faults) std::printf("%s\n", fault.c_str());
    std::printf("kills: %d, game seconds: %.0f, coin checks: %d, most coins: %s, faults: %zu\n", result.kills,
                result.gameSeconds, result.coinChecks, result.mostCoins.ToString().c_str(), result.faults.size());
    return result.faults.empty() ? 0 : 1;
}
