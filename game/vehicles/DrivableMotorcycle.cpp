/*
 * Keeps a motorcycle upright by freezing its local roll while it is ridden, and lets it fall once
 * an NPC rider is thrown off. Three events throw the rider: damage reported by his status, a hard
 * collision and a rope pull. SetDummyDriver listens for the damage and takes the listener away
 * again when the rider returns to the pool. Freeing the roll usually goes with resetting the
 * inertia tensor, and Drive computes the tensor anew.
 */
#include "game/vehicles/DrivableMotorcycle.h"

#include "game/foundation/PoolManager.h"
#include "game/hero/WaterSensor.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/controllers/BikeTrigger.h"
#include "game/vehicles/controllers/MotorcycleController.h"
#include "game/vehicles/drivers/DummyDriver.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

using Game::Enemy::DriverStatus;

using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::WaterSensor;

namespace Game::Vehicle {

using Game::GlobalComponent::PoolManager;

// Runs in place of DrivableVehicle::Init and does not call it, so a step added there does not
// reach motorcycles.
void DrivableMotorcycle::Init() {
    if (VehicleStatus* status = GetVehicleStatus()) status->Initialization(true);
    ChangeBodyColor(BodyRenderers);
    if (PoolManager* pools = PoolManager::TryInstance()) {
        // A bike returned to the pool gives up its computed inertia and its roll lock, so the next
        // user does not inherit the state of the last ride.
        pools->AddBeforeReturnEvent(gameObject(), [self = Engine::Ref<DrivableMotorcycle>(this)](Engine::GameObject*) {
            if (DrivableMotorcycle* bike = self.Get()) {
                if (Engine::RigidBody* body = bike->MainRigidbody()) body->ResetInertiaTensor();
                bike->ConstraintsSetup(false);
            }
        });
    }
    // The centre of mass is placed with the body free to turn, then its constraints come back.
    Engine::RigidBody* body = MainRigidbody();
    const Engine::RigidbodyConstraints kept = body ? body->constraints() : Engine::RigidbodyConstraints::None;
    if (body) body->SetConstraints(Engine::RigidbodyConstraints::None);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass.Get());
    if (body) body->SetConstraints(kept);
}

// Goes further than the base version: the motor torque is cut and the body's velocity zeroed as
// well. The base OnEnable calls it, so a bike starts each enabling at rest with its brakes on.
void DrivableMotorcycle::StopVehicle() {
    for (Engine::WheelCollider* wheel : GetComponentsInChildren<Engine::WheelCollider>(true)) {
        wheel->SetMotorTorque(0.0f);
        wheel->SetBrakeTorque(StopBrakeTorque);
    }
    if (Engine::RigidBody* body = MainRigidbody()) body->SetVelocity(Engine::Vector3::zero);
}

void DrivableMotorcycle::Drive(Game::Character::CharacterController::Player* driver) {
    DrivableVehicle::Drive(driver);
    // ReleaseRoll may have reset the tensor since Init; placing the centre of mass also recomputes
    // it. The roll is frozen only afterwards.
    ApplyCenterOfMass(VehiclePoints.CenterOfMass.Get());
    ConstraintsSetup(true);
    if (Game::Vehicle::BikeTrigger* trigger = BikeTrigger.Get()) {
        trigger->SetEnabled(true);
        trigger->Init();
    }
}

void DrivableMotorcycle::GetOut() {
    DrivableVehicle::GetOut();
    if (Game::Vehicle::BikeTrigger* trigger = BikeTrigger.Get()) trigger->SetEnabled(false);
}

// Sets the whole constraint set, so any other lock on the body is lost in both directions.
void DrivableMotorcycle::ConstraintsSetup(bool isIn) {
    if (Engine::RigidBody* body = MainRigidbody())
        body->SetConstraints(isIn ? Engine::RigidbodyConstraints::FreezeLocalRotationZ : Engine::RigidbodyConstraints::None);
}

void DrivableMotorcycle::SteerStabilization(float steer) {
    Engine::RigidBody* body = MainRigidbody();
    if (!body) return;
    const Engine::Vector3 own = transform()->eulerAngles();
    const float roll = body->transform()->eulerAngles().z;
    // The lean goes against the sign of the steering at half its size: a steer of 30 aims at a
    // roll of −15.
    const float target = -steer * 0.5f;
    // The share of the way covered this frame: 15 × 0.02 s = 0.3. The upper clamp keeps a frame
    // longer than 1/15 s from swinging past the target.
    const float rate = std::clamp(LeanFollowRate * Engine::Time::deltaTime(), 0.0f, 1.0f);
    // Euler angles wrap at 360, so the shortest turn is used: from 350 to a target of 10 the
    // difference is +20, not −340, and a rate of 0.3 gives 356.
    const float next = roll + rate * Engine::Mathf::DeltaAngle(roll, target);
    body->transform()->SetRotation(Engine::Quaternion::Euler(own.x, own.y, next));
}

// An index past the list or an empty entry falls back to the bike's own position, so callers
// always get a usable point.
Engine::Vector3 DrivableMotorcycle::EntryPoint(std::size_t index) {
    const auto& points = VehiclePoints.EnterFromPositions;
    if (index < points.size())
        if (Engine::Transform* point = points[index].Get()) return point->position();
    return transform()->position();
}

Engine::Vector3 DrivableMotorcycle::GetExitPosition(bool toLeft) { return EntryPoint(toLeft ? 0 : 1); }

