// Splines: cost of points by distance (a ring course sampled every frame) and of rebuilding the table.
#include "engine/timeline/Spline.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

Engine::Spline Ring(int knots) {
    std::vector<Engine::Vector3> points;
    for (int i = 0; i < knots; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(knots);
        points.emplace_back(50.0f * std::cos(a), 5.0f * std::sin(3.0f * a), 50.0f * std::sin(a));
    }
    return Engine::Spline(points, true);
}

void BM_PointAtDistance(benchmark::State& state) {
    Engine::Spline s = Ring(static_cast<int>(state.range(0)));
    const float length = s.GetLength();
    float d = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.GetPointAtDistance(d));
        d = std::fmod(d + 0.37f, length);
    }
}
BENCHMARK(BM_PointAtDistance)->Arg(10)->Arg(200);

void BM_RebuildTable(benchmark::State& state) {
    Engine::Spline s = Ring(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        s.SetClosed(true);  // marks the table stale
        benchmark::DoNotOptimize(s.GetLength());
    }
}
BENCHMARK(BM_RebuildTable)->Arg(10)->Arg(200);

}  // namespace
