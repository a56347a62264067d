#pragma once
// The timed loop of the render benchmarks: whole frames, each waited for on the GPU, and what the last one drew.
// all_threads_ms is the CPU time of every thread of the process per frame (llvmpipe's drawing threads too): a
// figure the rest of the machine's load hardly moves, unlike the frame rate.
#include "engine/core/PlayerLoop.h"
#include "engine/render/Window.h"

#include <benchmark/benchmark.h>

#include <ctime>

inline double ProcessCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

inline void TimeRenderedFrames(benchmark::State& state) {
    const double start = ProcessCpuMilliseconds();
    for (auto _ : state) {
        Engine::PlayerLoop::Frame(1.0 / 60.0);
        Engine::Window::WaitForGpu();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["all_threads_ms"] = iterations > 0 ? (ProcessCpuMilliseconds() - start) / iterations : 0.0;
    state.counters["fps"] = benchmark::Counter(iterations, benchmark::Counter::kIsRate);
    state.counters["drawn"] = Engine::Window::visibleRenderersLastFrame();
    state.counters["calls"] = Engine::Window::drawCallsLastFrame();
}
