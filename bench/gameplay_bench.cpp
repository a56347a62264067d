// The "GamePlay" scene as the game loads it: the city probes as rays of up to 300 m and as sphere casts.
#include "bench/CityProbes.h"
#include "content/ContentRegistry.h"

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Engine;

// Loads the scene once per benchmark, outside the timed loop, then casts the whole probe list
// through the physics world on each iteration. Both benchmarks share one body, and the radius
// alone picks the query: zero casts rays, anything above it casts spheres of that radius.
void LoadGamePlay() {
    Time::SetClock(std::make_shared<ManualClock>());
    Runtime::Reset();
    Prefs::UseInMemory();
    Content::RegisterAll();
    SceneManager::LoadSceneImmediate("GamePlay");
    // Ten frames of 1/30 s give the scene a third of a second of game time before the first cast.
    for (int i = 0; i < 10; ++i) PlayerLoop::Frame(1.0 / 30.0);
}

void Probing(benchmark::State& state, float radius) {
    LoadGamePlay();
    int hits = 0;
    for (auto _ : state) {
        for (const Bench::Probe& p : Bench::CityProbes()) {
            RaycastHit hit;
            hits += (radius > 0.0f ? Physics::SphereCast(p.origin, radius, p.direction, hit, 300.0f)
                                   : Physics::Raycast(p.origin, p.direction, hit, 300.0f))
                        ? 1
                        : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["probes"] = 1000;
    // Hits add up over the iterations, so the division gives hits per pass: 1800 hits in 3
    // iterations report 600.
    state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    Runtime::Reset();
}

void BM_GamePlayRays(benchmark::State& state) { Probing(state, 0.0f); }
BENCHMARK(BM_GamePlayRays)->Unit(benchmark::kMillisecond);

void BM_GamePlaySphereCasts(benchmark::State& state) { Probing(state, 0.3f); }
BENCHMARK(BM_GamePlaySphereCasts)->Unit(benchmark::kMillisecond);

}  // namespace
