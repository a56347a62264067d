/*
 * Runs callbacks later from coroutines and keeps one panel up while any of them is pending. Both
 * StartWaiting overloads show the panel, take an id, start a routine and pass its handle to
 * Record. The routine finishes through EndRecord, which hides the panel once waits_ is empty, so
 * overlapping waits share it.
 */
#include "game/interface/quality/WaitingPanelController.h"

#include "game/interface/SceneSingleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Game::GlobalComponent::Quality {

namespace {
Game::UI::SceneSingleton<WaitingPanelController> g_instance;
}

WaitingPanelController* WaitingPanelController::Instance() { return g_instance.Get(); }

void WaitingPanelController::Awake() { g_instance.Register(this); }

void WaitingPanelController::OnDestroy() { g_instance.Unregister(this); }

int WaitingPanelController::NextID() {
    const int id = ++lastID;
    // Wrapped by hand because incrementing INT_MAX would be signed overflow, which is undefined.
    if (id == INT_MAX) lastID = INT_MIN;
    return id;
}

bool WaitingPanelController::IsActivate() const {
    const Engine::GameObject* panel = PanelWaiting.Get();
    return panel && panel->activeSelf();
}

void WaitingPanelController::ShowPanel(bool shown) {
    if (Engine::GameObject* panel = PanelWaiting.Get(); panel && panel->activeSelf() != shown) panel->SetActive(shown);
}

void WaitingPanelController::StartWaiting(std::function<void()> callback, int frameCount) {
    ShowPanel(true);
    const int id = NextID();
    // Called in frame 100 with a count of 3, the target is frame 103.
    Record(id, StartRoutine(FrameWait(id, Engine::Time::frameCount() + frameCount, std::move(callback))));
}

void WaitingPanelController::StartWaiting(std::function<void()> callback, std::function<bool()> checkFunction) {
    ShowPanel(true);
    m_checkFunction = checkFunction;
    const int id = NextID();
    Record(id, StartRoutine(ConditionWait(id, std::move(checkFunction), std::move(callback))));
}

void WaitingPanelController::Record(int id, Engine::RoutineHandle routine) {
    // A controller that cannot run routines (inactive) never ends the wait: keep the panel honest.
    if (!routine.isRunning()) {
        EndRecord(id);
        return;
    }
    waits_[id] = routine;
}

void WaitingPanelController::EndRecord(int id) {
    waits_.erase(id);
    // Routines that stopped without reaching EndRecord are dropped as well, or their handles would
    // hold the panel open.
    std::erase_if(waits_, [](const auto& wait) { return !wait.second.isRunning(); });
    if (waits_.empty()) ShowPanel(false);
}

Engine::Routine WaitingPanelController::FrameWait(int id, int target, std::function<void()> callback) {
    // Waiting comes before the first test, so a count of zero or less still defers the callback to
    // an end of frame.
    co_await Engine::EndOfFrame();
    while (Engine::Time::frameCount() < target) co_await Engine::EndOfFrame();
    EndRecord(id);
    if (callback) callback();
}

Engine::Routine WaitingPanelController::ConditionWait(int id, std::function<bool()> check,
                                                      std::function<void()> callback) {
    co_await Engine::EndOfFrame();
    while (check && !check()) co_await Engine::EndOfFrame();
    // The wait is closed first, so the callback no longer counts it as pending and may start a new
    // one.
    EndRecord(id);
    if (callback) callback();
}

}  // namespace Game::GlobalComponent::Quality
