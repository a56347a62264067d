/*
 * Runs a body over an index range with TBB, either blocking the caller (For) or from a WorkerPool
 * thread that itself calls For (Schedule). A scheduled job reports along two paths: its error goes
 * into the shared JobState, its callback into MainThreadQueue.
 */
#include "engine/jobs/Parallel.h"

#include "engine/jobs/JobState.h"
#include "engine/jobs/MainThreadQueue.h"
#include "engine/jobs/WorkerPool.h"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/info.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/partitioner.h>

#include <algorithm>

namespace Engine {

void Parallel::For(int begin, int end, const std::function<void(int)>& body, int batchSize) {
    if (end <= begin || !body) return;
    // A batchSize of zero or less becomes 1, since blocked_range requires a positive grain size.
    const int grain = std::max(1, batchSize);
    // simple_partitioner: batches of exactly `grain` indices, as a batch count asks for.
    tbb::parallel_for(
        tbb::blocked_range<int>(begin, end, static_cast<std::size_t>(grain)),
        [&body](const tbb::blocked_range<int>& r) {
            for (int i = r.begin(); i != r.end(); ++i) body(i);
        },
        tbb::simple_partitioner());
}

JobHandle Parallel::Schedule(int begin, int end, std::function<void(int)> body, int batchSize) {
    return Schedule(begin, end, std::move(body), {}, batchSize);
}

JobHandle Parallel::Schedule(int begin, int end, std::function<void(int)> body, std::function<void()> onComplete,
                             int batchSize) {
    auto state = std::make_shared<Detail::JobState>();
    // Read at scheduling time, not at the end of the work: if a reset moves the generation from 5
    // to 6 meanwhile, the callback is still tagged 5 and gets dropped.
    const std::uint64_t generation = MainThreadQueue::generation();
    // Done here because Attach does nothing on the pool thread that later posts the callback.
    if (onComplete) MainThreadQueue::Attach();
    Detail::WorkerPool::Instance().Submit(
        [state, begin, end, batchSize, generation, body = std::move(body), onComplete = std::move(onComplete)] {
            std::exception_ptr error;
            try {
                // An empty range returns at once, yet the callback is still posted and the handle
                // still finishes.
                For(begin, end, body, batchSize);
            } catch (...) {
                // The pool runs work unguarded, so an exception leaving this lambda would
                // terminate the process.
                error = std::current_exception();
            }
            // Posted before the handle reads complete, so Complete() then a frame always sees the callback run.
            if (onComplete) MainThreadQueue::PostForGeneration(generation, onComplete);
            state->Finish(error);
        });
    return JobHandle(state);
}

int Parallel::maxConcurrency() { return tbb::info::default_concurrency(); }

}  // namespace Engine
