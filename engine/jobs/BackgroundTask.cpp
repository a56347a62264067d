/*
 * Runs a function on the worker pool and reports its end in two ways: through the returned
 * JobHandle, which shares a JobState with the worker, and through an optional callback posted to
 * the main thread queue. An exception from the work is caught and passed to both.
 */
#include "engine/jobs/BackgroundTask.h"

#include "engine/core/Log.h"
#include "engine/jobs/JobState.h"
#include "engine/jobs/MainThreadQueue.h"
#include "engine/jobs/WorkerPool.h"

namespace Engine {
namespace {

// Rethrowing is the way to reach the message. The pointer must not be null, so the caller tests it
// first.
std::string Describe(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

JobHandle BackgroundTask::Run(std::function<void()> work, std::function<void(const TaskOutcome&)> onComplete) {
    auto state = std::make_shared<Detail::JobState>();
    // Without work the handle is already finished when returned, and onComplete is not called.
    if (!work) {
        state->Finish(nullptr);
        return JobHandle(state);
    }
    // Read when the task starts, not when it ends, so the callback is posted under the generation
    // that started it.
    const std::uint64_t generation = MainThreadQueue::generation();
    if (onComplete) MainThreadQueue::Attach();
    Detail::WorkerPool::Instance().Submit(
        [state, generation, work = std::move(work), onComplete = std::move(onComplete)]() mutable {
            std::exception_ptr error;
            try {
                work();
            } catch (...) {
                error = std::current_exception();
            }
            // Drop what the work captured here, on its own thread, not later on the main thread.
            work = nullptr;
            TaskOutcome outcome;
            if (error) {
                outcome.succeeded = false;
                outcome.error = Describe(error);
                outcome.exception = error;
            }
            // Posted before the handle reads complete, so Complete() then a frame always sees the callback run.
            if (onComplete) {
                MainThreadQueue::PostForGeneration(
                    generation, [onComplete = std::move(onComplete), outcome] { onComplete(outcome); });
            } else if (error) {
                Log::Warning("Background task failed: {}", outcome.error);
            }
            state->Finish(error);
        });
    return JobHandle(state);
}

int BackgroundTask::maxWorkers() { return Detail::WorkerPool::Instance().maxThreads(); }

int BackgroundTask::pendingCount() { return Detail::WorkerPool::Instance().pending(); }

}  // namespace Engine
