#include "game/vehicles/controllers/HelicopterController.h"

#include "game/camera/CameraManager.h"
#include "game/camera/Controls.h"
#include "game/hero/WaterSensor.h"
#include "game/vehicles/DrivableHelicopter.h"
#include "game/vehicles/VehicleSpecific.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"

#include <cmath>

using Game::Character::Controls;

namespace Game::Vehicle {

namespace {

constexpr float AbandonedAngularDrag = 0.05f;

float Axis(const char* name) { return Controls::GetAxis(name); }

int SignOf(float f) { return f > 0.0f ? 1 : (f < 0.0f ? -1 : 0); }

}  // namespace

void HelicopterController::Init(Game::Vehicle::DrivableVehicle* vehicle) {
    VehicleController::Init(vehicle);
    IsInitialized = false;
    currentHelicopter = dynamic_cast<DrivableHelicopter*>(vehicle);
    auto* cameras = Game::Character::CameraManager::Instance();
    Engine::Camera* camera = cameras ? cameras->GetViewCamera() : nullptr;
    cameraTransform = camera ? camera->transform() : nullptr;
    xAccelerationInput = zAccelerationInput = verticalMovementInput = 0.0f;
    verticalForce = xTiltAngle = zTiltAngle = xForce = zForce = 0.0f;
    isGrounded = avaibleToFly = false;
    OpenCabine(true);
    StartRoutine(DeferredInit());
}

void HelicopterController::SetCameraFollowTarget(Game::Vehicle::DrivableVehicle* vehicle) {
    // The camera stays on the hero while the cabin opens.
    StartRoutine(DeferredCamera(vehicle));
}

Engine::Routine HelicopterController::DeferredCamera(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) {
    co_await Engine::WaitSeconds(EnterInAnimationLength);
    if (Game::Vehicle::DrivableVehicle* target = vehicle.Get(); target && DrivableVehicle.Get() == target)
        VehicleController::SetCameraFollowTarget(target);
}

Engine::Routine HelicopterController::DeferredInit() {
    co_await Engine::WaitSeconds(EnterInAnimationLength);
    IsInitialized = true;
    if (Engine::RigidBody* body = MainRigidbody.Get()) body->SetAngularDrag(RigidbodyAngularDrag);
}

void HelicopterController::OpenCabine(bool getIn) {
    auto* parts = dynamic_cast<HelicopterSpecific*>(VehicleSpecific.Get());
    Game::Vehicle::DrivableVehicle* vehicle = DrivableVehicle.Get();
    Engine::Animator* cabin = parts ? parts->CabinAnimator.Get() : nullptr;
    if (!cabin || !vehicle || !vehicle->AnimateGetInOut) return;
    cabin->SetBool(HelicopterSpecific::EnterAnimatorBool, getIn);
    cabin->SetTrigger(HelicopterSpecific::OpenCabineTrigger);
}

void HelicopterController::CapBlades() {
    if (DrivableHelicopter* helicopter = currentHelicopter.Get())
        helicopter->bladesRotateSpeed = std::min(helicopter->bladesRotateSpeed, AvaibleToFlyBladesRotateSpeed);
}

void HelicopterController::FixedUpdate() {
    DrivableHelicopter* helicopter = currentHelicopter.Get();
    const Game::Character::CharacterController::WaterSensor* sensor = helicopter ? helicopter->WaterSensor.Get()
                                                                                 : nullptr;
    if (sensor && sensor->InWater()) Drowning();
    if (!IsInitialized) return;
    VehicleController::FixedUpdate();
    Engine::RigidBody* body = MainRigidbody.Get();
    if (!body || !helicopter) return;
    const float dt = Engine::Time::fixedDeltaTime();

    xAccelerationInput = Axis(PitchAxis);
    zAccelerationInput = -Axis(RollAxis);
    verticalMovementInput = Axis(LiftAxis);

    helicopter->bladesRotateSpeed = std::clamp(helicopter->bladesRotateSpeed + dt, 0.0f, MaxBladesRotateSpeed);
    avaibleToFly = helicopter->bladesRotateSpeed >= AvaibleToFlyBladesRotateSpeed;

    const Engine::Transform* t = body->transform();
    isGrounded = Engine::Physics::Raycast(t->position() + t->up() * 0.2f, -t->up(), GroundCheckRayDistance,
                                          GroundLayerMask.value);
    body->SetUseGravity(!avaibleToFly);
    if (!avaibleToFly) return;
    VerticalControl();
    if (isGrounded) {
        xTiltAngle = zTiltAngle = xForce = zForce = 0.0f;
        return;
    }
    TiltControl();
    HorizontralRotateControl();
}

void HelicopterController::VerticalControl() {
    Engine::RigidBody* body = MainRigidbody.Get();
    if (!body) return;
    const float dt = Engine::Time::fixedDeltaTime();
    const float u = verticalMovementInput;
    float& f = verticalForce;
    if (u != 0.0f && (SignOf(u) == SignOf(f) || std::nearbyint(f * 10.0f) == 0.0f)) {
        f += VerticalMovementVelocity * u;
    } else if (u == 0.0f) {
        f = Engine::Mathf::Lerp(f, 0.0f, dt);
    } else {
        f = Engine::Mathf::Lerp(f, 0.0f, dt * static_cast<float>(VerticalMovementBrakeForce));
    }
    f = std::clamp(f, -MaxVerticalVelocity, MaxVerticalVelocity);
    if (body->transform()->position().y >= MaximumHelicopterY) f = -MaxVerticalVelocity;
    body->AddForce(body->transform()->up() * f, Engine::ForceMode::Acceleration);
}

void HelicopterController::TiltControl() {
    Engine::RigidBody* body = MainRigidbody.Get();
    if (!body) return;
    const float dt = Engine::Time::fixedDeltaTime();
    const float x = xAccelerationInput, z = zAccelerationInput;
    zTiltAngle = std::clamp(zTiltAngle + TiltAngleSpeed * z, -MaxTiltAngle, MaxTiltAngle);
    xTiltAngle = std::clamp(xTiltAngle + TiltAngleSpeed * x, -MaxTiltAngle, MaxTiltAngle);
    xForce = std::clamp(xForce - z * SideMovementForce, -MaximumSideForce, MaximumSideForce);
    zForce = std::clamp(zForce + x * SideMovementForce, -MaximumSideForce, MaximumSideForce);
    if (x == 0.0f) {
        xTiltAngle = Engine::Mathf::LerpAngle(xTiltAngle, 0.0f, dt);
        zForce = Engine::Mathf::Lerp(zForce, 0.0f, dt);
    }
    if (z == 0.0f) {
        zTiltAngle = Engine::Mathf::LerpAngle(zTiltAngle, 0.0f, dt);
        xForce = Engine::Mathf::Lerp(xForce, 0.0f, dt);
    }
    Engine::Transform* t = body->transform();
    const float yaw = t->localEulerAngles().y;
    t->SetLocalRotation(Engine::Quaternion::Euler(xTiltAngle, yaw, zTiltAngle));
    body->SetRotation(t->rotation());
    Engine::Vector3 push = t->TransformDirection({xForce, 0.0f, zForce});
    push.y = 0.0f;
    body->AddForce(push, Engine::ForceMode::Acceleration);
}

void HelicopterController::HorizontralRotateControl() {
    Engine::RigidBody* body = MainRigidbody.Get();
    const Engine::Transform* view = cameraTransform.Get();
    if (!body || !view) return;
    const Engine::Transform* t = body->transform();
    const Engine::Vector3 ahead = t->InverseTransformPoint(view->position() + view->forward() * 100.0f).normalized();
    body->AddRelativeTorque({0.0f, TorqueForce * ahead.x, 0.0f}, Engine::ForceMode::Force);
}

void HelicopterController::StopVehicle(bool inMoment) {
    (void)inMoment;
    IsInitialized = false;
    CapBlades();
}

void HelicopterController::Drowning() {
    DisableEngine();
    IsInitialized = false;
    CapBlades();
    if (DrivableHelicopter* helicopter = currentHelicopter.Get(); helicopter && helicopter->bladesRotateSpeed > 0.0f)
        helicopter->bladesRotateSpeed = std::max(0.0f, helicopter->bladesRotateSpeed - Engine::Time::fixedDeltaTime());
    xAccelerationInput = zAccelerationInput = 0.0f;
    TiltControl();
    verticalMovementInput = -1.0f;
    VerticalControl();
}

void HelicopterController::DeInit(const Callback& callbackAfterDeInit) {
    Engine::RigidBody* body = MainRigidbody.Get();
    DrivableHelicopter* helicopter = currentHelicopter.Get();
    if (body) {
        if (isGrounded) {
            body->SetUseGravity(true);
            body->SetAngularDrag(AbandonedAngularDrag);
            CapBlades();
        } else if (helicopter) {
            helicopter->StartRoutine(EvacuationTilt(body));
        }
    }
    IsInitialized = false;
    xTiltAngle = zTiltAngle = xForce = zForce = 0.0f;
    OpenCabine(false);
    deInitAction = callbackAfterDeInit;
    StopAllRoutines();
    // Without the cabin model there is no exit animation to wait for.
    if (auto* parts = dynamic_cast<HelicopterSpecific*>(VehicleSpecific.Get()))
        StartRoutine(DeferredDeInit(parts->GetOutAnimationTime));
    else
        StartRoutine(DeferredDeInit(0.0f));
}

Engine::Routine HelicopterController::DeferredDeInit(float delay) {
    if (delay > 0.0f) co_await Engine::WaitSeconds(delay);
    currentHelicopter = nullptr;
    Callback action = std::move(deInitAction);
    deInitAction = nullptr;
    VehicleController::DeInit(action);
}

Engine::Routine HelicopterController::EvacuationTilt(Engine::Ref<Engine::RigidBody> body) {
    co_await Engine::WaitSeconds(JumpOutFromHelicopterAnimationLenght);
    Engine::RigidBody* falling = body.Get();
    if (!falling) co_return;
    falling->SetUseGravity(true);
    falling->SetAngularDrag(AbandonedAngularDrag);
    const Engine::Transform* t = falling->transform();
    falling->AddForce(t->right() * EvacuationForce, Engine::ForceMode::VelocityChange);
    falling->AddTorque(-t->forward() * EvacuationForce, Engine::ForceMode::Acceleration);
}

}  // namespace Game::Vehicle
