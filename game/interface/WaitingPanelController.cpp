/*
 * Keeps a panel up while waits are running and counts them in m_Waits. StartWaiting adds one and
 * starts a coroutine, which takes it off again when its condition holds.
 */
#include "game/interface/WaitingPanelController.h"

#include "engine/core/GameObject.h"

#include <memory>

namespace Game::UI {

namespace {
Engine::Ref<WaitingPanelController> g_instance;
}

WaitingPanelController* WaitingPanelController::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<WaitingPanelController>();
    return g_instance.Get();
}

void WaitingPanelController::Awake() {
    // The first to wake stays registered; a later one does not replace it.
    if (!g_instance.Get()) g_instance = this;
}

void WaitingPanelController::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void WaitingPanelController::ShowPanel(bool shown) {
    if (m_Panel && m_Panel->activeSelf() != shown) m_Panel->SetActive(shown);
}

void WaitingPanelController::StartWaiting(std::function<void()> callback, std::function<bool()> check) {
    ++m_Waits;
    ShowPanel(true);
    StartRoutine(Wait(std::move(callback), std::move(check)));
}

void WaitingPanelController::StartWaiting(std::function<void()> callback, int frames) {
    // Shared, so copies of the std::function count down together. With 2 frames the test sees 2,
    // 1, 0 and passes at the third end of frame; with 0 it passes at the first.
    auto left = std::make_shared<int>(frames);
    StartWaiting(std::move(callback), [left] { return (*left)-- <= 0; });
}

Engine::Routine WaitingPanelController::Wait(std::function<void()> callback, std::function<bool()> check) {
    for (;;) {
        co_await Engine::EndOfFrame();
        // An empty check counts as fulfilled.
        if (check && !check()) continue;
        if (--m_Waits <= 0) {
            m_Waits = 0;
            ShowPanel(false);
        }
        // Called last, so a callback that starts another wait finds this one already taken off and
        // can show the panel again.
        if (callback) callback();
        co_return;
    }
}

}  // namespace Game::UI
