#pragma once
// The hit entity placed in a vehicle for its driver, the hero's or an NPC's. For an NPC driver it takes its
// health, defence and faction from the status on the driver's NPC template; when it dies the NPC driver dies in
// his seat and the hit target goes back to its pool.
#include "game/hero/HitEntity.h"

#include "engine/core/GameObject.h"

class DriverStatus : public HitEntity {
    ENGINE_COMPONENT(DriverStatus)
public:
    Engine::Ref<Engine::GameObject> driver;
    // Shots at the vehicle can hurt the driver (false: armoured).
    bool vulnerable = false;

    // Stands for the hero (his seat in a vehicle).
    bool IsPlayer() const { return Faction == Game::Character::CharacterController::Faction::Player; }

    void Init(Engine::GameObject* driverObject, bool isVulnerable);
    void OnDie() override;
};
