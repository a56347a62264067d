#pragma once
// A persistent queue of callbacks run on the main thread, a few per frame.
#include "engine/core/Behaviour.h"

#include <deque>
#include <functional>

namespace Game::GlobalComponent {

class MainThreadExecuter : public Engine::Behaviour {
    ENGINE_COMPONENT(MainThreadExecuter)
public:
    using Runnable = std::function<void()>;

    int RunsPerFrame = 5;

    // The surviving instance, or null.
    static MainThreadExecuter* Instance();
    // Appends to the queue (main thread only).
    void Run(Runnable runnable);
    std::size_t queued() const { return runnables_.size(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::deque<Runnable> runnables_;
    bool registered_ = false;
};

}  // namespace Game::GlobalComponent
