#pragma once
// MainThreadQueue: work that other threads hand back to the main thread. Any thread may Post; the jobs
// system runs what was posted once per frame, before Update, in posting order. What a call posts while the
// queue is being run waits for the next frame. Each call is guarded: an exception is logged and ends only
// that call.
//
// The queue drains only while the jobs system exists; it is created by the first call of this module made
// on the main thread (Attach does nothing else), and again after every runtime reset. A reset drops what is
// still queued, and work posted later by tasks started before the reset is dropped too, so a callback never
// reaches objects of a runtime that is gone.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Engine {

class MainThreadQueue {
public:
    static void Post(std::function<void()> call);

    // Makes sure the queue is drained each frame. Main thread only (elsewhere it does nothing).
    static void Attach();
    // Runs everything queued so far, now (the frame does this by itself). Main thread only; false elsewhere.
    static bool Drain();

    static std::size_t pendingCount();
    static bool IsMainThread();
    // The thread that runs the player loop; the thread that first used the engine unless set.
    static void SetMainThread();

    // Grows at every runtime reset. Work tagged with an older value is dropped instead of run.
    static std::uint64_t generation();
    static void PostForGeneration(std::uint64_t generation, std::function<void()> call);
};

}  // namespace Engine
