/*
 * Tracks the current room in one file-wide reference and announces its changes. Enter and Exit
 * both go through SetCurrent, then run the bound actions and last the subclass hook.
 */
#include "game/city/world/ClosedRoom.h"

#include "engine/core/Runtime.h"

namespace Game::Doors {

namespace {

Engine::Ref<ClosedRoom> g_current;

}  // namespace

void InvokeActions(const std::vector<std::function<void()>>& actions) {
    for (const auto& action : std::vector<std::function<void()>>(actions)) {
        // An empty function would throw when called, so unbound entries are skipped.
        if (action) action();
    }
}

Engine::Event<ClosedRoom*>& ClosedRoom::OnChangeCurrent() {
    static Engine::Event<ClosedRoom*> event;
    // The listeners belong to the running game: a runtime reset (tests) starts without them.
    static const bool subscribed = [] {
        Engine::Runtime::resetting().Add([] {
            event.Clear();
            g_current = nullptr;
        });
        return true;
    }();
    (void)subscribed;
    return event;
}

ClosedRoom* ClosedRoom::Current() { return g_current.Get(); }

void ClosedRoom::SetCurrent(ClosedRoom* room) {
    if (room == g_current.Get()) return;
    // Stored before the event is raised, so a listener that asks for Current sees the new room.
    g_current = room;
    OnChangeCurrent().Invoke(room);
}

bool ClosedRoom::CanEnter() const { return Current() != this; }

void ClosedRoom::Enter() {
    if (!CanEnter()) return;
    // Moving from one room to another therefore raises the event twice: first with null, then with
    // the new room.
    if (ClosedRoom* other = Current(); other && other != this) other->Exit();
    SetCurrent(this);
    InvokeActions(m_OnEnterEvent);
    EnterFunction();
}

void ClosedRoom::Exit() {
    if (Current() == this) SetCurrent(nullptr);
    InvokeActions(m_OnExitEvent);
    ExitFunction();
}

}  // namespace Game::Doors
