#pragma once
// InputButton: clicks its interface button when the named virtual button goes down, so a key (or any other
// writer of the name) works the on-screen button.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <string>

namespace Game::Character {

class InputButton : public Engine::Behaviour {
    ENGINE_COMPONENT(InputButton)
public:
    std::string InputButtonName;

    void Update() override;

private:
    Engine::Ref<Engine::UI::Button> button;
};

}  // namespace Game::Character
