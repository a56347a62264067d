#pragma once
// The tank kind: two rows of wheel colliders driven by skid steering, a hinged turret with barrel and muzzle
// turned by a pooled gun while the hero drives, no help against roll-over, and contacts that crush vehicles
// (10000 explosion damage) instead of sounding or hurting the tank.
#include "game/vehicles/DrivableVehicle.h"

#include "engine/physics/WheelCollider.h"

#include <string>
#include <vector>

namespace Game::Vehicle {

class TankGunController;

class DrivableTank : public DrivableVehicle {
    ENGINE_COMPONENT(DrivableTank)
public:
    // Fewer wheels in a row cannot steer: the steering step reads the third of each row.
    static constexpr std::size_t MinWheelsPerRow = 3;
    static constexpr float CrushDamage = 10000.0f;

    Engine::Ref<Engine::GameObject> GunController;
    std::vector<Engine::Ref<Engine::Transform>> WheelTransformLeft;
    std::vector<Engine::Ref<Engine::Transform>> WheelTransformsRight;
    std::vector<Engine::Ref<Engine::WheelCollider>> WheelCollidersLeft;
    std::vector<Engine::Ref<Engine::WheelCollider>> WheelCollidersRight;
    std::vector<Engine::Ref<Engine::Transform>> UselessGearTransformsLeft;
    std::vector<Engine::Ref<Engine::Transform>> UselessGearTransformsRight;
    std::vector<Engine::Ref<Engine::Transform>> TrackBoneTransformsLeft;
    std::vector<Engine::Ref<Engine::Transform>> TrackBoneTransformsRight;
    Engine::Ref<Engine::Renderer> TrackObjectLeft;
    Engine::Ref<Engine::Renderer> TrackObjectRight;
    Engine::Ref<Engine::GameObject> ExhaustGasPoint;
    Engine::Ref<Engine::GameObject> Tower;
    Engine::Ref<Engine::GameObject> MainGun;
    Engine::Ref<Engine::GameObject> MainGunOut;
    Engine::Ref<TankGunController> gunControll;
    Engine::Ref<DrivableVehicle> hitTarget;

    // Empty when the tank can be driven, else what its template lacks.
    std::string SetupProblem() const;

    VehicleType GetVehicleType() override { return VehicleType::Tank; }
    bool HasEnterAnimation() override { return false; }
    bool HasExitAnimation() override { return false; }
    bool IsControlsPlayerAnimations() override { return false; }
    // A tank is not helped against roll-over.
    void ApplyStabilization(float force) override { (void)force; }
    // A tank whose template lacks a part logs why and is not driven.
    void Drive(Game::Character::CharacterController::Player* driver) override;
    void GetOut() override;
    void DeInit() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    void ReturnGun();
};

}  // namespace Game::Vehicle
