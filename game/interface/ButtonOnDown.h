#pragma once
// Press and release events of an element, for controls that act while held (a button raises its click only
// on release over it).
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/ui/EventInterfaces.h"

namespace Game::UI {

class ButtonOnDown : public Engine::Behaviour, public Engine::EventSystems::IPointerDownHandler {
    ENGINE_COMPONENT(ButtonOnDown)
public:
    Engine::BindingEvent<> OnDownEvents;

    void OnPointerDown(Engine::EventSystems::PointerEventData& eventData) override;
};

class ButtonOnUp : public Engine::Behaviour, public Engine::EventSystems::IPointerUpHandler {
    ENGINE_COMPONENT(ButtonOnUp)
public:
    Engine::BindingEvent<> OnUpEvents;

    void OnPointerUp(Engine::EventSystems::PointerEventData& eventData) override;
};

}  // namespace Game::UI
