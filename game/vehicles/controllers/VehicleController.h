#pragma once
// Base of every driving controller: the component that turns the player's input into the motion of the vehicle
// the hero drives. The vehicle takes one from the pool when the hero takes the wheel, attaches it and calls
// Init; when he gets out it calls DeInit with a callback that returns the controller to the pool. The same
// controller serves many vehicles over its life: what it learns of a vehicle is set in Init and dropped in
// DeInit.
//
// The base hands the camera and the on-screen control panel over, starts the engine sound, keeps the hero's
// stamina and health recovering while he drives, tests for drowning and switches the engine on and off.
#include "game/camera/CameraMode.h"
#include "game/vehicles/VehicleType.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"

#include <functional>
#include <string>

namespace Game::Character::CharacterController {
class Player;
}

namespace Game::Vehicle {

class DrivableVehicle;
class VehicleSpecific;

class VehicleController : public Engine::Behaviour {
    ENGINE_COMPONENT(VehicleController)
public:
    using Callback = std::function<void()>;

    static constexpr const char* DrowningMessage = "You are drowning.";

    Game::Character::Modes::Type CameraModeType = Game::Character::Modes::Type::ThirdPersonVehicle;
    std::string ConfigName = "Default";
    Game::Vehicle::VehicleType VehicleType = Game::Vehicle::VehicleType::Car;
    Engine::Ref<Engine::AudioSource> EngineAudioSource;
    Engine::Ref<Engine::AudioSource> BrakeAudioSource;
    Engine::Ref<Game::Character::CharacterController::Player> player;
    bool IsInitialized = false;
    Engine::Ref<Engine::RigidBody> MainRigidbody;
    Engine::Ref<Game::Vehicle::DrivableVehicle> DrivableVehicle;
    Engine::Vector3 primordialCenterOfMass;
    Engine::Ref<Game::Vehicle::VehicleSpecific> VehicleSpecific;
    bool engineEnabled = true;

    virtual Game::Vehicle::VehicleType GetVehicleType() { return VehicleType; }
    virtual void Init(Game::Vehicle::DrivableVehicle* vehicle);
    virtual void Animate(Game::Vehicle::DrivableVehicle* vehicle) { (void)vehicle; }
    // For callers without a callback: the vehicle is no longer driven by the player.
    void DeInit();
    void FixedUpdate() override;
    // Takes the controller apart and invokes the callback exactly once (the base at once).
    virtual void DeInit(const Callback& callbackAfterDeInit);
    virtual void StopVehicle(bool inMoment) { (void)inMoment; }
    // Contact effects on a hard contact.
    virtual void Particles(const Engine::Collision& collision) { (void)collision; }
    virtual void EnableEngine() { engineEnabled = true; }
    virtual void DisableEngine() { engineEnabled = false; }
    virtual bool EnabledToExit() { return true; }
    virtual void DropFrom() {}
    virtual void Drowning() { DisableEngine(); }
    virtual void SetCameraFollowTarget(Game::Vehicle::DrivableVehicle* vehicle);

    void SetInitialization(bool initialized) { IsInitialized = initialized; }

protected:
    // The hero's upgrade factors for driving, from his stats: top speed and push. A hero without the stat's
    // row (it reads 0) drives the vehicle as it is, not at no speed or with no push.
    float DrivingMaxSpeedUpgrade() const;
    float CarAccelerationUpgrade() const;
    // Whether each physics step while driving gives the rider's stamina back (a pedalled vehicle keeps its
    // own account of it).
    virtual bool RecoversRiderStamina() const { return true; }

private:
    void StepWhileDriving();
};

}  // namespace Game::Vehicle
