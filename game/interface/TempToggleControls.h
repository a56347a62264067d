#pragma once
// Which control scheme a scene was laid out for; read by the scene, no behaviour of its own.
#include "engine/core/Behaviour.h"

namespace Game::UI {

class TempToggleControls : public Engine::Behaviour {
    ENGINE_COMPONENT(TempToggleControls)
public:
    bool mobileControl = false;
    bool IsMobileControl = false;
};

}  // namespace Game::UI
