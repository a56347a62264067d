// Audio: cost of the per-frame mix hand-over with many sources, with no device and on the loopback device
// (which also renders the frame's samples).
#include "engine/audio/Audio.h"
#include "engine/core/Core.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Holds the manual clock and a silenced log for one run. The destructor resets the runtime while
// the manual clock is still installed, and only then puts the default clock and the log back.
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

void Run(benchmark::State& state, bool loopback) {
    World w;
    if (loopback) {
        Engine::AudioSettings::UseLoopbackDevice(48000);
    } else {
        Engine::AudioSettings::UseSilentDevice();
    }
    std::vector<float> tone(48000);
    // A square wave of 100 samples per period, 50 at 0.1 and 50 at -0.1, which is 480 Hz at this
    // rate. The one-second clip holds 480 whole periods, so it loops without a break.
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.1f * static_cast<float>((i % 100) < 50 ? 1 : -1);
    auto clip = Engine::AudioClip::Create("tone", tone, 1, 48000);
    const int n = static_cast<int>(state.range(0));
    Engine::GameObject::Create("ears")->AddComponent<Engine::AudioListener>();
    for (int i = 0; i < n; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("speaker");
        // Rows of 20 speakers one unit apart: number 45 stands at x 5, z 2.
        go->transform()->SetPosition(Engine::Vector3(static_cast<float>(i % 20), 0, static_cast<float>(i / 20)));
        auto* s = go->AddComponent<Engine::AudioSource>();
        s->SetClip(clip);
        // Without looping, the sources would run out after 50 frames of 0.02 s.
        s->SetLoop(true);
        s->SetSpatialBlend(1.0f);
        s->Play();
    }
    for (auto _ : state) Engine::PlayerLoop::Frame(0.02);
    // One item is one source in one frame, which makes runs with different source counts
    // comparable.
    state.SetItemsProcessed(state.iterations() * n);
    Engine::AudioSettings::UseSilentDevice();
}

void BM_MixNoDevice(benchmark::State& state) { Run(state, false); }
void BM_MixLoopback(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_MixNoDevice)->Arg(32)->Arg(256)->Arg(1000);
BENCHMARK(BM_MixLoopback)->Arg(32)->Arg(128);

}  // namespace
