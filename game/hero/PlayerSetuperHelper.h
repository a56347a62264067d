#pragma once
// On every hero object: what this hero has (rope, super flight, transformation panels) and the links to his
// main components, read when he is set up or switched in.
#include "game/camera/CameraMode.h"
#include "game/camera/ControlsType.h"
#include "game/combat/weapons/WeaponController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Game::Character::CharacterController {
class Player;
class PlayerInitializer;
class AnimationController;
}  // namespace Game::Character::CharacterController

namespace Game::Character::CharacterController {

class PlayerSetuperHelper : public Engine::Behaviour {
    ENGINE_COMPONENT(PlayerSetuperHelper)
public:
    Engine::Ref<Player> PlayerScript;
    Engine::Ref<Game::Weapons::WeaponController> WeaponController;
    Engine::Ref<Game::Character::CharacterController::AnimationController> AnimationController;
    Engine::Ref<PlayerInitializer> Initializer;
    // The camera mode this hero uses, and his camera collision set.
    Game::Character::Modes::Type CameraModeType = Game::Character::Modes::Type::ThirdPersonBig;
    std::string CollisionConfigName = "Default";
    bool Rope = false;
    bool SuperFly = false;
    bool SuperKick = false;
    // Control panels that get a transformation button; empty for heroes that cannot transform.
    std::vector<ControlsType> TransformationControlsPanels;
};

}  // namespace Game::Character::CharacterController
