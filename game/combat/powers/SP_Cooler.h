#pragma once
// A power button with its own cooldown: a click presses the named virtual button for 0.1 s through the pusher
// on the same object (the power reacts as to a touch) and blocks the button while its loading image fills in
// ten steps of 0.2 s.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <string>

namespace Game::Character::CharacterController {

class SP_Cooler : public Engine::Behaviour {
    ENGINE_COMPONENT(SP_Cooler)
public:
    static constexpr float PressTime = 0.1f;
    static constexpr float FillStepTime = 0.2f;
    static constexpr float FillStep = 0.1f;

    Engine::Ref<Engine::UI::Button> PowerButton;
    Engine::Ref<Engine::UI::Image> LoadingImage;
    std::string PowerString;

    // Bound to the button's click.
    void PowerLaunched();

    static void DeclareMessages(Engine::MessageTable& m);

private:
    Engine::Routine Cool();
};

}  // namespace Game::Character::CharacterController
