#include "game/vehicles/controllers/CarController.h"

#include "game/camera/Controls.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/audio/PointSoundManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/FCarManager.h"
#include "game/vehicles/SteeringWheels.h"
#include "game/vehicles/VehicleSound.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/VehicleStatus.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

using Game::Vehicle::VehicleType;

using Game::Character::Controls;
using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Game::Vehicle {

using Game::GlobalComponent::PoolManager;

void CarController::DeclareMessages(Engine::MessageTable& m) { m.Add("DeferredDeInit", &CarController::DeferredDeInit); }

float CarController::StepLength() const { return Engine::Time::fixedDeltaTime(); }

void CarController::Init(Game::Vehicle::DrivableVehicle* vehicle) {
    overrided = false;
    VehicleController::Init(vehicle);
    if (!vehicle) return;
    if (vehicle->GetVehicleType() == ::VehicleType::Car && !vehicle->isPoliceCar && FCarManager::rccOverride) {
        // The car-physics package drives this car.
        overrided = true;
        Engine::Log::Info("{}: the car is left to the car-physics package", vehicle->gameObject()->name());
        return;
    }
    // What the gearbox and the engine sound knew of the last car this pooled controller drove stays there.
    currGear = 0;
    gearEffect = 0.0f;
    shiftGearTimer = 0.0f;
    averageSpeed = 0.0f;
    reducePitch = false;
    isBraking = false;

    wheels.clear();
    steerWheels.clear();
    Engine::RigidBody* body = MainRigidbody.Get();
    if (body) {
        for (Engine::WheelCollider* wheel : body->GetComponentsInChildren<Engine::WheelCollider>(true)) wheels.push_back(wheel);
        if (auto* steering = body->GetComponentInChildren<SteeringWheels>(true)) steerWheels = steering->Wheels;
    }
    wheelsLength = static_cast<int>(wheels.size());
    steerWheelsLength = static_cast<int>(steerWheels.size());
    for (const auto& wheel : wheels)
        if (Engine::WheelCollider* w = wheel.Get()) w->SetBrakeTorque(0.0f);

    carSpecific = dynamic_cast<CarSpecific*>(VehicleSpecific.Get());
    vehicleStatus = vehicle->GetVehicleStatus();
    if (CarSpecific* car = carSpecific.Get()) {
        vehicleSound = vehicle->SoundsPrefab.Get();
        if (VehicleSound* sounds = vehicleSound.Get()) {
            if (!car->EngineSounds.empty()) sounds->EngineSounds = car->EngineSounds;
            if (car->GearShiftSound) sounds->GearShiftSound = car->GearShiftSound;
        }
        if (Engine::AudioSource* brake = BrakeAudioSource.Get(); brake && car->BrakeSound) {
            brake->SetClip(car->BrakeSound);
            brake->SetLoop(true);
        }
        if (Engine::AudioSource* engine = EngineAudioSource.Get()) engine->SetPitch(StartPitch);
    }
    const float maxSpeed = CalcMaxSpeed(false);
    speedToNextGear = maxSpeed * (1.0f - lastGearOverallPercentage) / static_cast<float>(GearsCount - 1);
    // maxSpeed / (GearsCount × speedToNextGear) is the same for every top speed above 0.
    shiftGearTimeOut = (GearsCount - 1) / (GearsCount * (1.0f - lastGearOverallPercentage));
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    player = hub ? hub->Player() : nullptr;
    inited = true;
}

void CarController::FixedUpdate() {
    VehicleController::FixedUpdate();
    if (!IsInitialized || !inited) return;
    const float dt = StepLength();
    speed = CalcSpeedKmh();
    float throttle = Controls::GetAxis(ThrottleAxeName);
    const float steer = Controls::GetAxis(SteerAxeName);
    isBraking = throttle * std::trunc(speed) < 0.0f;
    BrakeEffect();
    if (!engineEnabled) throttle = 0.0f;
    ShiftGears(throttle);
    ProceedEnginePitchSound(throttle);
    Engine::RigidBody* body = MainRigidbody.Get();
    Game::Vehicle::DrivableVehicle* vehicle = DrivableVehicle.Get();
    if (!body || !vehicle) return;

    // The hero's controls: the wheel turns the same at any speed, the gearbox dips the push after a shift,
    // and his two driving stats.
    CarDrive::Input input;
    input.throttle = throttle;
    input.brake = isBraking ? 1.0f : 0.0f;
    input.steer = steer;
    input.steerAngle = steer * SteerMaxAngle;
    input.speed = speed;
    input.pull = gearEffect;
    input.carAcceleration = vehicle->Acceleration;
    input.topSpeed = DrivingMaxSpeedUpgrade();
    input.acceleration = CarAccelerationUpgrade();
    // A full brake locks the wheels with the pull's number.
    vehicle->ApplyDrive(input,
                        {.PullForce = PullForce,
                         .EngineTorque = EngineTorque,
                         .BrakeTorque = PullForce,
                         .RotateForce = RotateForce,
                         .StabilizationForce = StabilizationForce,
                         .PushOnTheGroundOnly = true},
                        dt);
}

float CarController::CalcMaxSpeed(bool half) {
    Game::Vehicle::DrivableVehicle* vehicle = DrivableVehicle.Get();
    const float top = (vehicle ? vehicle->MaxSpeed : 0.0f) * DrivingMaxSpeedUpgrade();
    return half ? top * 0.5f : top;
}

float CarController::CalcSpeedKmh() {
    Engine::RigidBody* body = MainRigidbody.Get();
    if (!body) return 0.0f;
    return Engine::Vector3::Dot(body->velocity(), body->transform()->forward()) * 3.6f;
}

bool CarController::OnGround() const {
    for (int i = 0; i < wheelsLength; ++i) {
        const Engine::WheelCollider* wheel = wheels[static_cast<std::size_t>(i)].Get();
        if (wheel && !wheel->isGrounded()) return false;
    }
    return true;
}

bool CarController::EnabledToExit() {
    for (int i = 0; i < wheelsLength; ++i) {
        const Engine::WheelCollider* wheel = wheels[static_cast<std::size_t>(i)].Get();
        if (wheel && wheel->isGrounded()) return true;
    }
    return false;
}

void CarController::ShiftGears(float throttle) {
    const float dt = StepLength();
    shiftGearTimer -= dt;
    if (shiftGearTimer > 0.0f) return;
    if (std::abs(throttle) < 0.2f || std::abs(speed) < 0.1f) return;
    const float span = speedToNextGear;
    const bool reversing = speed <= 0.0f && currGear != 0;
    float rate = 1.0f;
    if (!reversing && span > 0.0f) {
        rate = 1.0f - 0.5f * (static_cast<float>(currGear) / static_cast<float>(GearsCount) +
                              (speed - span * static_cast<float>(currGear - 1)) / span);
    }
    if (reversing) {
        currGear = 0;
        shiftGearTimer = shiftGearTimeOut;
    } else if (speed > span && currGear <= GearsCount - 1 && speed > span * static_cast<float>(currGear)) {
        ++currGear;
        gearEffect = 0.5f;
        shiftGearTimer = shiftGearTimeOut;
    } else if (currGear >= 2 && speed + 0.5f * span < span * static_cast<float>(currGear - 1)) {
        --currGear;
        shiftGearTimer = shiftGearTimeOut;
    }
    gearEffect += (1.0f - gearEffect) * std::min(1.0f, std::abs(rate) * dt);
}

float CarController::CurrentPitch() const {
    const Engine::AudioSource* engine = EngineAudioSource.Get();
    return engine ? engine->pitch() : StartPitch;
}

void CarController::SetPitch(float pitch) {
    if (Engine::AudioSource* engine = EngineAudioSource.Get()) engine->SetPitch(pitch);
}

void CarController::ProceedEnginePitchSound(float throttle) {
    if (!MainRigidbody.Get() || !EngineAudioSource.Get()) return;
    const float dt = StepLength();
    averageSpeed += (speed - averageSpeed) * std::min(1.0f, dt);
    const CarSpecific* car = carSpecific.Get();
    const float offset = car ? car->PitchOffset : 0.0f;
    float low, high, target;
    if (currGear >= 2) {
        target = speedToNextGear > 0.0f ? averageSpeed / (speedToNextGear * static_cast<float>(currGear)) + offset : offset;
        low = offset + 0.45f;
        high = offset + 2.0f;
    } else {
        low = offset + 0.4f;
        high = offset + 1.5f;
        const float spans = speedToNextGear > 0.0f ? std::abs(averageSpeed) / speedToNextGear : 0.0f;
        target = low * (1.0f + spans + offset);
    }
    float pitch = CurrentPitch();
    const float glide = std::min(1.0f, 5.0f * dt);
    if (std::abs(throttle) < 0.1f) {
        reducePitch = true;
        SetPitch(pitch + (low - pitch) * glide);
        return;
    }
    const bool wasReducing = reducePitch;
    ProceedEngineSound(currGear);
    pitch = CurrentPitch();
    if (isBraking) {
        reducePitch = true;
        SetPitch(pitch + (low - pitch) * glide);
    } else if (wasReducing) {
        pitch = std::clamp(pitch + (target - pitch) * glide, low, high);
        SetPitch(pitch);
        if (std::abs(pitch - target) <= 0.01f) reducePitch = false;
    } else if (OnGround()) {
        SetPitch(std::clamp(target, low, high));
    } else {
        SetPitch(pitch + (0.5f * high - pitch) * std::min(1.0f, high * dt));
    }
}

void CarController::ProceedEngineSound(int gear) {
    VehicleSound* sounds = vehicleSound.Get();
    Engine::AudioSource* engine = EngineAudioSource.Get();
    if (!sounds || sounds->EngineSounds.empty() || !engine) return;
    const int last = static_cast<int>(sounds->EngineSounds.size()) - 1;
    const auto& clip = sounds->EngineSounds[static_cast<std::size_t>(std::clamp(gear, 0, last))];
    if (engine->clip() != clip || !engine->clip()) {
        if (auto* points = Game::GlobalComponent::PointSoundManager::Instance(); points && sounds->GearShiftSound)
            points->PlaySoundAtPoint(transform()->position(), sounds->GearShiftSound, 1.0f);
        engine->SetClip(clip);
    }
    if (!engine->isPlaying()) engine->Play();
}

void CarController::BrakeEffect() {
    CarSpecific* car = carSpecific.Get();
    if (!car || car->Taillights.empty()) return;
    if (Engine::AudioSource* squeal = BrakeAudioSource.Get()) {
        if (isBraking != squeal->isPlaying()) {
            if (std::abs(speed) > speedToNextGear && isBraking) {
                squeal->Play();
            } else {
                squeal->Stop();
            }
        }
        if (!OnGround()) squeal->Stop();
    }
    Engine::GameObject* first = car->Taillights.front().Get();
    if (first && first->activeSelf() != isBraking) {
        for (const auto& light : car->Taillights)
            if (Engine::GameObject* lamp = light.Get()) lamp->SetActive(isBraking);
    }
}

void CarController::Particles(const Engine::Collision& collision) {
    if (collision.contactCount() == 0) return;
    const Engine::ContactPoint& contact = collision.GetContact(0);
    const Engine::Vector3 n = contact.normal();
    const Engine::Vector3 v = collision.relativeVelocity();
    Engine::Vector3 along = Engine::Vector3::Cross(Engine::Vector3::Cross(n, v), n);
    along = along.magnitude() > 0.00001f ? along.normalized() : Engine::Vector3::zero;
    const float scraping = std::abs(Engine::Vector3::Dot(along, v));
    if (scraping <= minScratchVelocity || Engine::Vector3::Dot(along, v.normalized()) <= normalizedImpactAngle) return;
    PoolManager* pools = PoolManager::TryInstance();
    if (!ScratchParticles.Get() || !pools) return;
    const Engine::Vector3 look = along + v;
    const Engine::Quaternion rotation =
        look.sqrMagnitude() > 0.0f ? Engine::Quaternion::LookRotation(look, Engine::Vector3::up) : Engine::Quaternion::identity;
    Engine::GameObject* sparks = pools->GetFromPool(ScratchParticles.Get(), contact.point(), rotation);
    if (sparks) pools->ReturnToPoolWithDelay(sparks, ScratchLifeTime);
}

void CarController::Animate(Game::Vehicle::DrivableVehicle* vehicle) {
    CarSpecific* car = carSpecific.Get();
    Engine::Animator* animator = car ? car->CarAnimator.Get() : nullptr;
    if (!animator || !vehicle || !vehicle->AnimateGetInOut) return;
    animator->SetBool(CarParts::EnterInCarAnimatorBool, true);
    animator->SetTrigger(CarParts::LeftDoorOpenTrigger);
}

void CarController::DeInit(const Callback& callbackAfterDeInit) {
    if (!overrided) StopVehicle(false);
    if (Engine::AudioSource* engine = EngineAudioSource.Get()) engine->Stop();
    wheels.clear();
    steerWheels.clear();
    wheelsLength = steerWheelsLength = 0;
    IsInitialized = false;
    engineEnabled = true;
    CarSpecific* car = carSpecific.Get();
    Engine::Animator* animator = car ? car->CarAnimator.Get() : nullptr;
    Game::Vehicle::DrivableVehicle* vehicle = DrivableVehicle.Get();
    if (animator && vehicle && vehicle->AnimateGetInOut) {
        animator->SetBool(CarParts::EnterInCarAnimatorBool, false);
        animator->SetTrigger(CarParts::LeftDoorOpenTrigger);
        deInitAction = callbackAfterDeInit;
        Invoke("DeferredDeInit", car->GetOutAnimationTime);
    } else {
        VehicleController::DeInit(callbackAfterDeInit);
    }
    inited = false;
}

void CarController::DeferredDeInit() {
    Callback action = std::move(deInitAction);
    deInitAction = nullptr;
    VehicleController::DeInit(action);
}

void CarController::StopVehicle(bool inMoment) {
    Engine::RigidBody* body = MainRigidbody.Get();
    if (inMoment && body) body->SetVelocity(Engine::Vector3::zero);
    for (const auto& wheel : wheels)
        if (Engine::WheelCollider* w = wheel.Get()) w->SetBrakeTorque(BrakeTorque);
    if (VehicleStatus* status = vehicleStatus.Get()) {
        if (Engine::Collider* collider = status->MainCollider.Get(); collider && standartFrictionMaterial)
            collider->SetSharedMaterial(standartFrictionMaterial);
    }
}

void CarController::Drowning() {
    if (!inited) return;
    VehicleController::Drowning();
    if (Engine::AudioSource* engine = EngineAudioSource.Get()) engine->Stop();
    for (const auto& wheel : wheels)
        if (Engine::WheelCollider* w = wheel.Get()) w->SetBrakeTorque(BrakeTorque);
}

}  // namespace Game::Vehicle