bool DrivableMotorcycle::IsDoorBlockedOffset(int blockedLayerMask, Engine::Transform* driver, Engine::Vector3& offset,
                                             bool horizontalCheckOnly) {
    (void)horizontalCheckOnly;
    offset = Engine::Vector3::zero;
    const Engine::Transform* t = transform();
    const VehicleSpecific* parts = VehicleSpecificPrefab.Get();
    // The rays start half the vehicle's height up along its own up axis; without a VehicleSpecific
    // they start at the origin.
    const Engine::Vector3 origin = t->position() + t->up() * ((parts ? parts->MaxHeight : 0.0f) * 0.5f);
    const Engine::Vector3 from = driver ? driver->position() : t->position();
    const bool leftBlocked = Engine::Physics::Raycast(origin, -t->right(), ExitLeftMinDistance, blockedLayerMask);
    if (leftBlocked) offset = EntryPoint(0) - from;
    const bool rightBlocked = Engine::Physics::Raycast(origin, t->right(), ExitRightMinDistance, blockedLayerMask);
    if (rightBlocked) offset = EntryPoint(1) - from;
    // With one side blocked the result is false although the offset is filled, so a caller has to
    // read both. With both blocked the side offsets are overwritten by a straight lift and the
    // result is true.
    if (leftBlocked && rightBlocked) offset = Engine::Vector3::up * ExitUpMinDistance;
    return leftBlocked && rightBlocked;
}

void DrivableMotorcycle::SetDummyDriver(Game::Vehicle::DummyDriver* driver) {
    DrivableVehicle::SetDummyDriver(driver);
    Game::Vehicle::DummyDriver* seated = DummyDriver.Get();
    ::DriverStatus* status = seated ? seated->DriverStatus.Get() : nullptr;
    if (!status) return;
    // The same delegate is subscribed here and captured below, so that Remove can find it.
    const auto hook = Engine::Delegate<float, HitEntity*>(this, &DrivableMotorcycle::OnDriverStatusDamageEvent);
    status->DamageEvent += hook;
    PoolManager* pools = PoolManager::TryInstance();
    if (!pools) return;
    // The rider's status goes back to the pool with him. Without the removal a later use of that
    // status would still report its damage to this bike.
    pools->AddBeforeReturnEvent(seated->gameObject(), [self = Engine::Ref<DrivableMotorcycle>(this),
                                                       heard = Engine::Ref<::DriverStatus>(status), hook](Engine::GameObject*) {
        if (::DriverStatus* s = heard.Get()) s->DamageEvent.Remove(hook);
        DrivableMotorcycle* bike = self.Get();
        // A bike that has a controller by now is being driven and must keep its roll lock.
        if (bike && !bike->Controller()) bike->ReleaseRoll();
    });
}

void DrivableMotorcycle::ReleaseRoll() {
    ConstraintsSetup(false);
    if (Engine::RigidBody* body = MainRigidbody()) body->ResetInertiaTensor();
}

void DrivableMotorcycle::OnDriverStatusDamageEvent(float damage, HitEntity* owner) {
    Game::Vehicle::DummyDriver* rider = DummyDriver.Get();
    if (!rider || !owner) return;
    const Engine::Vector3 toOwner = owner->transform()->position() - rider->transform()->position();
    // The negative factor turns the direction round: 100 damage gives a vector 0.3 long pointing
    // from the attacker through the rider. Damage without an owner has no direction and was turned
    // away above.
    const Engine::Vector3 away = toOwner.normalized() * (damage * -DamageForDropMultipler);
    rider->DropRagdoll(owner, away, !rider->DriverDead, false, 0.0f);
    ReleaseRoll();
}

// The deep-water flag is refreshed only at intervals while the sensor is asked now, so an old flag
// does not bar a bike that has already left the water.
bool DrivableMotorcycle::IsAbleToEnter() {
    if (!DeepInWater) return true;
    const Game::Character::CharacterController::WaterSensor* sensor = WaterSensor.Get();
    return !(sensor && sensor->InWater());
}

void DrivableMotorcycle::OnCollisionEnter(const Engine::Collision& collision) {
    DrivableVehicle::OnCollisionEnter(collision);
    const float impact = ImpactSpeed(collision);
    if (auto* moto = dynamic_cast<MotorcycleController*>(Controller())) moto->DropFromSpeed(impact);
    // Blows of either sign count by their size, as for the collision damage.
    Game::Vehicle::DummyDriver* rider = DummyDriver.Get();
    // The limit itself does not throw: an impact of 5 or −5 keeps the rider on, 5.1 or −5.1 drops
    // him.
    if (std::abs(impact) <= SpeedForDrop || !rider) return;
    Engine::Collider* other = collision.collider();
    VehicleStatus* status = VehicleStatus::OfPart(other ? other->gameObject() : nullptr);
    // Stays null when the bike hits something without a vehicle status, such as a wall; the rider
    // is dropped all the same.
    HitEntity* disturber = status ? status->GetVehicleDriver() : nullptr;
    rider->DropRagdoll(disturber, collision.GetContact(0).normal(), !rider->DriverDead, false, 0.0f);
    ReleaseRoll();
}

void DrivableMotorcycle::OnRopeDrag(const RopeNamespace::RopePull& pull) {
    Game::Vehicle::DummyDriver* rider = DummyDriver.Get();
    // Without an NPC rider the pull changes nothing here, so a bike ridden by the hero keeps its
    // roll lock.
    if (!rider) return;
    if (Engine::RigidBody* main = MainRigidbody()) main->SetConstraints(Engine::RigidbodyConstraints::None);
    rider->DropRagdoll(pull.Puller(), transform()->up(), false, false, 0.0f);
}

}  // namespace Game::Vehicle
