// Jobs: overhead of a parallel-for over small steps, and of a scheduled one completed at once (the
// street-light job's shape), against a plain loop.
#include "engine/jobs/NativeArray.h"
#include "engine/jobs/Parallel.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Fills an array with the square roots of its indices in three ways, so the cheap work per element
// lets the cost of handing it out stand out. Arrays are allocated before the timed loops, and
// items processed is iterations times size, which makes rates comparable between sizes.
void BM_PlainLoop(benchmark::State& state) {
    std::vector<float> out(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = std::sqrt(static_cast<float>(i));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainLoop)->Arg(1000)->Arg(100000);

void BM_ParallelFor(benchmark::State& state) {
    std::vector<float> out(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        // Each call writes only the element of its own index, so the calls share no data that
        // needs a lock.
        Engine::Parallel::For(0, static_cast<int>(out.size()), [&](int i) { out[static_cast<std::size_t>(i)] = std::sqrt(static_cast<float>(i)); }, 256);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParallelFor)->Arg(1000)->Arg(100000);

struct Job : Engine::IJobParallelFor {
    Engine::NativeArray<float> values;
    void Execute(int i) override { values[i] = std::sqrt(static_cast<float>(i)); }
};

void BM_ScheduleAndComplete(benchmark::State& state) {
    Job job;
    job.values = Engine::NativeArray<float>(static_cast<int>(state.range(0)), Engine::Allocator::TempJob);
    // Complete waits for the job, so the next iteration can schedule the same job over the same
    // array without two runs overlapping.
    for (auto _ : state) Engine::Schedule(job, job.values.Length(), 1).Complete();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ScheduleAndComplete)->Arg(100)->Arg(10000);

}  // namespace
