/*
 * Hands callbacks from a first-in, first-out queue to the frame update, with one shared instance
 * that outlives scene loads.
 */
#include "game/foundation/MainThreadExecuter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::GlobalComponent {

namespace {
Engine::Ref<MainThreadExecuter> g_instance;
}

MainThreadExecuter* MainThreadExecuter::Instance() { return g_instance.Get(); }

void MainThreadExecuter::Awake() {
    if (g_instance.Get() && g_instance != this) {
        Destroy(gameObject());
        return;
    }
    g_instance = this;
    registered_ = true;
    DontDestroyOnLoad(transform()->root()->gameObject());
}

void MainThreadExecuter::OnDestroy() {
    // A duplicate turned away in Awake has registered_ false, so its end leaves the shared
    // instance alone.
    if (registered_ && g_instance == this) g_instance = nullptr;
}

void MainThreadExecuter::Run(Runnable runnable) { runnables_.push_back(std::move(runnable)); }

void MainThreadExecuter::Update() {
    for (int i = 0; i < RunsPerFrame && !runnables_.empty(); ++i) {
        // Taken off the queue before it runs, so a callback may call Run itself.
        Runnable next = std::move(runnables_.front());
        runnables_.pop_front();
        if (next) next();
    }
}

}  // namespace Game::GlobalComponent
