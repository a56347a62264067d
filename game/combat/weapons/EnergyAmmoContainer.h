#pragma once
// A reserve that, for the hero, is his stamina: its count is the stamina's current value.
#include "game/combat/weapons/JointAmmoContainer.h"

namespace Game::Character::CharacterController {
class Player;
}

namespace Game::Weapons {

class EnergyAmmoContainer : public JointAmmoContainer {
    ENGINE_COMPONENT(EnergyAmmoContainer)
public:
    bool IsPlayer = false;
    // The hero whose stamina is the count; taken when the container is created.
    Engine::Ref<Game::Character::CharacterController::Player> stamina;

    int GetAmmoCount() const override;

    void Awake() override;
};

}  // namespace Game::Weapons
