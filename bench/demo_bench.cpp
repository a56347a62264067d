// The "Demo" level's swarm: ten zombies and ten worms chasing the capsule humanoid over the navmesh, sent back to
// the far edge every 5 s so that they keep running after him rather than standing and hitting. One
// player-loop frame at 30 fps with the swarm chasing; the same swarm standing (their logic switched off, their
// bodies and agents still there); and the level without them. Chasing less standing is the chase's logic
// (target: 0.3 ms a frame for the twenty).
#include "content/ContentRegistry.h"

#include "game/city/npc/EntityManager.h"
#include "game/hero/damage/HitEntity.h"
#include "game/tools/demo/EnemyAI.h"

#include "engine/core/Core.h"
#include "engine/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using Engine::Vector3;
using Game::Character::Extras::AnimationState;
using Game::Character::Extras::EnemyAI;

constexpr double kFrame = 1.0 / 30.0;

Game::Character::CharacterController::HitEntity* LoadDemo() {
    Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
    Engine::Runtime::Reset();
    Engine::Prefs::UseInMemory();
    Content::RegisterAll();
    Engine::SceneManager::LoadSceneImmediate("Demo");
    // The start trigger lets the swarm loose on the first physics step.
    for (int i = 0; i < 10; ++i) Engine::PlayerLoop::Frame(kFrame);
    return Game::Character::Extras::EntityManager::Instance().Player();
}

// The humanoid keeps his health, and every 150 frames the swarm goes back to a row along the far edge.
void Hop(Game::Character::CharacterController::HitEntity* humanoid, int frame) {
    humanoid->Health.Current = humanoid->Health.Max;
    if (frame % 150 != 0) return;
    int i = 0;
    for (EnemyAI* enemy : Engine::FindObjectsOfType<EnemyAI>())
        enemy->transform()->SetPosition(Vector3(-19.0f + 2.0f * static_cast<float>(i++), 0, 26));
}

void BM_DemoSwarmChasing(benchmark::State& state) {
    auto* humanoid = LoadDemo();
    int frame = 0;
    int chasing = 0, samples = 0;
    for (auto _ : state) {
        Hop(humanoid, frame++);
        Engine::PlayerLoop::Frame(kFrame);
        if (frame % 30 == 0) {
            for (EnemyAI* enemy : Engine::FindObjectsOfType<EnemyAI>())
                chasing += enemy->animState == AnimationState::Walk || enemy->animState == AnimationState::Run;
            ++samples;
        }
    }
    state.counters["enemies"] = static_cast<double>(Engine::FindObjectsOfType<EnemyAI>().size());
    state.counters["chasing"] = samples ? static_cast<double>(chasing) / samples : 0.0;
    Engine::Runtime::Reset();
}
BENCHMARK(BM_DemoSwarmChasing)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_DemoSwarmStanding(benchmark::State& state) {
    auto* humanoid = LoadDemo();
    for (EnemyAI* enemy : Engine::FindObjectsOfType<EnemyAI>()) enemy->SetEnabled(false);
    int frame = 0;
    for (auto _ : state) {
        Hop(humanoid, frame++);
        Engine::PlayerLoop::Frame(kFrame);
    }
    state.counters["enemies"] = static_cast<double>(Engine::FindObjectsOfType<EnemyAI>().size());
    Engine::Runtime::Reset();
}
BENCHMARK(BM_DemoSwarmStanding)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_DemoWithoutSwarm(benchmark::State& state) {
    auto* humanoid = LoadDemo();
    for (EnemyAI* enemy : Engine::FindObjectsOfType<EnemyAI>()) Engine::Object::Destroy(enemy->gameObject());
    Engine::PlayerLoop::Frame(kFrame);
    int frame = 0;
    for (auto _ : state) {
        Hop(humanoid, frame++);
        Engine::PlayerLoop::Frame(kFrame);
    }
    state.counters["enemies"] = static_cast<double>(Engine::FindObjectsOfType<EnemyAI>().size());
    Engine::Runtime::Reset();
}
BENCHMARK(BM_DemoWithoutSwarm)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
