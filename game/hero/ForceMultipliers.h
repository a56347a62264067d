#pragma once
namespace Game::Character::CharacterController {

// Push-force factors per kind of pushed body, held by explosions and the super kick (each owner sets its own).
class ForceMultipliers {
public:
    float none = 1.5f;
    float car = 2.0f;
    float motorcycle = 1.5f;
    float human = 5.0f;
    float ragdoll = 5.0f;
    float PDO = 1.5f;
    float hevyVehicle = 0.3f;
};

}  // namespace Game::Character::CharacterController
