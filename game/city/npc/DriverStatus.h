#pragma once
// The hit entity placed in a vehicle for its driver, the hero's or an NPC's. For an NPC driver it takes its
// health, defence and faction from the status on the driver's NPC template; when it dies the NPC driver dies in
// his seat and the hit target goes back to its pool.
#include "game/hero/damage/HitEntity.h"

#include "engine/core/GameObject.h"

namespace Game::Enemy {

class DriverStatus : public Game::Character::CharacterController::HitEntity {
    ENGINE_COMPONENT(DriverStatus)
public:
    Engine::Ref<Engine::GameObject> driver;
    // Shots at the vehicle can hurt the driver (false: armoured).
    bool vulnerable = false;

    // Stands for the hero (his seat in a vehicle).
    bool IsPlayer() const { return Faction == Game::Character::CharacterController::Faction::Player; }
    // Armoured: only instant hits reach the driver.
    bool InArmoredVehicle() const { return !vulnerable; }

    void Init(Engine::GameObject* driverObject, bool isVulnerable);
    // Armour first (a robot-car hero is hit anyway); the hero's crime; then the hero himself takes the hit, or
    // this status for an NPC driver.
    void OnHit(DamageType damageType, Game::Character::CharacterController::HitEntity* owner, float damage,
               const Engine::Vector3& hitPos, const Engine::Vector3& hitVector, float defenceReduction) override;
    // The hero dies at the wheel, an NPC driver in his seat; the status goes back to its pool.
    void OnDie() override;

    // Re-initialised as the hero's status in a package car: his health, maximum, defence and faction.
    void InitRcc(bool isVulnerable, const Game::Character::CharacterController::HitEntity* hero) {
        vulnerable = isVulnerable;
        Initialization(false);
        if (!hero) return;
        driver = hero->gameObject();
        Health.Setup(hero->Health.Current, hero->Health.Max);
        Defence = hero->Defence;
        Faction = hero->Faction;
    }
};

}  // namespace Game::Enemy
