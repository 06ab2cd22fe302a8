// lanefire-soak: the game played for a long time in one process, replays and returns home first, then endless
// runs, with its live objects and resident memory sampled. Exits with status 1 when either kept growing past
// the warm-up, when memory passed the limit (150 MB, or 400 MB when drawing) or when a failure reached the
// engine.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "drive/FreshSaveFolder.h"
#include "soak/Soak.h"

namespace {

constexpr double kLimitMb = 150;         // without drawing
constexpr double kDrawingLimitMb = 400;  // with every frame drawn

// Milestones returns either nothing or exactly three samples, so the size test separates those two
// cases and names[i] stays in range. With ten start-view samples at the last level, two go as
// warm-up and the table shows the third, seventh and tenth. A lone remaining sample fills all
// three rows. CheckGrowth needs four after the warm-up, so a printed table does not prove that
// growth was judged.
void PrintMilestones(const lf::SoakResult& result, const std::string& phase) {
    const std::vector<lf::SoakSample> milestones = lf::Milestones(result, phase);
    if (milestones.size() < 3) {
        std::printf("%s: too few samples on one start view to judge growth\n", phase.c_str());
        return;
    }
    const char* names[] = {"start", "middle", "end"};
    for (size_t i = 0; i < milestones.size(); ++i) {
        const lf::SoakSample& sample = milestones[i];
        std::printf("%s %-6s cycle %4d  %7.0f game s  level %2lld  objects %6lld  rss %6.1f MB  peak %6.1f MB\n",
                    phase.c_str(), names[i], sample.cycle, sample.gameSeconds, static_cast<long long>(sample.level),
                    static_cast<long long>(sample.objects), sample.rssMb, sample.peakMb);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Lanefire's soak: the game played long in one process, its live objects and memory sampled"};
    lf::SoakOptions options;
    bool verbose = false;
    // Zero skips the cycles, and the replays table then has no samples.
    app.add_option("--cycles", options.cycles, "Returns home and replays of a lost run")->check(CLI::Range(0, 100000));
    app.add_option("--endless-minutes", options.endlessMinutes, "Game minutes of endless runs afterwards")
        ->check(CLI::Range(0.0, 100000.0));
    app.add_flag("--drawing", options.drawing, "Draw the frames and take a picture now and then");
    app.add_option("--draw-every", options.drawEveryFrames, "When drawing, draw one frame in this many")
        ->check(CLI::Range(1, 1000));
    app.add_option("--shot-seconds", options.shotSeconds, "Game seconds between pictures when drawing")
        ->check(CLI::PositiveNumber);
    app.add_option("--memory-limit", options.memoryLimitMb, "Resident megabytes allowed (default 150, drawing 400)")
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "Random seed of the game");
    app.add_option("--data-dir", options.dataDir, "Folder for the save; it must be empty or missing");
    app.add_flag("--verbose", verbose, "Print every sample as it is taken");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also reports --help through this exception; exit prints the text and gives the
        // matching status, zero for help.
        return app.exit(error);
    }
    // PositiveNumber refuses a typed zero, so zero here means the option was not given. This has
    // to follow parsing, since the default depends on --drawing. A positive limit also switches on
    // the memory half of CheckGrowth.
    if (options.memoryLimitMb <= 0) options.memoryLimitMb = options.drawing ? kDrawingLimitMb : kLimitMb;
    if (verbose)
        options.progress = [](const std::string& line) {
            std::printf("%s\n", line.c_str());
            // Piped output is normally block-buffered, so without the flush the lines would arrive
            // late in a long soak.
            std::fflush(stdout);
        };

    lf::FreshSaveFolder folder;
    // Status 2 keeps a folder that could not be opened apart from a soak that ended with faults.
    if (!folder.Open(options.dataDir, "lanefire-soak", "the soak")) return 2;
    // Must be set before RunSoak, which hands this path to the game and puts its pictures there.
    options.dataDir = folder.Path();
    const lf::SoakResult result = lf::RunSoak(options);
    PrintMilestones(result, "replays");
    PrintMilestones(result, "endless");
    std::printf(
        "homes %d, replays %d, wins %d, endless runs %d in %.0f game s, pictures %d, peak %.1f MB "
        "(limit %.0f MB)\n",
        result.homes, result.replays, result.wins, result.endlessRuns, result.endlessSeconds, result.shots,
        result.peakMb, options.memoryLimitMb);
    for (const std::string& fault : result.faults) std::printf("fault: %s\n", fault.c_str());
    // Any fault counts, including a lost way back to the start view.
    return result.faults.empty() ? 0 : 1;
}
