/*
 * Turns the player's axes into wheel torque, steering and brakes for a bicycle, with stamina
 * limiting the pedalling. Update reads and filters the input, then Pedal applies it to the wheels,
 * and LateUpdate keeps the bike upright on the ground. The crashed flag, shared with
 * BikeAnimatorController, zeroes throttle and steering while the rider is sitting down or being
 * thrown off. A hard enough impact, or one in the air, leads through DropFromSpeed to ThrowOff,
 * which turns the hero into a ragdoll and has the hub take him out.
 */
#include "game/vehicles/controllers/BikeController.h"

#include "game/camera/Controls.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/vehicles/DrivableBike.h"
#include "game/vehicles/controllers/BikeAnimatorController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

using Game::Character::Controls;
using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Game::Vehicle {

void BikeController::Init(Game::Vehicle::DrivableVehicle* vehicle) {
    // The base class goes first; the mounting below then needs the main rigidbody and is skipped
    // without one.
    VehicleController::Init(vehicle);
    if (!vehicle) return;
    if (Engine::RigidBody* body = MainRigidbody.Get())
        ridden_.Mount(*vehicle, *body, BikeMass, BikeMaxAngularVelocity, FrontWheelCollider, RearWheelCollider);
    mainDrivableVehicle = vehicle;
    auto* bike = dynamic_cast<DrivableBike*>(vehicle);
    if (auto* animation = GetComponent<BikeAnimatorController>()) animation->Init(bike ? bike->animator() : nullptr);
    maxSpeed = vehicle->MaxSpeed * DrivingMaxSpeedUpgrade();
    // Set last, since Update, LateUpdate and the end of ThrowOff do nothing without it.
    IsInitialized = true;
}

bool BikeController::AnyWheelGrounded() const { return TwoWheelerBody::AnyGrounded(FrontWheelCollider, RearWheelCollider); }

void BikeController::Update() {
    if (!IsInitialized) return;
    const float dt = Engine::Time::deltaTime();
    leanInput = Controls::GetAxis(LeanAxeName);
    if (Controls::GetButtonDown(JumpButtonName)) Jump();
    Engine::RigidBody* body = MainRigidbody.Get();
    if (crashed) {
        steerInput = MotorInput = 0.0f;
        reversing = false;
    } else {
        MotorInput = Controls::GetAxis(ThrottleAxeName);
        steerInput = Controls::GetAxis(SteerAxeName);
        const float forward = body ? transform()->InverseTransformDirection(body->velocity()).z : 0.0f;
        // As the motorcycle: a bicycle held by its brakes at a standstill never rolls back by itself.
        reversing = MotorInput < 0.0f && forward < StandstillSpeed;
    }
    if (Game::Character::CharacterController::Player* hero = player.Get()) {
        Game::Character::Stats::CharacterStat& stamina = hero->stats.stamina;
        if (MotorInput <= 0.0f) {
            stamina.DoFixedUpdate();
        } else {
            // Pedalling costs stamina by time, not by frame. Coasting, braking and reversing take
            // the other branch.
            stamina.SetAmount(-StaminaPerSecond * dt);
        }
        // Cuts only forward input, so an exhausted rider can still brake and reverse. Pedal then
        // sees zero and lets the bike coast.
        if (stamina.Current <= ExhaustedStamina && MotorInput > 0.0f) MotorInput = 0.0f;
    }
    // Pitches the bike about its own sideways axis. It comes after the stamina cut, so an
    // exhausted rider cannot lean.
    if (body && std::abs(leanInput) > LeanThreshold && MotorInput > 0.0f) body->AddRelativeTorque({leanInput * LeanTorque, 0.0f, 0.0f});
    Pedal(dt);
}

void BikeController::Pedal(float dt) {
    (void)dt;
    Engine::RigidBody* body = MainRigidbody.Get();
    // Signed speed along the bike's nose, with metres per second turned into km/h: 5 becomes 18,
    // and rolling backwards is negative.
    Speed = body ? Engine::Vector3::Dot(body->velocity(), body->transform()->forward()) * 3.6f : 0.0f;
    Engine::WheelCollider* front = FrontWheelCollider.Get();
    Engine::WheelCollider* rear = RearWheelCollider.Get();
    if (front) front->SetSteerAngle(SteerAngle * steerInput);
    if (rear) {
        if (Speed > maxSpeed) {
            rear->SetMotorTorque(0.0f);
        } else if (!reversing) {
            // The clamp keeps brake input from becoming reverse torque while the bike still rolls
            // forward: -0.5 gives 0 here, and the brakes below do the work.
            rear->SetMotorTorque(EngineTorque * std::clamp(MotorInput, 0.0f, 1.0f));
        } else {
            // The signed speed is negative backwards: the bound never cuts the reverse torque.
            rear->SetMotorTorque(Speed < ReverseSpeedLimit ? EngineTorque * MotorInput / 5.0f : 0.0f);
        }
    }
    auto brakes = [&](float f, float r) {
        if (front) front->SetBrakeTorque(f);
        if (rear) rear->SetBrakeTorque(r);
    };
    // Near-zero input counts as coasting, with a light drag of 4% of Brake on both wheels.
    if (std::abs(MotorInput) <= 0.05f) {
        brakingNow = false;
        brakes(Brake / 25.0f, Brake / 25.0f);
    } else if (MotorInput < -0.05f && !reversing) {
        brakingNow = true;
        // The rear wheel brakes five times harder than the front: input of -0.5 gives 0.1 of Brake
        // in front and 0.5 at the rear.
        brakes(std::abs(MotorInput) / 5.0f * Brake, std::abs(MotorInput) * Brake);
    } else {
        brakingNow = false;
        brakes(0.0f, 0.0f);
    }
}

void BikeController::LateUpdate() {
    Engine::RigidBody* body = MainRigidbody.Get();
    if (!IsInitialized || !body || !AnyWheelGrounded()) return;
    const Engine::Vector3 own = transform()->eulerAngles();
    // Removes the roll but keeps pitch and heading. With both wheels off the ground this is
    // skipped, so the bike can roll in the air.
    body->transform()->SetRotation(Engine::Quaternion::Euler(own.x, own.y, 0.0f));
}

void BikeController::Jump() {
    const Engine::WheelCollider* rear = RearWheelCollider.Get();
    Engine::RigidBody* body = MainRigidbody.Get();
    // The rear wheel alone decides whether a jump is possible, and a refused jump costs no
    // stamina.
    if (!rear || !rear->isGrounded() || !body) return;
    if (Game::Character::CharacterController::Player* hero = player.Get())
        hero->stats.stamina.SetAmount(-StaminaPerJump);
    body->AddForce(Engine::Vector3::up * jumpForce);
}

void BikeController::DropFromSpeed(float relativeSpeed) {
    // The sign of the speed does not matter. With no wheel on the ground, even a slow impact
    // throws the rider off.
    if (std::abs(relativeSpeed) >= DropSpeed || !AnyWheelGrounded()) DropFrom();
}

void BikeController::DropFrom() {
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(ThrowOff());
}

Engine::Routine BikeController::ThrowOff() {
    crashed = true;
    co_await Engine::WaitSeconds(DropFromTimeOut);
    // The ride may have ended during the wait; then the hero is left alone.
    if (!IsInitialized) co_return;
    Engine::RigidBody* body = MainRigidbody.Get();
    if (Game::Character::CharacterController::Player* hero = player.Get()) {
        Engine::Transform* t = hero->transform();
        // Set while he is still parented, so the offset is relative to his seat's parent; the
        // detaching below keeps the resulting world position.
        t->SetLocalPosition(Engine::Vector3::up * DropFromOffsetRate);
        // A bicycle lying on its side would drop him into the ground.
        if (transform()->up().y < 0.4f) t->SetPosition(t->position() + Engine::Vector3::up * DropFromOffsetRate);
        t->SetParent(nullptr, true);
        // Keeps only his heading, so the bike's tilt is not carried into the ragdoll.
        t->SetRotation(Engine::Quaternion::Euler(0.0f, t->eulerAngles().y, 0.0f));
        Engine::GameObject* ragdoll = nullptr;
        hero->ReplaceOnRagdoll(true, ragdoll, false);
        // Frees the body's constrained axes, so the riderless bike can topple.
        if (body) body->SetConstraints(Engine::RigidbodyConstraints::None);
        if (ragdoll) {
            const Engine::Vector3 e = ragdoll->transform()->eulerAngles();
            ragdoll->transform()->SetRotation(Engine::Quaternion::Euler(e.x, e.y, 0.0f));
        }
    } else if (body) {
        body->SetConstraints(Engine::RigidbodyConstraints::None);
    }
    if (PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance()) hub->GetOutFromVehicle(true);
}

void BikeController::DeInit(const Callback& callbackAfterDeInit) {
    // Undoes the mounting while this class still holds the body and wheels, before the base class
    // finishes and receives the callback.
    ridden_.Dismount(MainRigidbody.Get(), primordialCenterOfMass, Brake, true, FrontWheelCollider, RearWheelCollider);
    MotorInput = 0.0f;
    if (auto* animation = GetComponent<BikeAnimatorController>()) animation->DeInit();
    VehicleController::DeInit(callbackAfterDeInit);
}

}  // namespace Game::Vehicle
