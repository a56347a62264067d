/*
 * Handles the car's door model, its ground contact and its anti-roll torque. OpenVehicleDoor swaps
 * the plain model for a pooled one and locks entry; DoorRoutine lifts the lock halfway through and
 * returns the model at the end, while Drive and DeInit return it early. The callback registered
 * with the pool then clears the reference and the lock. ApplyStabilization relies on the OnGround
 * flag, so CheckLocationOnGround has to run first.
 */
#include "game/vehicles/DrivableCar.h"

#include "game/foundation/PoolManager.h"
#include "game/vehicles/SteeringWheels.h"
#include "game/vehicles/VehicleSpecific.h"

#include "engine/core/Log.h"

namespace Game::Vehicle {

using Game::GlobalComponent::PoolManager;

void DrivableCar::Awake() {
    DrivableVehicle::Awake();
    steeringWheels = GetComponent<SteeringWheels>();
    if (!steeringWheels.Get()) Engine::Log::Warning("Drivable car without steeringWheels");
    wheels.clear();
    for (Engine::WheelCollider* wheel : GetComponentsInChildren<Engine::WheelCollider>(true)) wheels.push_back(wheel);
    wheelsLength = static_cast<int>(wheels.size());
}

// One touching wheel is enough here, whereas CarDrive::OnGround wants every active wheel down.
// With no wheels the flag keeps its former value.
void DrivableCar::CheckLocationOnGround() {
    if (wheels.empty()) return;
    bool grounded = false;
    for (int i = 0; i < wheelsLength && !grounded; ++i)
        if (Engine::WheelCollider* wheel = wheels[static_cast<std::size_t>(i)].Get()) grounded = wheel->isGrounded();
    OnGround = grounded;
}

// Takes each wheel's drop from its collider's origin as a share of the suspension travel and
// weights it by the sideways distance to the centre of mass, positive for wheels on the left.
// Equal drops on both sides cancel out. With wheels 0.8 m to each side, the left at 0.5 and the
// right at 0.2, the sum is 0.4 - 0.16 = 0.24, and the roll torque is 0.24 * force.
void DrivableCar::ApplyStabilization(float force) {
    if (!OnGround) return;
    Engine::RigidBody* body = MainRigidbody();
    if (!body) return;
    Engine::Transform* com = VehiclePoints.CenterOfMass.Get();
    const Engine::Vector3 p = com ? com->position() : body->transform()->position();
    const Engine::Vector3 right = body->transform()->right();
    float sum = 0.0f;
    for (int i = 0; i < wheelsLength; ++i) {
        Engine::WheelCollider* wheel = wheels[static_cast<std::size_t>(i)].Get();
        // The travel is a divisor below, so a wheel without any is skipped.
        if (!wheel || !(wheel->suspensionDistance() > 0.0f)) continue;
        Engine::Vector3 w;
        Engine::Quaternion turn;
        wheel->GetWorldPose(w, turn);
        const Engine::Vector3 a = wheel->transform()->position();
        const float c = (w - a).magnitude() / wheel->suspensionDistance();
        sum += c * Engine::Vector3::Dot(p - a, right);
    }
    body->AddRelativeTorque({0.0f, 0.0f, sum * force});
}

bool DrivableCar::IsAbleToEnter() { return !whileDoorOpenLock && DrivableVehicle::IsAbleToEnter() && !DeepInWater; }

// Leaves vehicleSpecific alone, as the return callback set in OpenVehicleDoor clears it.
void DrivableCar::PutDoorModelBack() {
    Game::Vehicle::VehicleSpecific* model = vehicleSpecific.Get();
    PoolManager* pools = PoolManager::TryInstance();
    if (model && pools) pools->ReturnToPool(model->gameObject());
}

void DrivableCar::Drive(Game::Character::CharacterController::Player* driver) {
    PutDoorModelBack();
    DrivableVehicle::Drive(driver);
}

void DrivableCar::DeInit() {
    PutDoorModelBack();
    DrivableVehicle::DeInit();
}

void DrivableCar::OpenVehicleDoor(VehicleDoor door, bool isGettingIn) {
    PoolManager* pools = PoolManager::TryInstance();
    // One door model at a time: a call while one is out, or while the car has a controller,
    // changes nothing.
    if (Controller() || vehicleSpecific.Get() || !VehicleSpecificPrefab.Get() || !pools) return;
    Game::Vehicle::VehicleSpecific* model = pools->GetFromPool(VehicleSpecificPrefab.Get());
    if (!model) return;
    vehicleSpecific = model;
    whileDoorOpenLock = true;
    pools->AddBeforeReturnEvent(model, [self = Engine::Ref<DrivableCar>(this)](Engine::GameObject*) {
        DrivableCar* car = self.Get();
        if (!car) return;
        car->vehicleSpecific = nullptr;
        car->whileDoorOpenLock = false;
        if (Engine::GameObject* simple = car->SimpleModel.Get(); simple && !car->Controller()) simple->SetActive(true);
    });
    if (Engine::GameObject* simple = SimpleModel.Get()) simple->SetActive(false);
    Engine::RigidBody* body = MainRigidbody();
    model->transform()->SetParent(body ? body->transform() : transform(), false);
    model->transform()->SetLocalPositionAndRotation(Engine::Vector3::zero, Engine::Quaternion::identity);
    // A model that is not a CarSpecific keeps this 1 s: entry unlocks after 0.5 s and the model
    // goes back after 1 s.
    float delay = DefaultDoorDelay;
    if (auto* car = dynamic_cast<CarSpecific*>(model)) {
        delay = car->GetOutAnimationTime;
        if (Engine::Animator* animator = car->CarAnimator.Get()) {
            animator->SetBool(CarParts::EnterInCarAnimatorBool, isGettingIn);
            animator->SetTrigger(door == VehicleDoor::RightDoor ? CarParts::RightDoorOpenTrigger : CarParts::LeftDoorOpenTrigger);
        }
    }
    StartRoutine(DoorRoutine(model->gameObject(), delay));
}

Engine::Routine DrivableCar::DoorRoutine(Engine::Ref<Engine::GameObject> model, float delay) {
    co_await Engine::WaitSeconds(delay * 0.5f);
    // Still the same door model out: the lock lifts, and after the rest of the delay it goes back.
    Game::Vehicle::VehicleSpecific* out = vehicleSpecific.Get();
    // If the model went back early and a different one is out, this older routine must not lift
    // the new one's lock.
    if (!out || out->gameObject() != model.Get()) co_return;
    whileDoorOpenLock = false;
    co_await Engine::WaitSeconds(delay * 0.5f);
    // Read again, because the model may have been returned or replaced during the second wait.
    out = vehicleSpecific.Get();
    if (out && out->gameObject() == model.Get()) PutDoorModelBack();
}

void DrivableCar::OnRopeDrag(const RopeNamespace::RopePull&) {
    for (const auto& wheel : wheels) {
        if (Engine::WheelCollider* w = wheel.Get()) w->SetBrakeTorque(0.0f);
    }
}

}  // namespace Game::Vehicle
