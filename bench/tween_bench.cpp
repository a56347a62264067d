// Tweens: cost of one frame's tween phase with many running tweens (pulsing buttons, moves, fades).
#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Declared first in each benchmark, so the manual clock is in place before the runtime is reset
// and before any object or tween is made. The destructor resets again, then takes the clock away
// and turns logging back on.
struct World {
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    World() {
        Engine::Log::SetEnabled(false);
        Engine::Time::SetClock(clock);
        Engine::Runtime::Reset();
    }
    ~World() {
        Engine::Runtime::Reset();
        Engine::Time::SetClock(nullptr);
        Engine::Log::SetEnabled(true);
    }
};

// range(0) endless yoyo transform tweens, one per object.
void BM_TransformTweensFrame(benchmark::State& state) {
    World w;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("t");
        // Endless loops keep the load constant: the timed frames step the same n tweens however
        // many iterations the library picks.
        Engine::DOScale(go->transform(), 1.2f, 0.3f).SetLoops(-1, Engine::LoopType::Yoyo);
    }
    for (auto _ : state) Engine::PlayerLoop::Frame(0.02);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TransformTweensFrame)->Arg(100)->Arg(1000)->Arg(5000);

// Sequences of three value tweens each, looping.
void BM_SequencesFrame(benchmark::State& state) {
    World w;
    const int n = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // The vector has its full size before the loop and never grows, so these pointers stay
        // valid while the lambdas hold copies of them.
        float* v = &values[static_cast<std::size_t>(i)];
        auto to = [v](float end) { return Engine::DOTween::To([v] { return *v; }, [v](float x) { *v = x; }, end, 0.2f); };
        // One loop lasts 3 x 0.2 = 0.6 s, or 30 frames of 0.02 s, and ends at 0, the value it
        // started from.
        Engine::DOTween::Sequence().Append(to(1.0f)).Append(to(0.5f)).Append(to(0.0f)).SetLoops(-1);
    }
    for (auto _ : state) Engine::PlayerLoop::Frame(0.02);
    // Counts sequences, not their inner tweens: 100 per frame for Arg(100), though 300 tweens were
    // made.
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SequencesFrame)->Arg(100)->Arg(1000);

// Making and finishing short tweens: the churn of hit effects.
void BM_CreateAndComplete(benchmark::State& state) {
    World w;
    Engine::GameObject* go = Engine::GameObject::Create("t");
    for (auto _ : state) {
        // Each duration equals the step of the Frame call below, so a single frame spans the whole
        // tween. The shared object is made outside the timing.
        for (int i = 0; i < 100; ++i) Engine::DOMove(go->transform(), Engine::Vector3(1, 2, 3), 0.02f);
        Engine::PlayerLoop::Frame(0.02);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CreateAndComplete);

}  // namespace
