#pragma once
// Parallel work over an index range, on the TBB worker threads.
//
//     Parallel::For(0, n, [&](int i) { out[i] = f(in[i]); });           // returns when every index is done
//     JobHandle h = Parallel::Schedule(0, n, body, [] { ... });          // returns at once; the callback runs
//                                                                         // on the main thread afterwards
//
// Every index in [begin, end) is run exactly once. Steps run concurrently: a step may touch only what no
// other step writes. An exception thrown by a step cancels the rest and is handed to the caller (For) or
// kept for JobHandle::Complete (Schedule).
//
// IJobParallelFor is the job-object form: a small value type with Execute(index), copied when scheduled.
#include "engine/jobs/JobHandle.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {

class Parallel {
public:
    static void For(int begin, int end, const std::function<void(int)>& body, int batchSize = 1);
    static JobHandle Schedule(int begin, int end, std::function<void(int)> body, int batchSize = 1);
    // onComplete runs on the main thread in the first frame after the work ended (not after a runtime reset),
    // whether or not it failed; Complete() on the handle tells which.
    static JobHandle Schedule(int begin, int end, std::function<void(int)> body, std::function<void()> onComplete,
                              int batchSize = 1);
    // Threads that may run steps at once (the caller included).
    static int maxConcurrency();
};

struct IJobParallelFor {
    virtual ~IJobParallelFor() = default;
    virtual void Execute(int index) = 0;
};

// Schedules a copy of job over [0, arrayLength) in batches of innerloopBatchCount indices.
template <typename Job>
    requires std::is_base_of_v<IJobParallelFor, Job>
JobHandle Schedule(const Job& job, int arrayLength, int innerloopBatchCount) {
    auto copy = std::make_shared<Job>(job);
    return Parallel::Schedule(0, arrayLength, [copy](int i) { copy->Execute(i); }, innerloopBatchCount);
}

// Runs job over [0, arrayLength) on the calling thread, in order.
template <typename Job>
    requires std::is_base_of_v<IJobParallelFor, Job>
void Run(Job& job, int arrayLength) {
    for (int i = 0; i < arrayLength; ++i) job.Execute(i);
}

}  // namespace Engine
