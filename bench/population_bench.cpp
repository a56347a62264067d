// Headless "GamePlay" frame cost as the city fills: the stored car and walker caps at 0, 1, 2, 4 and 8 times
// their defaults (as the quality menu would store them), frames of 1/30 s once the population has spawned
// (targets: each added car or walker 25 us a frame or less; 4 times the default 3 ms a frame or less).
#include "content/ContentRegistry.h"

#include "game/city/traffic/TrafficManager.h"
#include "game/foundation/BaseProfile.h"
#include "game/interface/quality/QualityManager.h"

#include "engine/core/Core.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Engine;

void BM_GamePlayPopulation(benchmark::State& state) {
    const int times = static_cast<int>(state.range(0));
    Time::SetClock(std::make_shared<ManualClock>());
    Runtime::Reset();
    Log::SetLevel(LogLevel::Warning);
    Prefs::UseInMemory();
    Content::RegisterAll();
    using Game::GlobalComponent::BaseProfile;
    using Game::GlobalComponent::Quality::QualityManager;
    const int walkers = QualityManager::CountPedestrians(), cars = QualityManager::CountVehicles();
    BaseProfile::StoreValue(walkers * times, "MaxCountPedestrians");
    BaseProfile::StoreValue(cars * times, "MaxCountVehicles");
    SceneManager::LoadSceneImmediate("GamePlay");
    NavigationSystem::Get().EnsureBuilt();
    // Ten seconds for the spawner to fill its caps around the hero.
    for (int i = 0; i < 300; ++i) PlayerLoop::Frame(1.0 / 30.0);
    for (auto _ : state) PlayerLoop::Frame(1.0 / 30.0);
    auto* traffic = Game::Traffic::TrafficManager::TryInstance();
    state.counters["cars"] = traffic ? traffic->currentVehicleCount : 0;
    state.counters["walkers"] = traffic ? traffic->PedestrianCount() : 0;
    state.counters["cap_cars"] = cars * times;
    state.counters["cap_walkers"] = walkers * times;
    Runtime::Reset();
}
BENCHMARK(BM_GamePlayPopulation)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
