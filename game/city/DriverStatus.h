#pragma once
// The hit entity placed in a vehicle for its driver. Only its set-up exists so far; completed with the city and
// vehicle subsystems.
#include "game/hero/HitEntity.h"

#include "engine/core/GameObject.h"

class DriverStatus : public HitEntity {
    ENGINE_COMPONENT(DriverStatus)
public:
    Engine::Ref<Engine::GameObject> driver;
    // Shots at the vehicle can hurt the driver.
    bool vulnerable = false;

    // Stands for the hero (his seat in a vehicle).
    bool IsPlayer() const { return Faction == Game::Character::CharacterController::Faction::Player; }

    void Init(Engine::GameObject* driverObject, bool isVulnerable) {
        driver = driverObject;
        vulnerable = isVulnerable;
        Initialization(true);
    }
};
