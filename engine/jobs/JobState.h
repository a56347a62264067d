#pragma once
// Internal to engine/jobs: completion state shared by a job's handle and the threads that run it.
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine::Detail {

struct JobState {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool errorTaken = false;
    std::exception_ptr error;
    // Waited for before this state counts as complete (combined handles).
    std::vector<std::shared_ptr<JobState>> dependencies;

    void Finish(std::exception_ptr e) {
        {
            std::lock_guard lock(mutex);
            finished = true;
            error = std::move(e);
        }
        done.notify_all();
    }
    bool IsFinished() {
        for (auto& d : dependencies) {
            if (!d->IsFinished()) return false;
        }
        std::lock_guard lock(mutex);
        return finished;
    }
    void Wait() {
        for (auto& d : dependencies) d->Wait();
        std::unique_lock lock(mutex);
        done.wait(lock, [this] { return finished; });
    }
};

}  // namespace Engine::Detail
