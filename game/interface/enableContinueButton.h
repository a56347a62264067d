#pragma once
// A continue button that unlocks a while after its screen opens, so a tap meant for the screen before does not
// skip this one. Counts real time: a paused game still unlocks it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Game::UI {

class enableContinueButton : public Engine::Behaviour {
    ENGINE_COMPONENT(enableContinueButton)
public:
    Engine::Ref<Engine::UI::Button> continueButton;
    float timeToEnableButton = 2.0f;
    float time = 0.0f;

    void OnEnable() override { Lock(); }
    void OnDisable() override { Lock(); }
    void Update() override;

private:
    void Lock();
};

}  // namespace Game::UI
