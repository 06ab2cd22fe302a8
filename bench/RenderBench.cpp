#include "engine/host/GlSurface.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "render/DemoScene.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// One frame of the demo track at 540x960: 60 soldiers and the argument's number of enemies, all posed in the
// shader, with outlines on the near enemies, shadows, a gate, text, a trail and sparks.
void DrawFigures(benchmark::State& state, bool outlines) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // LANEFIRE_BENCH_SAMPLES asks for that much multisampling, on the CPU's rasteriser too.
    const char* forced = std::getenv("LANEFIRE_BENCH_SAMPLES");
    const int samples = forced ? std::atoi(forced) : 4;
    lf::GlSurface surface(lf::GlSurfaceOptions{
        .width = 540, .height = 960, .samples = samples, .samplesInSoftware = forced ? samples : 0});
    lf::Renderer renderer;
    lf::FontLibrary fonts;
    renderer.SetDefaultFont(&fonts.Ui());
    lf::test::DemoScene scene;
    lf::RenderFrame frame;
    scene.Fill(frame, 60, int(state.range(0)));
    frame.settings.outlines = outlines;
    // The first frame compiles the driver's shaders and uploads every mesh: no part of the cost of a frame.
    renderer.Draw(frame, surface.DrawableSize());
    surface.Finish();
    for (auto _ : state) {
        renderer.Draw(frame, surface.DrawableSize());
        surface.Finish();
    }
    state.counters["draws"] = double(renderer.Stats().drawCalls);
    state.counters["triangles"] = double(renderer.Stats().triangles);
}

void DrawFigures(benchmark::State& state) { DrawFigures(state, true); }
void DrawFiguresNoOutline(benchmark::State& state) { DrawFigures(state, false); }

BENCHMARK(DrawFigures)->Arg(0)->Arg(300)->Arg(1500)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawFiguresNoOutline)->Arg(300)->Arg(1500)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
