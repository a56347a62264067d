#pragma once
// Gathers combo effect objects under the scene's ComboManager: when it starts and a manager exists, its
// object moves under the manager's object, keeping its world placement.
#include "engine/core/Behaviour.h"

namespace Game::Weapons {

class CombosPlaceholder : public Engine::Behaviour {
    ENGINE_COMPONENT(CombosPlaceholder)
public:
    void Start() override;
};

}  // namespace Game::Weapons
