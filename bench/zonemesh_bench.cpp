// The zone mesh generator's ear clipping (variant 3) on the largest outline it takes: 1,024 corners of a star,
// clockwise, every other corner reflex, so each scan has to look at many corners. Target: 1 s (its cubic bound).
#include "game/tools/zonemesh/EarClippingTechnique3.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

std::vector<Engine::Vector2> Star(int corners) {
    std::vector<Engine::Vector2> outline;
    for (int i = 0; i < corners; ++i) {
        const double angle = -2.0 * 3.14159265358979 * i / corners;  // clockwise, x right, y up
        const double r = i % 2 == 0 ? 100.0 : 80.0;
        outline.emplace_back(static_cast<float>(r * std::cos(angle)), static_cast<float>(r * std::sin(angle)));
    }
    return outline;
}

void BM_EarClipping3_1024Corners(benchmark::State& state) {
    const std::vector<Engine::Vector2> outline = Star(1024);
    for (auto _ : state) {
        std::optional<std::vector<int>> indices;
        std::string error;
        const bool ok = Game::Tools::EarClippingTechnique3::Triangulate(&outline, indices, error);
        if (!ok || !indices || indices->size() != 3u * 1022u) state.SkipWithError(("the star did not clip: " + error).c_str());
        benchmark::DoNotOptimize(indices);
    }
}
BENCHMARK(BM_EarClipping3_1024Corners)->Unit(benchmark::kMillisecond);

}  // namespace
