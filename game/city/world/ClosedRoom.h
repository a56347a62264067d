#pragma once
// A closed room (an interior or an arena) the hero enters through a room door. Exactly one room is current;
// quest tasks listen for the current room to change.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace Game::Doors {

// Runs editor-bound actions, over a copy: an action may change the list.
void InvokeActions(const std::vector<std::function<void()>>& actions);

class ClosedRoom : public Engine::Behaviour {
    ENGINE_COMPONENT(ClosedRoom)
public:
    // Editor-bound actions.
    std::vector<std::function<void()>> m_OnEnterEvent;
    std::vector<std::function<void()>> m_OnExitEvent;

    // Raised with the new current room (null when none).
    static Engine::Event<ClosedRoom*>& OnChangeCurrent();
    static ClosedRoom* Current();
    // Stores and announces a different room; the same one changes nothing.
    static void SetCurrent(ClosedRoom* room);

    // This room is not the current one.
    virtual bool CanEnter() const;
    // Leaves the current room first when another one is current.
    void Enter();
    // Clears the current room when it is this one; the exit actions run in any case.
    void Exit();

protected:
    virtual void EnterFunction() {}
    virtual void ExitFunction() {}
};

}  // namespace Game::Doors
