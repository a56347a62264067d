#pragma once
// BackgroundTask: one piece of work off the main thread, with its outcome handed back to the main thread.
//
//     BackgroundTask::Run([cfg] { cfg->Fetch(); },                   // on a worker thread
//                         [this](const TaskOutcome& o) { ... });       // on the main thread, a later frame
//
// Workers are threads of our own (not the parallel-for threads), so a task may block or sleep without
// slowing parallel work. The completion is dropped when the runtime resets in between. A failed task
// without a completion callback logs a warning with the error's text.
#include "engine/jobs/JobHandle.h"

#include <exception>
#include <functional>
#include <string>

namespace Engine {

struct TaskOutcome {
    bool succeeded = true;
    std::string error;            // what() of the exception, when it failed
    std::exception_ptr exception; // the exception itself
};

class BackgroundTask {
public:
    static JobHandle Run(std::function<void()> work, std::function<void(const TaskOutcome&)> onComplete = {});
    // Threads that run background tasks at most at once.
    static int maxWorkers();
    // Tasks queued or running.
    static int pendingCount();
};

}  // namespace Engine
