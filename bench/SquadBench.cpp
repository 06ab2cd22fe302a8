// The player's squad at full size. SquadReflow: one frame, with no drawing, in which the survivors of a loss
// take their nearest free slots, as they do after every enemy that reaches the squad.
#include <benchmark/benchmark.h>

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "foundation/events/DefeatCause.h"
#include "foundation/pools/PoolManager.h"
#include "run/squad/CrowdManager.h"
#include "shell/startup/App.h"
#include "templates/run/ProjectileTemplates.h"
#include "templates/run/SoldierTemplates.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kMostFramesToReflow = 30;

void SquadReflow(benchmark::State& state) {
    lf::Engine engine(7);
    lf::RegisterAllTemplates();
    lf::PoolConfigData config;
    config.poolDatas = lf::SoldierPoolRows();
    for (lf::PoolData& row : lf::ProjectilePoolRows()) config.poolDatas.push_back(std::move(row));
    lf::SceneObject::Create("PoolManager").Add<lf::PoolManager>().config = &config;
    lf::CrowdManager& squad = *lf::BuildPlayerSide(nullptr).Get<lf::CrowdManager>();
    engine.Frame(kFrame);
    const auto size = static_cast<int32_t>(state.range(0));
    squad.InitGame(size);
    for (int i = 0; i < kMostFramesToReflow; ++i) engine.Frame(kFrame);
    for (auto _ : state) {
        state.PauseTiming();
        squad.RemoveMany(1, lf::DefeatCause::Enemy);
        // The survivors stand still for a moment; the frame after the freeze ends assigns their slots.
        for (int i = 0; i < kMostFramesToReflow && !squad.IsLossReflowing(); ++i) engine.Frame(kFrame);
        state.ResumeTiming();
        engine.Frame(kFrame);
        state.PauseTiming();
        squad.AddMany(1, false);
        for (int i = 0; i < kMostFramesToReflow; ++i) engine.Frame(kFrame);
        state.ResumeTiming();
    }
    state.counters["soldiers"] = squad.AgentCount();
}
BENCHMARK(SquadReflow)->Arg(300)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
