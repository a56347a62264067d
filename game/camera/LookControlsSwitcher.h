#pragma once
// LookControlsSwitcher: sits on the aim pad's element. Touching it hands steering from the rotate pad to the
// aim pad and holds its buttons ("Aim" and "Fire"); letting go, losing focus or disabling hands steering
// back and releases them.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/ButtonHandler.h"
#include "engine/ui/EventInterfaces.h"

#include <string>
#include <vector>

namespace Game::Character {
class JoyPad;
class TouchPad;
}  // namespace Game::Character

namespace Game::Character {

class LookControlsSwitcher : public Engine::Behaviour,
                             public Engine::EventSystems::IPointerDownHandler,
                             public Engine::EventSystems::IPointerUpHandler {
    ENGINE_COMPONENT(LookControlsSwitcher)
public:
    Engine::Ref<::Game::Character::TouchPad> TouchPad;
    Engine::Ref<::Game::Character::JoyPad> JoyPad;
    Engine::Ref<Engine::ButtonHandler> ButtonHandler;
    std::vector<std::string> InputButtons = {"Aim", "Fire"};

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

    void OnPointerDown(Engine::EventSystems::PointerEventData& eventData) override;
    void OnPointerUp(Engine::EventSystems::PointerEventData& eventData) override;

    void ResertLookControlsSwitcher();

private:
    bool holding = false;
};

}  // namespace Game::Character
