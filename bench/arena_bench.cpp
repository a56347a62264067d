// Arena: a wave run with 30 living enemies (wave spawner, wave roulette rule, survival poison watching the
// spawner, result table): the time of every rule's per-frame call together, per frame. Goal: 0.1 ms or less.
#include "game/economy/WaveRouletteRule.h"
#include "game/missions/GameMode.h"
#include "game/missions/GameModeManager.h"
#include "game/missions/Manager.h"
#include "game/missions/ResultTableInterpreter.h"
#include "game/missions/WaveNPCGeneratorInterpreter.h"
#include "game/missions/ZombiePosionInterpreter.h"

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/damage/HitEntity.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using namespace Vorbek::GameModes::Inheritors;
using namespace Vorbek::SpawnSystem;

namespace {

constexpr int kLiving = 30;

void BM_ArenaWaveRuleProcess(benchmark::State& state) {
    Time::SetClock(std::make_shared<ManualClock>());
    Runtime::Reset();
    Prefs::UseInMemory();
    GameObject::Create("Floor")->AddComponent<BoxCollider>()->SetSize({60, 1, 60});
    GameObject::Create("Pools")->AddComponent<Game::GlobalComponent::PoolManager>();
    Templates::Register("BenchZombie", [](GameObject& root) { root.AddComponent<HitEntity>(); });
    GenerableData wave;
    // Used up once all live; the spawner still tests a spawn point at every attempt.
    wave.m_Blocks = {GenerableBlock{false, {GenerableSubblock{kLiving, Templates::Get("BenchZombie")->GetComponent<HitEntity>(), nullptr}}}};
    WaveNPCGeneratorInterpreter spawner;
    spawner.dataArrays = {CycleGenerableDataArray{0, {&wave}}};
    spawner.m_GenerateTime = 0.0f;
    for (int i = 0; i < 8; ++i)
        spawner.m_SpawnPoints.push_back(Vorbek::SpatialPoint{{-20.0f + 5.0f * static_cast<float>(i), 0.5f, 10.0f}});
    ZombiePosionInterpreter poison;
    poison.ZombieGenerator = &spawner;
    Roulette::WaveRouletteRule chips;
    WaveResultTableInterpreter table;
    Vorbek::GameModes::Rule rule;
    rule.m_RuleInterpreters = {&spawner, &poison, &chips, &table};
    Vorbek::GameModes::GameMode mode;
    mode.m_rules = {&rule};
    auto* manager = GameObject::Create("GameModes")->AddComponent<Game::Missions::GameModeManager>();
    manager->SetCurrentMod(&mode);
    Game::Missions::Manager::Activate();
    while (spawner.EntityCount() < kLiving) PlayerLoop::Frame(1.0 / 30.0);
    spawner.m_GenerateTime = 1.0f / 60.0f;  // an attempt every frame from here on

    using Clock = std::chrono::steady_clock;
    double seconds = 0.0;
    for (auto _ : state) {
        // One frame's calls, timed alone (the manager makes exactly these in its Update).
        const auto t0 = Clock::now();
        for (Vorbek::GameModes::RuleInterpreter* i : manager->ValidateRuleInterpreters) i->RuleProcess();
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
        PlayerLoop::Frame(1.0 / 30.0);
    }
    state.counters["living"] = spawner.EntityCount();
    state.counters["rule_process_ms_per_frame"] = 1e3 * seconds / static_cast<double>(state.iterations());
    Game::Missions::Manager::Deactivate();
    Runtime::Reset();
}
BENCHMARK(BM_ArenaWaveRuleProcess)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
