// lanefire-monkey: the real game played by a seeded random hand, checked after every action. Each seed plays
// from a fresh save for the given game time. A seed that breaks a check prints its fault and the actions that
// led to it, and leaves them in monkey-fault-SEED.txt; `--replay` plays such a file again. While a seed plays,
// its actions go to monkey-journal-SEED.txt as they are done, so that a crash leaves them behind too.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>

#include "engine/data/KeyValueStore.h"
#include "monkey/Monkey.h"

namespace {

std::string SeedFolder(uint64_t seed) {
    return (std::filesystem::temp_directory_path() /
            ("lanefire-monkey-" + std::to_string(getpid()) + "-" + std::to_string(seed)))
        .string();
}

// A game that stops answering: when one action has taken longer than the limit, the seed and the journal that
// holds its actions are printed and the program ends.
class Watchdog {
public:
    explicit Watchdog(double limitSeconds) : _limit(limitSeconds), _thread([this] { Watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(_mutex);
            _done = true;
        }
        _wake.notify_all();
        _thread.join();
    }
    void Begin(const std::string& journal) {
        std::lock_guard lock(_mutex);
        _journal = journal;
        _since = Clock::now();
    }

    void End() {
        std::lock_guard lock(_mutex);
        _journal.clear();
    }

private:
    using Clock = std::chrono::steady_clock;
    void Watch() {
        std::unique_lock lock(_mutex);
        while (!_wake.wait_for(lock, std::chrono::seconds(1), [this] { return _done; })) {
            if (_journal.empty() || Clock::now() - _since < std::chrono::duration<double>(_limit)) continue;
            std::printf("no answer for %.0f s: the game hangs; its actions are in %s\n", _limit, _journal.c_str());
            std::fflush(stdout);
            std::_Exit(3);
        }
    }

    double _limit;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::string _journal;
    Clock::time_point _since;
    bool _done = false;
    std::thread _thread;
};

struct Journal {
    explicit Journal(const std::string& path) : path(path), file(std::fopen(path.c_str(), "w")) {}
    ~Journal() {
        if (watchdog) watchdog->End();
        if (file) std::fclose(file);
    }
    void Add(const std::string& line) {
        if (watchdog) watchdog->Begin(path);
        if (!file) return;
        std::fputs(line.c_str(), file);
        std::fputc('\n', file);
        std::fflush(file);
    }
    std::string path;
    std::FILE* file;
    Watchdog* watchdog = nullptr;
};

struct Settings {
    std::string outDir = ".";
    bool trace = false;  // each action and the state after it on standard error
    bool log = false;    // the game's own log on standard error
    Watchdog* watchdog = nullptr;
};

// Plays one seed on a folder of its own; true when every check held.
bool PlaySeed(lf::MonkeyOptions options, const std::vector<std::string>* replay, const Settings& settings,
              double& gameSeconds) {
    const std::string& outDir = settings.outDir;
    options.dataDir = SeedFolder(options.seed);
    std::error_code error;
    std::filesystem::remove_all(options.dataDir, error);
    std::filesystem::create_directories(options.dataDir, error);
    if (settings.log) lf::KeyValueStore(options.dataDir).SetInt("EnableLog", 1);
    const std::string seed = std::to_string(options.seed);
    auto journal = std::make_unique<Journal>(outDir + "/monkey-journal-" + seed + ".txt");
    journal->watchdog = settings.watchdog;
    journal->Add("seed " + seed);
    options.journal = [&journal](const std::string& action) { journal->Add(action); };
    if (settings.trace)
        options.trace = [](const std::string& action, const std::string& state) {
            std::fprintf(stderr, "%s\n    %s\n", action.c_str(), state.c_str());
        };
    lf::MonkeyResult result;
    {
        lf::Monkey monkey(options);
        result = replay ? monkey.Replay(*replay) : monkey.Run();
    }
    journal.reset();
    std::filesystem::remove(outDir + "/monkey-journal-" + seed + ".txt", error);
    std::filesystem::remove_all(options.dataDir, error);
    gameSeconds += result.gameSeconds;
    std::printf("seed %s: %.2f game hours, %zu actions, %d runs, %d restarts, level %d: %s\n", seed.c_str(),
                result.gameSeconds / 3600, result.actions.size(), result.runs, result.restarts, result.topLevel,
                result.fault.empty() ? "ok" : result.fault.c_str());
    std::fflush(stdout);
    if (result.fault.empty()) return true;
    const std::string text = lf::FormatReplay(result);
    const std::string path = outDir + "/monkey-fault-" + seed + ".txt";
    std::ofstream(path) << text;
    std::printf("%s(written to %s)\n", text.c_str(), path.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Lanefire's monkey: the real game under a seeded random hand, checked after every action"};
    uint64_t firstSeed = 1;
    int seeds = 1;
    double minutes = 10;
    std::string replayFile;
    Settings settings;
    app.add_option("--seed", firstSeed, "The first seed");
    app.add_option("--seeds", seeds, "How many seeds, one after another from the first")->check(CLI::Range(1, 100000));
    app.add_option("--minutes", minutes, "Game minutes per seed")->check(CLI::Range(0.0, 100000.0));
    app.add_option("--replay", replayFile, "Play the seed and actions of a fault file again");
    app.add_option("--out", settings.outDir, "Folder for the fault and journal files");
    app.add_flag("--trace", settings.trace, "Each action and the state after it on standard error");
    app.add_flag("--log", settings.log, "Switch the game's log on, to standard error");
    double hangSeconds = 600;
    app.add_option("--hang-seconds", hangSeconds, "Real seconds after which one action counts as a hang")
        ->check(CLI::PositiveNumber);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }

    Watchdog watchdog(hangSeconds);
    settings.watchdog = &watchdog;
    lf::MonkeyOptions options;
    options.gameSeconds = minutes * 60;
    double gameSeconds = 0;
    int faults = 0;
    if (!replayFile.empty()) {
        std::ifstream file(replayFile);
        std::stringstream text;
        text << file.rdbuf();
        std::vector<std::string> actions;
        if (!file || !lf::ParseReplay(text.str(), options.seed, actions)) {
            std::fprintf(stderr, "lanefire-monkey: %s holds no seed and actions\n", replayFile.c_str());
            return 2;
        }
        return PlaySeed(options, &actions, settings, gameSeconds) ? 0 : 1;
    }
    for (int i = 0; i < seeds; ++i) {
        options.seed = firstSeed + static_cast<uint64_t>(i);
        if (!PlaySeed(options, nullptr, settings, gameSeconds)) ++faults;
    }
    std::printf("%d seeds, %.2f game hours, %d faults\n", seeds, gameSeconds / 3600, faults);
    return faults == 0 ? 0 : 1;
}
