#pragma once
// The hero's super kick, a component among his children. Only its reset and its button exist so far; the
// kick comes with the combat subsystem.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::Character {

class SuperKick : public Engine::Behaviour {
    ENGINE_COMPONENT(SuperKick)
public:
    // True while a kick runs; a get-in request is refused then.
    static inline bool isInKickState = false;
    Engine::Ref<Engine::GameObject> SuperKickButton;

    // Clears the ready-to-kick state and the class-wide kick flag and hides the button.
    void Reset() {
        isInKickState = false;
        if (Engine::GameObject* button = SuperKickButton.Get()) button->SetActive(false);
    }
};

}  // namespace Game::Character
