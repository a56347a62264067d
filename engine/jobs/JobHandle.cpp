/*
 * Waits on, queries and joins jobs through the JobState that a handle shares with the running
 * work. A combined state has no work of its own: it lists other states as dependencies, and
 * waiting, failure checks and error pickup walk that tree recursively.
 */
#include "engine/jobs/JobHandle.h"

#include "engine/jobs/JobState.h"

namespace Engine {
namespace {

// Dependencies are searched depth first and one error is handed out per call. If both halves of a
// combined handle failed, its first Complete throws a's error and its second throws b's.
std::exception_ptr TakeError(Detail::JobState& s) {
    for (auto& d : s.dependencies) {
        if (auto e = TakeError(*d)) return e;
    }
    std::lock_guard lock(s.mutex);
    if (!s.error || s.errorTaken) return nullptr;
    s.errorTaken = true;
    return s.error;
}

}  // namespace

bool JobHandle::IsCompleted() const { return !state_ || state_->IsFinished(); }

void JobHandle::Complete() {
    if (!state_) return;
    state_->Wait();
    if (auto e = TakeError(*state_)) std::rethrow_exception(e);
}

bool JobHandle::failed() const {
    if (!state_ || !state_->IsFinished()) return false;
    // Ignores errorTaken, so failed() stays true after Complete has thrown the error.
    auto anyError = [](auto& self, Detail::JobState& s) -> bool {
        for (auto& d : s.dependencies) {
            if (self(self, *d)) return true;
        }
        std::lock_guard lock(s.mutex);
        return static_cast<bool>(s.error);
    };
    return anyError(anyError, *state_);
}

void JobHandle::CompleteAll(JobHandle& a, JobHandle& b) {
    // Both are waited for even when the first one failed.
    std::exception_ptr first;
    try {
        a.Complete();
    } catch (...) {
        first = std::current_exception();
    }
    b.Complete();
    if (first) std::rethrow_exception(first);
}

JobHandle JobHandle::CombineDependencies(const JobHandle& a, const JobHandle& b) {
    auto state = std::make_shared<Detail::JobState>();
    if (a.state_) state->dependencies.push_back(a.state_);
    if (b.state_) state->dependencies.push_back(b.state_);
    // Nothing calls Finish on a combined state; without this, Wait would block forever once the
    // dependencies were done.
    state->finished = true;
    return JobHandle(state);
}

}  // namespace Engine
