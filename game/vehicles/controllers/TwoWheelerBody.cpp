/*
 * Fits a vehicle's body for riding and puts it back afterwards. Mount stores the body's mass and
 * turn cap before replacing them, and Dismount restores them and clears the store, so the two must
 * alternate: a second Mount in a row would store the ridden values as the body's own. The wheel
 * references belong to the caller and are filled and emptied here.
 */
#include "game/vehicles/controllers/TwoWheelerBody.h"

#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/SteeringWheels.h"

namespace Game::Vehicle {

void TwoWheelerBody::Mount(DrivableVehicle& vehicle, Engine::RigidBody& body, float mass, float maxAngularVelocity,
                           Engine::Ref<Engine::WheelCollider>& front, Engine::Ref<Engine::WheelCollider>& rear) {
    mass_ = body.mass();
    maxAngularVelocity_ = body.maxAngularVelocity();
    body.SetConstraints(Engine::RigidbodyConstraints::FreezeLocalRotationZ);
    body.SetMass(mass);
    body.SetMaxAngularVelocity(maxAngularVelocity);
    // The inertia the vehicle gave the body was for its parked mass: the ridden one turns like its weight.
    vehicle.CalculateInertiaTensor();
    const auto* steering = body.GetComponentInChildren<SteeringWheels>(true);
    // Without a steered wheel nothing matches below: front is not assigned and the last wheel
    // found becomes the rear.
    const Engine::WheelCollider* steered = steering && !steering->Wheels.empty() ? steering->Wheels.front().Get() : nullptr;
    for (Engine::WheelCollider* wheel : body.GetComponentsInChildren<Engine::WheelCollider>(true)) {
        if (wheel == steered) {
            front = wheel;
        } else {
            rear = wheel;
        }
    }
}

void TwoWheelerBody::Dismount(Engine::RigidBody* body, const Engine::Vector3& centerOfMass, float brake, bool freeRoll,
                              Engine::Ref<Engine::WheelCollider>& front, Engine::Ref<Engine::WheelCollider>& rear) {
    if (body) {
        if (freeRoll) body->SetConstraints(Engine::RigidbodyConstraints::None);
        body->SetCenterOfMass(centerOfMass);
        body->ResetInertiaTensor();
        // Zero means nothing is stored, as after an earlier Dismount, and the body then keeps its
        // present values.
        if (mass_ > 0.0f) body->SetMass(mass_);
        if (maxAngularVelocity_ > 0.0f) body->SetMaxAngularVelocity(maxAngularVelocity_);
    }
    // The wheels are braked even when the body is gone, and before their references are dropped.
    if (Engine::WheelCollider* wheel = rear.Get()) {
        wheel->SetMotorTorque(0.0f);
        wheel->SetBrakeTorque(brake);
    }
    if (Engine::WheelCollider* wheel = front.Get()) wheel->SetBrakeTorque(brake);
    front = rear = nullptr;
    mass_ = maxAngularVelocity_ = 0.0f;
}

// One wheel on the ground is enough; a missing wheel counts as airborne.
bool TwoWheelerBody::AnyGrounded(const Engine::Ref<Engine::WheelCollider>& front, const Engine::Ref<Engine::WheelCollider>& rear) {
    const Engine::WheelCollider* f = front.Get();
    const Engine::WheelCollider* r = rear.Get();
    return (f && f->isGrounded()) || (r && r->isGrounded());
}

}  // namespace Game::Vehicle
