// Draw: the game's own frame, as the player sees it in a level. The real game is started on the headless host,
// the first level is begun, the squad is brought to 60 soldiers and the argument's number of enemies is spread
// over the track's width and its first 55 m ahead of the squad. The world then stands still; one iteration
// draws that frame as the game does (cameras, world texts, effects and the canvas) and waits until it is done.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "drive/Driver.h"
#include "engine/data/KeyValueStore.h"
#include "engine/host/GlSurface.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "foundation/pools/PoolManager.h"
#include "level/crowd/EnemyCrowdManager.h"
#include "level/enemies/Enemy.h"
#include "level/records/EnemyData.h"
#include "run/player/PlayerManager.h"
#include "run/squad/CrowdManager.h"
#include "shell/startup/App.h"
#include "templates/enemies/EnemyTemplates.h"

namespace {

constexpr int kSoldiers = 60;
constexpr float kTrackHalfWidth = 4;
constexpr float kNearest = 4;     // metres ahead of the squad
constexpr float kFarthest = 55;   // where the levels' enemies come into view
constexpr double kEnterGame = 7;  // seconds from the first scene to a built first level

struct GameFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("lanefire-draw-bench-" + std::to_string(::getpid()));
    GameFolder() { std::filesystem::remove_all(path); }
    ~GameFolder() { std::filesystem::remove_all(path); }
};

double ProcessCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

void Expect(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(std::string("draw benchmark: ") + what);
}

// The crowd in rows of 14 over the track's width, turned to face the squad; too tough to fall while drawn.
void SpreadEnemies(int count, float squadZ) {
    lf::PoolManager& pools = lf::PoolManager::Instance();
    const int kinds = int(std::size(lf::kEnemyKeys));
    for (int k = 0; k < kinds; ++k) pools.EnsureEnemyPoolCapacity(lf::kEnemyKeys[k], count / kinds + 2);
    const int columns = 14;
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const float x = -kTrackHalfWidth + 2 * kTrackHalfWidth * (float(i % columns) + 0.5f) / float(columns);
        const float z = squadZ + kNearest + (kFarthest - kNearest) * (float(i / columns) + 0.5f) / float(rows);
        lf::Enemy* enemy = pools.Get<lf::Enemy>(lf::kEnemyKeys[size_t(i % kinds)]);
        Expect(enemy != nullptr, "an enemy pool is empty");
        enemy->SetData(lf::EnemyData{{x, 0, z}, {0, 180, 0}, lf::Vec3(1.0f), 1e9f, {}});
    }
}

void Draw(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    GameFolder folder;
    std::filesystem::create_directories(folder.path);
    // A player past the start lesson, whose first level begins at the Start button.
    lf::KeyValueStore(folder.path.string()).SetInt("TUTORIAL_STARTGAME", 1);
    lf::GameOptions options;
    options.dataDir = folder.path.string();
    lf::Driver game(options);
    game.Step(kEnterGame);
    Expect(game.Execute("tap Start") == R"({"ok":true})", "no Start button after loading");
    game.Step(1);
    lf::PlayerManager* player = lf::PlayerManager::Current();
    Expect(player && player->player && player->crowdManager, "no squad in the level");
    lf::CrowdManager& squad = *player->crowdManager;
    if (squad.AgentCount() < kSoldiers) squad.AddMany(kSoldiers - squad.AgentCount(), false);
    SpreadEnemies(int(state.range(0)), player->player->Position().z);
    game.Step(0.3);  // the crowd picks each enemy's figure, the squad forms up and fires
    game.Device().EnableDrawing();
    lf::GlSurface& surface = *game.Device().Surface();
    lf::DrawingSystem& drawing = game.Game().Drawing();
    // The first frame compiles the driver's shaders and uploads every mesh: no part of the cost of a frame.
    drawing.DrawNow();
    surface.Finish();
    const double cpuBefore = ProcessCpuMilliseconds();
    for (auto _ : state) {
        drawing.DrawNow();
        surface.Finish();
    }
    // The rasteriser's threads work on the frame too: their time, with the calling thread's, is the frame's cost
    // to the machine, which a busy machine stretches less than the wall time.
    state.counters["cpu_ms"] = (ProcessCpuMilliseconds() - cpuBefore) / double(state.iterations());
    // LANEFIRE_BENCH_SHOT_DIR keeps the drawn frame as Draw-N.png, to look at what was timed.
    if (const char* dir = std::getenv("LANEFIRE_BENCH_SHOT_DIR")) {
        lf::SavePng(surface.ReadPixels(), std::string(dir) + "/Draw-" + std::to_string(state.range(0)) + ".png");
    }
    const lf::RenderStats& stats = drawing.ActiveRenderer()->Stats();
    state.counters["draws"] = double(stats.drawCalls);
    state.counters["triangles"] = double(stats.triangles);
    state.counters["meshes"] = double(stats.meshes);
    state.counters["enemies"] = double(lf::EnemyCrowdManager::ActiveEnemyCount());
    state.counters["soldiers"] = double(player->GetSoldierCount());
    state.counters["samples"] = double(surface.Samples());
}
BENCHMARK(Draw)->Arg(0)->Arg(300)->Arg(1500)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
