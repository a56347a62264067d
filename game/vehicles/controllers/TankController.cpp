/*
 * Drives a tank by giving its left and right wheel rows different torques. Init copies the wheel,
 * gear and exhaust references from the vehicle, starts the engine loop and takes smoke and dust
 * from the pool. Each physics step then turns the gears, applies torque and brakes, and only
 * afterwards reads new input, so the wheels act on the previous step's motorInput, steerInput,
 * speed and reversing. Drowning stops the engine and brakes; DeInit also releases the wheel list
 * and hands over to the base.
 */
#include "game/vehicles/controllers/TankController.h"

#include "game/camera/Controls.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/audio/SoundManager.h"
#include "game/vehicles/DrivableTank.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <exception>

using Game::Character::Controls;
using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Game::Vehicle {

using Game::GlobalComponent::PoolManager;

namespace {

bool Grounded(const Engine::WheelCollider* wheel) { return wheel && wheel->isGrounded(); }

// The first wheel speaks for its whole row. An empty row or a missing wheel counts as standing
// still.
float Rpm(const std::vector<Engine::Ref<Engine::WheelCollider>>& row) {
    const Engine::WheelCollider* first = row.empty() ? nullptr : row.front().Get();
    return first ? first->rpm() : 0.0f;
}

}  // namespace

void TankController::Init(Game::Vehicle::DrivableVehicle* vehicle) {
    Engine::Log::Info("Init");
    engineEnabled = true;
    VehicleController::Init(vehicle);
    currentVolume = Game::Managers::SoundManager::instance().GetSoundValue();
    if (Engine::AudioSource* loop = EngineRunningAudioSource.Get()) {
        loop->SetClip(EngineRunningAudioClip);
        loop->SetLoop(true);
        loop->SetVolume(currentVolume);
        loop->Play();
    }
    // A vehicle that is not a DrivableTank leaves these lists as they were.
    if (auto* tank = dynamic_cast<DrivableTank*>(vehicle)) {
        WheelCollidersLeft = tank->WheelCollidersLeft;
        WheelCollidersRight = tank->WheelCollidersRight;
        UselessGearTransformsLeft = tank->UselessGearTransformsLeft;
        UselessGearTransformsRight = tank->UselessGearTransformsRight;
        WheelTransformLeft = tank->WheelTransformLeft;
        WheelTransformsRight = tank->WheelTransformsRight;
        TrackBoneTransformsLeft = tank->TrackBoneTransformsLeft;
        TrackBoneTransformsRight = tank->TrackBoneTransformsRight;
        ExhaustGasPoint = tank->ExhaustGasPoint;
    }
    // Left wheels go in first, so FirstWheel, which Braking and Inputs read, is the front entry of
    // the left row whenever that row is not empty.
    allWheelColliders = WheelCollidersLeft;
    allWheelColliders.insert(allWheelColliders.end(), WheelCollidersRight.begin(), WheelCollidersRight.end());
    Engine::Log::Info("all wheel colliders length: {}", allWheelColliders.size());
    // The upgrade multiplies the vehicle's own limit. Without a vehicle it multiplies the value
    // already held.
    MaxSpeed = (vehicle ? vehicle->MaxSpeed : MaxSpeed) * DrivingMaxSpeedUpgrade();
    reversing = false;
    speed = acceleration = lastVelocity = motorInput = steerInput = 0.0f;
    engineRPM = MinEngineRPM;
    SmokeInit();
    if (Engine::RigidBody* body = MainRigidbody.Get()) body->SetMaxAngularVelocity(MaxAngularVelocity);
    engineEnabled = true;
    IsInitialized = true;
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    player = hub ? hub->Player() : nullptr;
}

// The effects are optional: without a pool manager none are made, and an exception is logged here
// so that the rest of Init still runs and the tank can drive.
void TankController::SmokeInit() {
    PoolManager* pools = PoolManager::TryInstance();
    if (!pools) return;
    try {
        if (Engine::GameObject* point = ExhaustGasPoint.Get()) {
            auto attach = [&](Engine::GameObject* prefab) -> Engine::GameObject* {
                Engine::GameObject* taken = prefab ? pools->GetFromPool(prefab) : nullptr;
                if (!taken) return nullptr;
                // The exhaust takes the point's pose, as it is parented without keeping its world
                // place and then zeroed. The dust below is placed in the world first and keeps
                // that pose when parented.
                taken->transform()->SetParent(point->transform(), false);
                taken->transform()->SetLocalPositionAndRotation(Engine::Vector3::zero, Engine::Quaternion::identity);
                return taken;
            };
            initedHeavyExhaustGas = attach(HeavyExhaustGas.Get());
            initedNormalExhaustGas = attach(NormalExhaustGas.Get());
        }
        Engine::GameObject* dust = WheelSlipPrefab.Get();
        Engine::RigidBody* body = MainRigidbody.Get();
        if (!dust || !body) return;
        for (const auto& ref : allWheelColliders) {
            Engine::WheelCollider* wheel = ref.Get();
            if (!wheel) continue;
            Engine::GameObject* taken = pools->GetFromPool(dust, wheel->transform()->position(), body->transform()->rotation());
            if (!taken) continue;
            taken->transform()->SetParent(wheel->transform(), true);
            // wheelDust keeps the object for its return to the pool, and wheelParticles keeps its
            // particle system for SmokeRate.
            wheelDust.push_back(taken);
            wheelParticles.push_back(taken->GetComponent<Engine::ParticleSystem>());
        }
    } catch (const std::exception& e) {
        Engine::Log::Error("{}", e.what());
    }
}

// Clears the references and lists whether or not a pool manager is there. A second call, such as
// DeInit after Drowning, therefore finds nothing to return twice.
void TankController::SmokeDeinit() {
    PoolManager* pools = PoolManager::TryInstance();
    for (Engine::Ref<Engine::GameObject>* exhaust : {&initedNormalExhaustGas, &initedHeavyExhaustGas}) {
        if (Engine::GameObject* object = exhaust->Get(); object && pools) pools->ReturnToPool(object);
        *exhaust = nullptr;
    }
    for (const auto& dust : wheelDust)
        if (Engine::GameObject* object = dust.Get(); object && pools) pools->ReturnToPool(object);
    wheelDust.clear();
    wheelParticles.clear();
}

Engine::WheelCollider* TankController::FirstWheel() const {
    return allWheelColliders.empty() ? nullptr : allWheelColliders.front().Get();
}

void TankController::FixedUpdate() {
    // The base step runs even with the engine off or before Init. Only the driving steps below
    // depend on the two flags.
    VehicleController::FixedUpdate();
    if (!IsInitialized || !engineEnabled) {
        Engine::Log::Info("{}", DisabledLine);
        return;
    }
    AnimateGears();
    EngineTorques();
    Braking();
    Inputs();
    AudioSetup();
    SmokeRate();
}

// Gear i copies the rotation of wheel i in the same row; the wheel's position is read but not
// used. A gear beyond the end of the wheel row is logged and skipped.
void TankController::AnimateGearRow(const std::vector<Engine::Ref<Engine::Transform>>& gears,
                                    const std::vector<Engine::Ref<Engine::WheelCollider>>& wheels) {
    for (std::size_t i = 0; i < gears.size(); ++i) {
        Engine::Transform* gear = gears[i].Get();
        Engine::WheelCollider* wheel = i < wheels.size() ? wheels[i].Get() : nullptr;
        if (!gear) continue;
        if (!wheel) {
            Engine::Log::Error("Tank gear {} has no wheel collider", i);
            continue;
        }
        Engine::Vector3 at;
        Engine::Quaternion turn;
        wheel->GetWorldPose(at, turn);
        gear->SetRotation(turn * Engine::Quaternion::AngleAxis(wheel->steerAngle(), Engine::Vector3::up));
    }
}

void TankController::AnimateGears() {
    AnimateGearRow(UselessGearTransformsRight, WheelCollidersRight);
    AnimateGearRow(UselessGearTransformsLeft, WheelCollidersLeft);
}

void TankController::EngineTorques() {
    // Above MaxSpeed the drive is cut on both rows, but the turning torque below still applies, so
    // the tank can be steered at its limit.
    if (speed > MaxSpeed) {
        for (const auto& wheel : allWheelColliders)
            if (Engine::WheelCollider* w = wheel.Get()) w->SetMotorTorque(0.0f);
    } else {
        // The signs make steering add to the left row and take from the right. Full steering
        // without throttle gives +1 and -1, a turn on the spot; with full throttle it gives 1 and
        // 0.
        ApplyingMotorTorque(WheelCollidersLeft, 1.0f);
        ApplyingMotorTorque(WheelCollidersRight, -1.0f);
    }
    Engine::RigidBody* body = MainRigidbody.Get();
    if (!body) return;
    auto third = [](const std::vector<Engine::Ref<Engine::WheelCollider>>& row) {
        return row.size() > 2 ? row[2].Get() : nullptr;
    };
    const Engine::Transform* hull = body->transform();
    const float yawRate = Engine::Vector3::Dot(body->angularVelocity(), hull->up());
    // The extra turn needs the third wheel of either row on the ground; a row with fewer than
    // three wheels counts as off it. The yaw rate limit stops the torque once the hull turns at 1
    // radian per second, so holding the stick does not spin it ever faster.
    if ((Grounded(third(WheelCollidersLeft)) || Grounded(third(WheelCollidersRight))) && std::abs(yawRate) < 1.0f) {
        const Engine::Vector3 axis = reversing ? -hull->up() : hull->up();
        // Acceleration mode ignores the body's mass, so SteerTorque turns a heavy and a light hull
        // alike.
        body->AddTorque(axis * (steerInput * SteerTorque), Engine::ForceMode::Acceleration);
    }
}

void TankController::ApplyingMotorTorque(const std::vector<Engine::Ref<Engine::WheelCollider>>& row, float sign) {
    for (const auto& ref : row) {
        Engine::WheelCollider* wheel = ref.Get();
        if (!wheel) continue;
        float torque = 0.0f;
        if (reversing) {
            // In reverse every wheel of both rows gets the same torque, without a steering share,
            // and it ends at ReverseSpeedLimit. Turning then comes from the hull torque in
            // EngineTorques.
            torque = speed < ReverseSpeedLimit ? EngineTorque * motorInput : 0.0f;
        } else if (wheel->isGrounded() && std::abs(wheel->rpm()) < MaxWheelRpm) {
            const float drive = std::clamp(std::clamp(motorInput, 0.0f, 1.0f) + std::clamp(sign * steerInput, -1.0f, 1.0f), -1.0f, 1.0f);
            torque = EngineTorque * drive * EngineTorqueCurve.Evaluate(speed);
        }
        wheel->SetMotorTorque(torque);
    }
}

// Brakes hard, in proportion to the input, when the driver pulls back while the first wheel still
// rolls forward faster than MinSpeedToHardBrake: an input of -0.5 gives half of BrakeTorque. With
// no throttle, little steering and low speed a weaker brake holds the tank. In other cases the
// torque is zero, which also releases an earlier brake.
void TankController::Braking() {
    const Engine::WheelCollider* first = FirstWheel();
    const float firstRpm = first ? first->rpm() : 0.0f;
    float brake = 0.0f;
    if (motorInput < -0.1f && firstRpm > MinSpeedToHardBrake) {
        brake = BrakeTorque * std::abs(motorInput);
    } else if (motorInput == 0.0f && speed < SmoothBrakeSpeed && std::abs(steerInput) < 0.1f) {
        brake = BrakeTorque / SmoothBrakeTorqueReducer;
    }
    for (const auto& wheel : allWheelColliders)
        if (Engine::WheelCollider* w = wheel.Get()) w->SetBrakeTorque(brake);
}

void TankController::Inputs() {
    Engine::RigidBody* body = MainRigidbody.Get();
    if (!body) return;
    try {
        const float dt = Engine::Time::fixedDeltaTime();
        motorInput = Controls::GetAxis(Controls::Vertical);
        steerInput = Controls::GetAxis(Controls::Horizontal);
        const Engine::WheelCollider* first = FirstWheel();
        const float firstRpm = first ? first->rpm() : 0.0f;
        // Pulling back counts as reverse only once the first wheel turns slower than
        // SpeedToReversing.
        reversing = motorInput < 0.0f && firstRpm < SpeedToReversing;
        // Steering is mirrored when the first wheels of both rows turn below MoveDownRpm although
        // the driver is not reversing.
        if (Rpm(WheelCollidersLeft) < MoveDownRpm && Rpm(WheelCollidersRight) < MoveDownRpm && !reversing) steerInput = -steerInput;
        // Built from the length of the velocity, so it does not tell forwards from backwards. The
        // wheel rpm does that job.
        speed = body->velocity().magnitude() * ToShowSpeedMultipler;
        const float forward = body->transform()->InverseTransformDirection(body->velocity()).z;
        // Change in forward speed over one physics step: going from 4 to 4.2 in 0.02 s gives 10.
        // lastVelocity is updated only after this, or the difference would be zero.
        acceleration = (forward - lastVelocity) / dt;
        lastVelocity = forward;
        // Speeding up raises the drag, to 1 at most once the acceleration reaches
        // AccelerationReducer. Slowing down clamps it to 0.
        body->SetDrag(std::clamp(acceleration / AccelerationReducer, 0.0f, 1.0f));
        // The rows are added with their signs before the absolute value is taken, so rows turning
        // in opposite directions cancel out, and a turn on the spot stays near MinEngineRPM.
        engineRPM = std::clamp(MinEngineRPM + std::abs(Rpm(WheelCollidersLeft) + Rpm(WheelCollidersRight)) * EngineRpmMultipler,
                               MinEngineRPM, MaxEngineRPM);
    } catch (const std::exception& e) {
        Engine::Log::Error("{}", e.what());
    }
}

// Pitch follows engineRPM and the input within 0.4 to 1. Volume follows the input alone, from 35
// to 85 percent of the sound setting taken in Init, so an idling tank is still heard.
void TankController::AudioSetup() {
    Engine::AudioSource* loop = EngineRunningAudioSource.Get();
    if (!loop) return;
    const float dt = Engine::Time::fixedDeltaTime();
    const float r = (engineRPM - MinEngineRPM / 1.5f) / (MinEngineRPM + MaxEngineRPM) +
                    std::clamp(std::clamp(motorInput, 0.0f, 1.0f) + std::min(std::abs(steerInput), 0.5f), 0.35f, 0.85f);
    const float pitch = 0.4f + 0.6f * std::clamp(r, 0.0f, 1.0f);
    const float volume = currentVolume * std::clamp(std::min(std::abs(motorInput), 1.0f) + std::min(std::abs(steerInput), 1.0f), 0.35f, 0.85f);
    // Moves pitch and volume by a share of the remaining gap, 4 percent per step of 0.02 s, so a
    // sudden input does not make the sound jump.
    const float k = std::clamp(2.0f * dt, 0.0f, 1.0f);
    loop->SetPitch(loop->pitch() + (pitch - loop->pitch()) * k);
    loop->SetVolume(loop->volume() + (volume - loop->volume()) * k);
}

void TankController::SmokeRate() {
    auto play = [](Engine::ParticleSystem* system, bool withChildren) {
        if (system) system->Play(withChildren);
    };
    for (std::size_t i = 0; i < wheelParticles.size(); ++i) {
        const Engine::WheelCollider* wheel = i < allWheelColliders.size() ? allWheelColliders[i].Get() : nullptr;
        play(wheelParticles[i].Get(), speed > SmokeInitMinSpeed && Grounded(wheel));
    }
    auto systemOf = [](const Engine::Ref<Engine::GameObject>& object) {
        return object.Get() ? object->GetComponent<Engine::ParticleSystem>() : nullptr;
    };
    play(systemOf(initedNormalExhaustGas), speed < NormalExhaustMaxSpeed);
    play(systemOf(initedHeavyExhaustGas), std::abs(motorInput) > 0.1f || std::abs(steerInput) > 0.1f);
}

void TankController::BrakeAll(float torque) {
    for (const auto& wheel : allWheelColliders)
        if (Engine::WheelCollider* w = wheel.Get()) w->SetBrakeTorque(torque);
}

// With the flag down FixedUpdate stops after the base step. IsInitialized stays set, and the flag
// is raised again by Init or DeInit.
void TankController::DisableEngine() {
    engineEnabled = false;
    SmokeDeinit();
    if (Engine::AudioSource* loop = EngineRunningAudioSource.Get()) loop->Stop();
    Engine::Log::Info("{}2", DisabledLine);
}

// The engine goes off first; from then on the Braking step no longer runs, so nothing there
// overwrites the full brake set here.
void TankController::Drowning() {
    DisableEngine();
    BrakeAll(BrakeTorque);
}

void TankController::DeInit(const Callback& callbackAfterDeInit) {
    Engine::Log::Info("DeInit");
    engineEnabled = true;
    // The wheels outlive the hand-over: brake them before the references go.
    BrakeAll(BrakeTorque * DeInitBrakeMultipler);
    // Torque stays on a collider until it is written again, and the driving steps end here, so the
    // last drive value has to be cleared.
    for (const auto& wheel : allWheelColliders)
        if (Engine::WheelCollider* w = wheel.Get()) w->SetMotorTorque(0.0f);
    if (Engine::AudioSource* loop = EngineRunningAudioSource.Get()) loop->Stop();
    SmokeDeinit();
    IsInitialized = false;
    // Emptied only after the loops above, which reach the wheels through this list.
    allWheelColliders.clear();
    VehicleController::DeInit(callbackAfterDeInit);
}

}  // namespace Game::Vehicle
