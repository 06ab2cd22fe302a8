/*
 * Times one SmoothDamp step of 1/60 s toward a fixed target, each iteration starting from the
 * position the last one returned.
 */
#include "engine/core/Math.h"

#include <benchmark/benchmark.h>

#include <limits>

namespace {

void SmoothDampStep(benchmark::State& state) {
    lf::Vec3 position(0.0f), velocity(0.0f);
    for (auto _ : state) {
        position =
            lf::SmoothDamp(position, {1, 0, 2}, velocity, 0.08f, std::numeric_limits<float>::infinity(), 1.0f / 60);
        benchmark::DoNotOptimize(position);
    }
}
BENCHMARK(SmoothDampStep);

}  // namespace
