#pragma once
// Flies the helicopter the hero sits in, every physics step, from three virtual axes: "Vertical_Heli" lifts
// and lowers it, "Vertical" tilts it forward and back and pushes it that way, "Horizontal" tilts and pushes
// it sideways; it always yaws toward where the camera looks. The rotor first spins up; the cabin animations
// stretch entry and exit (5 s of no control after entry); a helicopter left in the air tips over and falls.
#include "game/vehicles/controllers/VehicleController.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace Game::Vehicle {

class DrivableHelicopter;

class HelicopterController : public VehicleController {
    ENGINE_COMPONENT(HelicopterController)
public:
    static constexpr float GroundCheckRayDistance = 1.0f;
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;
    static constexpr float EnterInAnimationLength = 5.0f;
    static constexpr float EvacuationForce = 2.0f;
    static constexpr const char* PitchAxis = "Vertical";
    static constexpr const char* RollAxis = "Horizontal";
    static constexpr const char* LiftAxis = "Vertical_Heli";

    Engine::LayerMask GroundLayerMask;
    float TiltAngleSpeed = 1.0f;
    float MaxTiltAngle = 30.0f;
    float VerticalMovementVelocity = 0.2f;
    float MaxVerticalVelocity = 20.0f;
    int VerticalMovementBrakeForce = 6;
    float SideMovementForce = 0.5f;
    float MaximumSideForce = 25.0f;
    float TorqueForce = 200000.0f;
    float MaxBladesRotateSpeed = 20.0f;
    float AvaibleToFlyBladesRotateSpeed = 10.0f;
    float MaximumHelicopterY = 200.0f;
    float RigidbodyAngularDrag = 2.0f;

    HelicopterController() { VehicleType = Game::Vehicle::VehicleType::Copter; }

    Game::Vehicle::VehicleType GetVehicleType() override { return Game::Vehicle::VehicleType::Copter; }
    void Init(Game::Vehicle::DrivableVehicle* vehicle) override;
    void FixedUpdate() override;
    using VehicleController::DeInit;
    void DeInit(const Callback& callbackAfterDeInit) override;
    void StopVehicle(bool inMoment) override;
    void Drowning() override;
    void SetCameraFollowTarget(Game::Vehicle::DrivableVehicle* vehicle) override;

    bool IsGrounded() const { return isGrounded; }
    bool InitializedGetter() const { return IsInitialized; }
    bool AvaibleToFly() const { return avaibleToFly; }
    float VerticalForce() const { return verticalForce; }
    float XTiltAngle() const { return xTiltAngle; }
    float ZTiltAngle() const { return zTiltAngle; }
    // Sets the cabin animator's "EnterIn" and fires "Open" when the helicopter animates entry and exit.
    void OpenCabine(bool getIn);

private:
    void CapBlades();
    void VerticalControl();
    void TiltControl();
    void HorizontralRotateControl();
    Engine::Routine DeferredInit();
    Engine::Routine DeferredCamera(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle);
    Engine::Routine DeferredDeInit(float delay);
    // Hosted by the helicopter: it outlives the controller's return to its pool.
    static Engine::Routine EvacuationTilt(Engine::Ref<Engine::RigidBody> body);

    Engine::Ref<DrivableHelicopter> currentHelicopter;
    Engine::Ref<Engine::Transform> cameraTransform;
    float xAccelerationInput = 0.0f;
    float zAccelerationInput = 0.0f;
    float verticalMovementInput = 0.0f;
    float verticalForce = 0.0f;
    float xTiltAngle = 0.0f;
    float zTiltAngle = 0.0f;
    float xForce = 0.0f;
    float zForce = 0.0f;
    bool isGrounded = false;
    bool avaibleToFly = false;
    Callback deInitAction;
};

}  // namespace Game::Vehicle
