// What lying pickups cost the game: 20 dropped by the pickup manager and 60 more standing where respawners put
// them, each spinning every frame and checking its sector every 2 s, against the same world without them. One
// frame of 0.02 s is one physics step. Target: their work at most 0.05 ms a step (the difference of the two).
#include "game/economy/PickUp.h"
#include "game/economy/PickUpManager.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/SectorManager.h"

#include "engine/core/Core.h"
#include "engine/core/Templates.h"
#include "engine/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void World(int pickups) {
    Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
    Engine::Runtime::Reset();
    Engine::Prefs::UseInMemory();
    Engine::Log::SetEnabled(false);
    Engine::GameObject* managers = Engine::GameObject::Create("Managers");
    managers->AddComponent<Game::GlobalComponent::PoolManager>();
    auto* sectors = managers->AddComponent<Game::GlobalComponent::SectorManager>();
    sectors->dynamicWorldCenter = managers->transform();
    auto* manager = managers->AddComponent<Game::PickUps::PickUpManager>();
    Engine::Templates::Register("BenchCash", [](Engine::GameObject& root) {
        auto* cash = root.AddComponent<Game::PickUps::MoneyPickup>();
        cash->RotateCenter = Engine::GameObject::Create("Spin", root.transform());
    });
    manager->Pickups = {Engine::Templates::Get("BenchCash")};
    for (int i = 0; i < pickups; ++i) {
        const Engine::Vector3 at(static_cast<float>(i % 10) * 3.0f, 0.0f, static_cast<float>(i / 10) * 3.0f);
        if (i < 20) {
            manager->GenerateMoneyOnPoint(at);
        } else {
            Engine::Object::Instantiate(Engine::Templates::Get("BenchCash"), at, Engine::Quaternion::identity)->SetActive(true);
        }
    }
    for (int i = 0; i < 10; ++i) Engine::PlayerLoop::Frame(0.02);
}

void Steps(benchmark::State& state, int pickups) {
    World(pickups);
    for (auto _ : state) Engine::PlayerLoop::Frame(0.02);
    state.counters["lying"] = static_cast<double>(Engine::FindObjectsOfType<Game::PickUps::PickUp>().size());
    Engine::Runtime::Reset();
    Engine::Log::SetEnabled(true);
}

void BM_EightyLyingPickups(benchmark::State& state) { Steps(state, 80); }
void BM_NoPickups(benchmark::State& state) { Steps(state, 0); }

}  // namespace

BENCHMARK(BM_EightyLyingPickups)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_NoPickups)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
