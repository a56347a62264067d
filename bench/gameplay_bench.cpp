// The "GamePlay" scene as the game loads it: 1,000 rays of up to 300 m and 1,000 sphere casts over its city, from
// street to roof height and mostly downward (what traffic, pedestrians, weapons and the camera cast).
#include "content/ContentRegistry.h"

#include "engine/core/Core.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace Engine;

struct Probe {
    Vector3 origin, direction;
};

std::vector<Probe> Probes() {
    Rng rng(13);
    std::vector<Probe> out;
    for (int i = 0; i < 1000; ++i) {
        const Vector3 o(rng.Range(-480.0f, 480.0f), rng.Range(1.0f, 60.0f), rng.Range(-480.0f, 480.0f));
        Vector3 d(rng.Range(-1.0f, 1.0f), rng.Range(-0.6f, 0.1f), rng.Range(-1.0f, 1.0f));
        out.push_back({o, d.normalized()});
    }
    return out;
}

void LoadGamePlay() {
    Time::SetClock(std::make_shared<ManualClock>());
    Runtime::Reset();
    Prefs::UseInMemory();
    Content::RegisterAll();
    SceneManager::LoadSceneImmediate("GamePlay");
    for (int i = 0; i < 10; ++i) PlayerLoop::Frame(1.0 / 30.0);
}

void Probing(benchmark::State& state, float radius) {
    LoadGamePlay();
    const std::vector<Probe> probes = Probes();
    int hits = 0;
    for (auto _ : state) {
        for (const Probe& p : probes) {
            RaycastHit hit;
            hits += (radius > 0.0f ? Physics::SphereCast(p.origin, radius, p.direction, hit, 300.0f)
                                   : Physics::Raycast(p.origin, p.direction, hit, 300.0f))
                        ? 1
                        : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["probes"] = 1000;
    state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    Runtime::Reset();
}

void BM_GamePlayRays(benchmark::State& state) { Probing(state, 0.0f); }
BENCHMARK(BM_GamePlayRays)->Unit(benchmark::kMillisecond);

void BM_GamePlaySphereCasts(benchmark::State& state) { Probing(state, 0.3f); }
BENCHMARK(BM_GamePlaySphereCasts)->Unit(benchmark::kMillisecond);

}  // namespace
