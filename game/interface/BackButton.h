#pragma once
// The device's back key (Escape on the desktop) presses the button on its object, while BackButtonsActive is
// set; panels that must not be left that way switch every back button off while they are shown.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Game::UI {

class BackButton : public Engine::Behaviour {
    ENGINE_COMPONENT(BackButton)
public:
    // Back buttons answer the back key only while this is set.
    static inline bool BackButtonsActive = true;
    static void ChangeBackButtonsStatus(bool active) { BackButtonsActive = active; }

    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::UI::Button> _button;
};

}  // namespace Game::UI
