// lanefire-campaign: plays the levels in order from a fresh save, as a player who watches no video would, and
// prints a table of how many attempts and seconds each level took. Between attempts it buys the cheapest
// upgrades it can afford with coins, the cheapest first. With --idle the squad neither steers nor upgrades and
// each level is tried once. With --endless N it then plays N endless runs and gives the metres of each.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "campaign/Campaign.h"
#include "drive/FreshSaveFolder.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    CLI::App app{"Lanefire's balance campaign: the driver's bot through the levels from a fresh save"};
    lf::CampaignOptions options;
    std::string dataDir;
    app.add_option("--levels", options.levels, "Levels to play, from level 1")->check(CLI::Range(1, 1000));
    app.add_option("--attempts", options.attempts, "Attempts allowed per level")->check(CLI::Range(1, 100));
    app.add_flag("--idle", options.idle, "Neither steer nor upgrade, and try each level once");
    app.add_option("--endless", options.endlessRuns, "Endless runs after the levels")->check(CLI::Range(0, 100));
    app.add_option("--seed", options.seed, "Random seed");
    app.add_option("--data-dir", dataDir, "Folder for the save; it must be empty or missing (default: a new one)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }

    lf::FreshSaveFolder folder;
    if (!folder.Open(dataDir, "lanefire-campaign", "the campaign")) return 2;
    options.dataDir = folder.Path();

    int status = 0;
    try {
        const lf::CampaignResult result = lf::RunCampaign(options);
        std::printf("%s", lf::FormatCampaign(result).c_str());
        status = result.AllWon() ? 0 : 1;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "lanefire-campaign: %s\n", failure.what());
        status = 3;
    }
    return status;
}
