#pragma once
// What the two-wheelers' controllers (motorcycle and bicycle) do to the body they ride and give back: at the
// mount the roll held about the body's own forward axis, the ridden mass and turn cap with an inertia to match,
// and the front (steered) and rear wheels found; at the dismount the centre of mass it had, the engine's own
// inertia, its own mass and turn cap, holding brakes on both wheels, the wheels forgotten.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

namespace Game::Vehicle {

class DrivableVehicle;

class TwoWheelerBody {
public:
    // The front wheel is the steering component's first; every other wheel under the body is the rear one.
    void Mount(DrivableVehicle& vehicle, Engine::RigidBody& body, float mass, float maxAngularVelocity,
               Engine::Ref<Engine::WheelCollider>& front, Engine::Ref<Engine::WheelCollider>& rear);
    // freeRoll: the roll hold ends too.
    void Dismount(Engine::RigidBody* body, const Engine::Vector3& centerOfMass, float brake, bool freeRoll,
                  Engine::Ref<Engine::WheelCollider>& front, Engine::Ref<Engine::WheelCollider>& rear);
    static bool AnyGrounded(const Engine::Ref<Engine::WheelCollider>& front, const Engine::Ref<Engine::WheelCollider>& rear);

private:
    // The body's own mass and turn cap: the next user of the pooled vehicle gets them back.
    float mass_ = 0.0f;
    float maxAngularVelocity_ = 0.0f;
};

}  // namespace Game::Vehicle
