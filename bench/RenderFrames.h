#pragma once
// The timed loop of the render benchmarks: whole frames, each waited for on the GPU, and what the last one drew.
#include "engine/core/PlayerLoop.h"
#include "engine/render/Window.h"

#include <benchmark/benchmark.h>

inline void TimeRenderedFrames(benchmark::State& state) {
    for (auto _ : state) {
        Engine::PlayerLoop::Frame(1.0 / 60.0);
        Engine::Window::WaitForGpu();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawn"] = Engine::Window::visibleRenderersLastFrame();
    state.counters["calls"] = Engine::Window::drawCallsLastFrame();
}
