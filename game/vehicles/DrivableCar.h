#pragma once
// The car kind: it opens its doors (a pooled door model with its animation while NPC passengers get out),
// fights roll-over with an anti-roll torque from the wheels' compression, and cannot be entered while a door
// opens or while it sits deep in water.
#include "game/hero/IRopeDraggable.h"
#include "game/vehicles/DrivableVehicle.h"

#include "engine/core/Routine.h"
#include "engine/physics/WheelCollider.h"

#include <vector>

namespace Game::Vehicle {

class SteeringWheels;

class DrivableCar : public DrivableVehicle, public RopeNamespace::IRopeDraggable {
    ENGINE_COMPONENT(DrivableCar)
public:
    static constexpr float DefaultDoorDelay = 1.0f;

    Engine::Ref<Game::Vehicle::SteeringWheels> steeringWheels;
    Engine::Ref<Game::Vehicle::VehicleSpecific> vehicleSpecific;
    bool whileDoorOpenLock = false;
    std::vector<Engine::Ref<Engine::WheelCollider>> wheels;
    int wheelsLength = 0;
    bool HasEnterAnim = true;
    bool HasExitAnim = true;

    VehicleType GetVehicleType() override { return VehicleType::Car; }
    bool HasEnterAnimation() override { return HasEnterAnim; }
    bool HasExitAnimation() override { return HasExitAnim; }
    bool IsControlsPlayerAnimations() override { return false; }
    void ApplyStabilization(float force) override;
    void CheckLocationOnGround() override;
    bool IsAbleToEnter() override;
    void Drive(Game::Character::CharacterController::Player* driver) override;
    void DeInit() override;
    void OpenVehicleDoor(VehicleDoor door, bool isGettingIn) override;
    // The rope pulls its body: the brakes let go.
    RopeNamespace::RopeDragKind RopeKind() const override { return RopeNamespace::RopeDragKind::Car; }
    void OnRopeDrag(const RopeNamespace::RopePull& pull) override;

    void Awake() override;

private:
    void PutDoorModelBack();
    Engine::Routine DoorRoutine(Engine::Ref<Engine::GameObject> model, float delay);
};

}  // namespace Game::Vehicle
