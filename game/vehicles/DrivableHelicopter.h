#pragma once
// The helicopter kind: it spins and sounds its rotors, sets its drag from the rotor speed, carries a pooled gun
// while the hero flies it and puts extra navigation obstacles out with its own.
#include "game/vehicles/DrivableVehicle.h"

#include "engine/audio/AudioSource.h"

#include <vector>

namespace Game::Vehicle {

class HelicopterGunController;

class DrivableHelicopter : public DrivableVehicle {
    ENGINE_COMPONENT(DrivableHelicopter)
public:
    Engine::Ref<Engine::GameObject> GunController;
    Engine::Ref<Engine::Transform> MinigunPoint;
    std::vector<Engine::Ref<Engine::Transform>> RocketsPoints;
    Engine::Ref<Engine::Transform> BigBlade;
    Engine::Ref<Engine::Transform> SmallBlade;
    Engine::Ref<Engine::GameObject> AdditionalObstacles;
    float RigidbodyMaxDrag = 1.0f;
    // Degrees per physics step; the helicopter controller sets it while attached.
    float bladesRotateSpeed = 0.0f;
    Engine::Ref<HelicopterGunController> gunControllerLocal;
    Engine::Ref<Engine::AudioSource> bladesAudioSource;
    float maxBladeRotateSpeed = 0.0f;

    float CurrentBladesRotateSpeed() const { return bladesRotateSpeed; }
    void SetCurrentBladesRotateSpeed(float speed) { bladesRotateSpeed = speed; }
    // True without a helicopter controller, else the controller's ground flag.
    bool IsGrounded() const;
    // The rotor speed over its top speed; 0 while the top speed is unknown.
    float BladeRatio() const;

    VehicleType GetVehicleType() override { return VehicleType::Copter; }
    bool HasEnterAnimation() override { return true; }
    bool HasExitAnimation() override { return true; }
    bool IsControlsPlayerAnimations() override { return false; }
    void Init() override;
    void Drive(Game::Character::CharacterController::Player* driver) override;
    void GetOut() override;
    bool AddObstacle() override;
    void RemoveObstacle() override;

    void Awake() override;
    void FixedUpdate() override;

private:
    void ReturnGun();
};

}  // namespace Game::Vehicle
