#pragma once
// On a pop-up panel: popupEnabled is set while it is shown, so the in-play ad timer does not break in over it.
// With several such panels the last one shown or hidden decides.
#include "engine/core/Behaviour.h"

namespace Game::UI {

class OverlayPopupPanels : public Engine::Behaviour {
    ENGINE_COMPONENT(OverlayPopupPanels)
public:
    static inline bool popupEnabled = false;

    void OnEnable() override { popupEnabled = true; }
    void OnDisable() override { popupEnabled = false; }
};

}  // namespace Game::UI
