/*
 * Runs a ridden motorcycle: Init binds the model's parts and wheels, and DeInit puts the bar back
 * and lets go of them. Each Update reads the axes into MotorInput, steerInput, leanInput and
 * reversing, and the wheel, gear, sound and brake steps then work from those values. FixedUpdate
 * turns leanInput into pitch torque, and LateUpdate rolls the body towards a lean taken from
 * steerInput and speed. All three do nothing until Init has set IsInitialized. DropFrom and
 * DropFromSpeed start a routine that turns the hero into a ragdoll and gets him out.
 */
#include "game/vehicles/controllers/MotorcycleController.h"

#include "game/camera/Controls.h"
#include "game/hero/MyCustomIK.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/WaterSensor.h"
#include "game/interface/hud/DangerIndicator.h"
#include "game/interface/audio/RadioManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/controllers/SimpleWheelController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

using Game::UI::DangerIndicator;
using Game::GlobalComponent::RadioManager;

using Game::Character::Controls;
using Game::Character::CharacterController::MyCustomIK;
using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Game::Vehicle {

// The driving law runs from Update, so its step is the frame time and not the physics step.
float MotorcycleController::StepLength() const { return Engine::Time::deltaTime(); }

// The base set-up comes first because the parts, body and wheels are looked up through fields of
// this object. A null vehicle gets that base set-up and nothing more.
void MotorcycleController::Init(Game::Vehicle::DrivableVehicle* vehicle) {
    CarController::Init(vehicle);
    if (!vehicle) return;
    motorcycleSpecific = dynamic_cast<MotorcycleSpecific*>(VehicleSpecific.Get());
    MotorcycleSpecific* parts = motorcycleSpecific.Get();
    leanAngle = parts ? parts->MaxLeanAngle : 0.0f;
    SwithDriverModel(true);
    helm = parts ? parts->Helm.Get() : nullptr;
    // Scales a wheel angle to a bar angle. With HelmAngle 20 and SteerAngle 40 the factor is 0.5,
    // so a wheel turned by 40 degrees turns the bar by 20. A zero SteerAngle would divide by zero,
    // so it gets 1.
    helmAngleMultiplier = parts && SteerAngle != 0.0f ? parts->HelmAngle / SteerAngle : 1.0f;
    // The rest pose has to be read before any steering: DriveWheels adds to it and DeInit restores
    // it.
    if (Engine::GameObject* bar = helm.Get()) helmStartRotation = bar->transform()->localEulerAngles();

    if (Engine::RigidBody* body = MainRigidbody.Get())
        ridden_.Mount(*vehicle, *body, BikeMass, BikeMaxAngularVelocity, FrontWheelCollider, RearWheelCollider);
    mainDrivableVehicle = vehicle;
    Engine::WheelCollider* front = FrontWheelCollider.Get();
    Engine::WheelCollider* rear = RearWheelCollider.Get();
    FrontWheelController = front ? front->GetComponent<SimpleWheelController>() : nullptr;
    RearWheelController = rear ? rear->GetComponent<SimpleWheelController>() : nullptr;
    if (SimpleWheelController* wheel = FrontWheelController.Get()) {
        Engine::GameObject* point = parts ? parts->FrontWheelPoint.Get() : nullptr;
        wheel->WheelPoint = point ? point->transform() : nullptr;
        wheel->ResetWheelCollider();
    }
    if (SimpleWheelController* wheel = RearWheelController.Get()) wheel->ResetWheelCollider();
    // Replaces the default value. Steering and lean divide by maxSpeed, so it must not be zero.
    maxSpeed = CalcMaxSpeed(false);
    IsInitialized = true;
}

// Fills in only the wheel controllers that are still empty, so a pair already found by Init is
// kept.
void MotorcycleController::Start() {
    if (!FrontWheelController.Get() && FrontWheelCollider.Get())
        FrontWheelController = FrontWheelCollider->GetComponent<SimpleWheelController>();
    if (!RearWheelController.Get() && RearWheelCollider.Get())
        RearWheelController = RearWheelCollider->GetComponent<SimpleWheelController>();
}

// Works on limbs named "RightArm" and "LeftArm" and leaves other limbs as they are. Without a hand
// controller or an animator under the hero it changes nothing.
void MotorcycleController::SwithDriverModel(bool isGetin) {
    if (!isGetin) return;
    MotorcycleSpecific* parts = motorcycleSpecific.Get();
    MyCustomIK* hands = parts ? parts->HandsIKController.Get() : nullptr;
    Game::Character::CharacterController::Player* hero = player.Get();
    // The hero's arm bones, from his rig until his outfit component names them.
    Engine::Animator* rig = hero ? hero->GetComponentInChildren<Engine::Animator>() : nullptr;
    if (!hands || !rig) return;
    using Engine::HumanBodyBones;
    for (MyCustomIK::Limb& limb : hands->Limbs) {
        const bool right = limb.LimbName == "RightArm";
        if (!right && limb.LimbName != "LeftArm") continue;
        limb.upperArm = rig->GetBoneTransform(right ? HumanBodyBones::RightUpperArm : HumanBodyBones::LeftUpperArm);
        limb.forearm = rig->GetBoneTransform(right ? HumanBodyBones::RightLowerArm : HumanBodyBones::LeftLowerArm);
        limb.hand = rig->GetBoneTransform(right ? HumanBodyBones::RightHand : HumanBodyBones::LeftHand);
    }
}

Engine::Routine MotorcycleController::SwithDriverModelDelay(bool isGetin, float seconds) {
    co_await Engine::WaitSeconds(seconds);
    SwithDriverModel(isGetin);
}

bool MotorcycleController::AnyWheelGrounded() const {
    return TwoWheelerBody::AnyGrounded(FrontWheelCollider, RearWheelCollider);
}

void MotorcycleController::ReadInputs(float dt) {
    Game::Vehicle::DrivableVehicle* vehicle = DrivableVehicle.Get();
    const Game::Character::CharacterController::WaterSensor* sensor = vehicle ? vehicle->WaterSensor.Get() : nullptr;
    // In deep water the throttle is forced to zero and the axes are not read, so steerInput,
    // leanInput and reversing keep their last values. The rest of Update still runs, and the zero
    // throttle makes Braking apply its light coasting brake.
    if (vehicle && vehicle->DeepInWater && sensor && sensor->InWater()) {
        MotorInput = 0.0f;
        if (Engine::AudioSource* engine = EngineAudioSource.Get()) engine->Stop();
        if (DangerIndicator* danger = DangerIndicator::Instance()) danger->Activate(DrowningMessage);
        if (RadioManager* radio = RadioManager::Instance()) radio->DisableRadio();
        return;
    }
    leanInput = Controls::GetAxis(LeanAxeName);
    MotorInput = Controls::GetAxis(ThrottleAxeName);
    const float steer = Controls::GetAxis(SteerAxeName);
    // The bar follows the stick more slowly at speed. With a frame of 0.02 s the rate is 0.08 at
    // standstill and 0.06 at maxSpeed. The speed used here is the previous frame's, since
    // DriveWheels refreshes it later.
    float rate = dt * LeanRate * (1.0f - SteerSpeedRate * std::abs(speed) / maxSpeed);
    // Letting go of the bar brings it back five times faster than it follows a held direction.
    if (steer == 0.0f) rate *= 5.0f;
    // Closes a share of the gap to the stick. The share is held between 0 and 1, so a long frame
    // cannot overshoot and a very high speed cannot push the bar away from the stick.
    steerInput += (steer - steerInput) * std::min(1.0f, std::max(0.0f, rate));
    const Engine::RigidBody* body = MainRigidbody.Get();
    const float forward = body ? transform()->InverseTransformDirection(body->velocity()).z : 0.0f;
    // Pulling back means reverse only once the bike has almost stopped or rolls backwards. Until
    // then the same input is a brake, which Braking tells apart by this flag.
    reversing = MotorInput < 0.0f && forward < 0.1f;
}

void MotorcycleController::DriveWheels() {
    Engine::WheelCollider* front = FrontWheelCollider.Get();
    Engine::WheelCollider* rear = RearWheelCollider.Get();
    // SimpleWheelController widens a wheel that is off the ground. Resetting both here each frame
    // keeps the ridden bike on its starting radii.
    if (SimpleWheelController* wheel = FrontWheelController.Get()) wheel->ResetWheelCollider();
    if (SimpleWheelController* wheel = RearWheelController.Get()) wheel->ResetWheelCollider();
    speed = CalcSpeedKmh();
    // Full steering gives 40 degrees at standstill and 30 at maxSpeed with the default SteerAngle.
    const float steerAngle = SteerAngle * steerInput * (1.0f - SteerSpeedRate * std::abs(speed) / maxSpeed);
    if (front) front->SetSteerAngle(steerAngle);
    if (Engine::GameObject* bar = helm.Get())
        bar->transform()->SetLocalEulerAngles(helmStartRotation + Engine::Vector3(0, 0, steerAngle * helmAngleMultiplier));
    if (!rear) return;
    if (speed > maxSpeed) {
        rear->SetMotorTorque(0.0f);
    } else if (!reversing) {
        // Negative throttle is clamped away, so braking gives no drive. Half throttle with a
        // gearEffect of 1 gives 750 of the default 1500, and gearEffect can scale the torque only
        // between 0.1 and 2.
        rear->SetMotorTorque(EngineTorque * std::clamp(MotorInput, 0.0f, 1.0f) * std::clamp(gearEffect, 0.1f, 2.0f));
        const float vertical = Controls::GetAxis(ThrottleAxeName);
        Engine::RigidBody* body = MainRigidbody.Get();
        Game::Vehicle::DrivableVehicle* vehicle = DrivableVehicle.Get();
        // The push acts on the body and not through a tyre, so without the ground check the
        // throttle would also speed up a bike in mid-air.
        if (vertical > 0.0f && AnyWheelGrounded() && body && vehicle) {
            body->AddForce(body->transform()->forward() *
                           (PushForce * vertical * vehicle->Acceleration * CarAccelerationUpgrade()));
        }
    } else {
        // The signed speed is negative backwards: the bound never cuts the reverse torque.
        rear->SetMotorTorque(speed < ReverseSpeedLimit ? EngineTorque * MotorInput * 0.25f : 0.0f);
    }
}

// Picks one of three brake states from MotorInput and reversing, so ReadInputs must have run
// first. Each state writes both wheels, because a brake torque left from the previous frame would
// go on acting.
void MotorcycleController::Braking() {
    Engine::WheelCollider* front = FrontWheelCollider.Get();
    Engine::WheelCollider* rear = RearWheelCollider.Get();
    auto brakes = [&](float f, float r) {
        if (front) front->SetBrakeTorque(f);
        if (rear) rear->SetBrakeTorque(r);
    };
    if (std::abs(MotorInput) <= 0.05f) {
        isBraking = false;
        // With the default Brake of 2500 a coasting bike gets 100 on each wheel.
        brakes(Brake / 25.0f, Brake / 25.0f);
    } else if (MotorInput < -0.05f && !reversing) {
        isBraking = true;
        // The front wheel gets a fifth of the rear's torque: a full pull gives 500 in front and
        // 2500 behind.
        brakes(std::abs(MotorInput) / 5.0f * Brake, std::abs(MotorInput) * Brake);
        Engine::RigidBody* body = MainRigidbody.Get();
        // MotorInput is negative here, so this force points backwards along the bike.
        if (body && AnyWheelGrounded()) body->AddForce(body->transform()->forward() * (MotorInput * Brake));
    } else {
        isBraking = false;
        brakes(0.0f, 0.0f);
    }
}

// Inputs come first because the later steps read MotorInput and reversing. DriveWheels refreshes
// speed before the gears and sound are handled, and Braking sets isBraking before BrakeEffect
// runs.
void MotorcycleController::Update() {
    if (!IsInitialized) return;
    ReadInputs(Engine::Time::deltaTime());
    if (Game::Character::CharacterController::Player* hero = player.Get()) hero->stats.stamina.DoFixedUpdate();
    DriveWheels();
    ShiftGears(MotorInput);
    ProceedEnginePitchSound(MotorInput);
    Braking();
    BrakeEffect();
}

void MotorcycleController::FixedUpdate() {
    if (!IsInitialized || std::abs(leanInput) <= LeanInputThreshold) return;
    Engine::RigidBody* body = MainRigidbody.Get();
    if (!body) return;
    const float strength = AnyWheelGrounded() ? PitchTorqueGrounded : PitchTorqueAirborne;
    body->AddRelativeTorque({leanInput * strength, 0.0f, 0.0f});
}

void MotorcycleController::LateUpdate() {
    Engine::RigidBody* body = MainRigidbody.Get();
    // There is no lean in the air or with the body on its side or upside down, so the roll is then
    // left to physics.
    if (!IsInitialized || !body || !AnyWheelGrounded() || body->transform()->up().y <= 0.0f) return;
    // The lean has the opposite sign to the steering. Up to speedToNextGear it also grows with
    // speed: leanAngle 40, full steering and a quarter of maxSpeed give a target of -10 degrees.
    float target = -leanAngle * steerInput;
    if (speed <= speedToNextGear) target *= speed / maxSpeed;
    const float roll = body->transform()->eulerAngles().z;
    // DeltaAngle takes the short way round: from 350 to -20 it gives -10, not -370. A 0.02 s frame
    // covers 8 percent of that, and the cap at 1 stops overshoot on frames longer than 0.25 s.
    const float next = roll + Engine::Mathf::DeltaAngle(roll, target) * std::min(1.0f, 4.0f * Engine::Time::deltaTime());
    const Engine::Vector3 own = transform()->eulerAngles();
    body->transform()->SetRotation(Engine::Quaternion::Euler(own.x, own.y, next));
}

void MotorcycleController::DropFromSpeed(float relativeSpeed) {
    if (std::abs(relativeSpeed) >= DropSpeed || !AnyWheelGrounded()) DropFrom();
}

// The throw needs a hub that allows getting out and an active object to run the routine on.
void MotorcycleController::DropFrom() {
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    if (!hub || !hub->IsPossibleGetOut() || !gameObject()->activeInHierarchy()) return;
    StartRoutine(ThrowOff());
}

// The hero is lifted by one unit and unparented before he becomes a ragdoll, and the bike's
// velocity is handed over so that he flies on with its motion. Only then does the hub take him out
// of the vehicle.
Engine::Routine MotorcycleController::ThrowOff() {
    if (IsInitialized) {
        Engine::RigidBody* body = MainRigidbody.Get();
        const Engine::Vector3 velocity = body ? body->velocity() : Engine::Vector3::zero;
        if (body) body->SetConstraints(Engine::RigidbodyConstraints::None);
        if (Game::Character::CharacterController::Player* hero = player.Get()) {
            hero->transform()->SetPosition(hero->transform()->position() + Engine::Vector3::up);
            hero->transform()->SetParent(nullptr, true);
            hero->ReplaceOnRagdoll(true, velocity, false);
        }
        if (PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance()) hub->GetOutFromVehicle(true);
    }
    co_await Engine::WaitSeconds(DropFromTimeOut);
}

// The bar and the front wheel's anchor are reset while helm and FrontWheelController still point
// at them. The base take-apart comes last.
void MotorcycleController::DeInit(const Callback& callbackAfterDeInit) {
    if (Engine::GameObject* bar = helm.Get()) bar->transform()->SetLocalEulerAngles(helmStartRotation);
    if (SimpleWheelController* wheel = FrontWheelController.Get()) wheel->WheelPoint = nullptr;
    // The roll hold stays: the vehicle's own constraint set-up and the hero's get-in and get-out set it.
    ridden_.Dismount(MainRigidbody.Get(), primordialCenterOfMass, Brake, false, FrontWheelCollider, RearWheelCollider);
    MotorInput = 0.0f;
    FrontWheelController = RearWheelController = nullptr;
    CarController::DeInit(callbackAfterDeInit);
}

}  // namespace Game::Vehicle
