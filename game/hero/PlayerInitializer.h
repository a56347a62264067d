#pragma once
// Starts a hero's components in their fixed order: animation controller, weapon controller, the hero (with
// his health), the surface sensor.
#include "game/combat/weapons/WeaponController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::Character::CharacterController {
class Player;
class SurfaceSensor;
class AnimationController;
}  // namespace Game::Character::CharacterController

namespace Game::Character::CharacterController {

class PlayerInitializer : public Engine::Behaviour {
    ENGINE_COMPONENT(PlayerInitializer)
public:
    // Missing ones are found on the hero's object (the sensor in its children).
    Engine::Ref<Game::Character::CharacterController::AnimationController> PlayerAm;
    Engine::Ref<Game::Weapons::WeaponController> PlayerWc;
    Engine::Ref<Player> PlayerStatus;
    Engine::Ref<SurfaceSensor> WaterSensor;

    void Initialaize();
};

}  // namespace Game::Character::CharacterController
