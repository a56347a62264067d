#pragma once
// Internal to engine/services: the clock and delivery of every stand-in service.
//
// A service's inner work ("the network answered") is scheduled with After and runs on the main thread once
// its delay of real time has passed, in the frame's BeforeUpdate, ahead of the main-thread queue. What the
// game sees (its callbacks) is handed over with Deliver, through the engine's main-thread queue, so every
// callback reaches the game on the main thread, in the order it was delivered, and guarded.
//
// After may be called from any thread; a request made off the main thread starts its delay at the next
// frame. A runtime reset drops everything pending and runs the services' reset hooks.
#include "engine/core/EngineSystem.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace Engine::Detail {

class ServiceScheduler {
public:
    static ServiceScheduler& Instance();

    void After(double delaySeconds, std::function<void()> action);
    // Runs what is due. Main thread.
    void Tick();
    void Clear();
    std::size_t pendingCount();

    // A callback for the game, through the main-thread queue.
    static void Deliver(std::function<void()> call);
    // Runs f now on the main thread, else hands it to the main thread.
    static void OnMainThread(std::function<void()> f);
    // Makes sure the frame ticks the services (and drains the main-thread queue).
    static void Attach();
    // Called at every runtime reset, in registration order, after pending work is dropped.
    static void AddResetHook(std::function<void()> hook);

private:
    struct Op {
        std::int64_t due = 0;
        bool stamped = false;
        std::int64_t delay = 0;
        std::uint64_t sequence = 0;
        std::function<void()> action;
    };
    std::mutex mutex_;
    std::vector<Op> ops_;
    std::uint64_t nextSequence_ = 1;
};

class ServicesSystem final : public EngineSystem {
public:
    // Before the main-thread queue (order -1000) so what a due step delivers reaches the game this frame.
    int order() const override { return -1100; }
    void BeforeUpdate() override;
};

}  // namespace Engine::Detail
