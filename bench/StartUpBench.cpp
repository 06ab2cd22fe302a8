// StartUp: one whole start of the game on a fresh save, from the first scene until the loading screen has gone
// and the first level stands, in the driver's virtual time. The time measured is the start-up's own work; the
// waits that the start-up prescribes pass in virtual time and are given beside it as `game_seconds`.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "drive/Driver.h"

namespace {

constexpr double kFrame = 1.0 / 60;

bool Loading(lf::Driver& driver) { return driver.Execute("state").find(R"("loading":true)") != std::string::npos; }

void BM_StartUp(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lanefire-bench-startup-" + std::to_string(getpid()));
    double played = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        lf::GameOptions options;
        options.dataDir = folder.string();
        state.ResumeTiming();
        lf::Driver driver(options);
        played = 0;
        for (bool up = false; played < 12 && (!up || Loading(driver)); up = up || Loading(driver)) {
            driver.Step(kFrame);
            played += kFrame;
        }
        driver.Execute("quit");
    }
    state.counters["game_seconds"] = played;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartUp)->Name("StartUp")->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
