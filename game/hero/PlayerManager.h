#pragma once
// Owner of the current and the default hero. Only what the foundation calls exists so far; completed with the
// hero subsystem.
#include "game/combat/WeaponController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::Character::CharacterController {

class PlayerManager : public Engine::Behaviour {
    ENGINE_COMPONENT(PlayerManager)
public:
    // The default hero's weapon controller.
    Engine::Ref<WeaponController> defaultWeaponController;
    WeaponController* DefaultWeaponController() const { return defaultWeaponController.Get(); }
};

}  // namespace Game::Character::CharacterController
