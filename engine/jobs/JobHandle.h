#pragma once
// JobHandle: names scheduled work (a parallel-for or a background task). Complete() waits for it on the
// calling thread; once done, what the work threw is thrown again from Complete (once). A default handle is
// already complete.
#include <exception>
#include <memory>

namespace Engine {

namespace Detail {
struct JobState;
}

class JobHandle {
public:
    JobHandle() = default;
    explicit JobHandle(std::shared_ptr<Detail::JobState> state) : state_(std::move(state)) {}

    bool IsCompleted() const;
    // Waits until the work has finished. Rethrows the work's exception the first time it is asked.
    void Complete();
    // The work failed (its exception is kept until Complete hands it over).
    bool failed() const;

    // Waits for every handle.
    static void CompleteAll(JobHandle& a, JobHandle& b);
    // A handle that completes when both have.
    static JobHandle CombineDependencies(const JobHandle& a, const JobHandle& b);

private:
    std::shared_ptr<Detail::JobState> state_;
};

}  // namespace Engine
