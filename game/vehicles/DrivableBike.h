#pragma once
// The bicycle kind: the rider's own animation drives the seated hero, it is mounted and left without door
// animations, a take from the pool sets nothing up, and its contacts only tell its controller how hard they
// were (the rider may be thrown off); no sounds, damage or breaking.
#include "game/vehicles/DrivableVehicle.h"

#include "engine/animation/Animator.h"

namespace Game::Vehicle {

class BikeTrigger;

class DrivableBike : public DrivableVehicle {
    ENGINE_COMPONENT(DrivableBike)
public:
    Engine::Ref<Game::Vehicle::BikeTrigger> BikeTrigger;

    // The animator on the bicycle's own object (the pedalling rider).
    Engine::Animator* animator();

    VehicleType GetVehicleType() override { return VehicleType::Bicycle; }
    bool HasEnterAnimation() override { return false; }
    bool HasExitAnimation() override { return false; }
    bool IsControlsPlayerAnimations() override { return true; }
    // Nothing: no health refill, centre of mass, paint or water sensor on a take.
    void Init() override {}
    void Drive(Game::Character::CharacterController::Player* driver) override;
    void GetOut() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
};

}  // namespace Game::Vehicle
