/*
 * Turns a resting prop into a simulated body and back. Collisions, rope pulls and direct calls all
 * go through ReplaceOnDynamic, which sets alreadyDynamic and ownRigidbody; the speed clamp reads
 * both and OnDisable clears them. Awake has to record the pose first, because the reset puts the
 * prop back there.
 */
#include "game/city/world/PseudoDynamicObject.h"

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"

namespace Game::World {

void PseudoDynamicObject::Awake() {
    initialPosition = transform()->position();
    initialRotation = transform()->rotation();
    // So that the mesh can move as a body later.
    if (auto* mesh = GetComponent<Engine::MeshCollider>()) mesh->SetConvex(true);
}

// Does nothing unless isAnimated is set. The assigned animation is preferred, and the one on this
// object is the fallback.
void PseudoDynamicObject::SetAnimationEnabled(bool on) {
    if (!isAnimated) return;
    Engine::Animation* clip = animation.Get();
    if (!clip) clip = GetComponent<Engine::Animation>();
    if (clip) clip->SetEnabled(on);
}

void PseudoDynamicObject::ReplaceOnDynamic(const Engine::Vector3& force, const Engine::Vector3& torque) {
    SetAnimationEnabled(false);
    // The conversion runs once per activation; later calls only add their force and torque to the
    // body already there.
    if (!alreadyDynamic) {
        alreadyDynamic = true;
        Engine::RigidBody* body = GetComponent<Engine::RigidBody>();
        // Decides how OnDisable undoes this: an added body is destroyed, while one that was
        // already there gets its kinematic flag back.
        ownBodyAdded_ = !body;
        if (body) {
            bodyWasKinematic_ = body->isKinematic();
        } else {
            body = gameObject()->AddComponent<Engine::RigidBody>();
        }
        ownRigidbody = body;
        if (!body) return;
        // A body the prop already had keeps its own mass.
        if (ownBodyAdded_) body->SetMass(static_cast<float>(BodyMass));
        body->SetIsKinematic(false);
        body->WakeUp();
        StartRoutine(ClampRigidbodySpeed(RigidbodyClampSpeedPeriod));
    }
    Engine::RigidBody* body = ownRigidbody.Get();
    if (!body) return;
    body->AddForce(force, Engine::ForceMode::Impulse);
    body->AddTorque(torque, Engine::ForceMode::Impulse);
}

// The conversion comes first, since it may add the very body that the lookup below has to find.
void PseudoDynamicObject::OnRopeDrag(const RopeNamespace::RopePull& pull) {
    ReplaceOnDynamic();
    if (auto* body = GetComponent<Engine::RigidBody>())
        body->AddForceAtPosition(pull.VelocityChange(1.0f, 1.0f), pull.Anchor(), Engine::ForceMode::VelocityChange);
}

void PseudoDynamicObject::OnCollisionEnter(const Engine::Collision& collision) {
    Engine::RigidBody* other = collision.rigidbody();
    // Colliders without a body never wake the prop, however hard the contact.
    if (alreadyDynamic || !other) return;
    const float impulse = collision.impulse().magnitude();
    if (IsDebug) Engine::Log::Info("PDO collision impule = {0}", impulse);
    // With the default of 1000, an impulse of 999 leaves the prop static and exactly 1000 converts
    // it.
    if (impulse < StayImpulse) return;
    SetAnimationEnabled(false);
    // A car ploughing through the prop keeps its speed.
    other->SetVelocity(collision.relativeVelocity());
    // No force is passed, so this step converts the prop without adding a push of its own.
    ReplaceOnDynamic();
}

// Checks the speed at the end of each frame until the duration runs out, and at least once.
// Direction is kept: with a cap of 75, a velocity of (90, 0, 120) has magnitude 150 and becomes
// (45, 0, 60).
Engine::Routine PseudoDynamicObject::ClampRigidbodySpeed(float duration) {
    do {
        co_await Engine::EndOfFrame();
        duration -= Engine::Time::deltaTime();
        Engine::RigidBody* body = ownRigidbody.Get();
        if (alreadyDynamic && body && body->velocity().magnitude() > MaxVelocity)
            body->SetVelocity(body->velocity().normalized() * MaxVelocity);
    } while (duration > 0.0f);
}

void PseudoDynamicObject::OnDisable() {
    // Only a deactivated object resets; switching the component off alone changes nothing.
    if (gameObject()->activeInHierarchy()) return;
    Engine::RigidBody* body = ownRigidbody.Get();
    // Without a body there is nothing to undo, so the pose stays as it is.
    if (!body) return;
    if (ownBodyAdded_) {
        // Removed at the end of the frame: the object's components are being switched off one by one now.
        body->SetIsKinematic(true);
        Engine::Destroy(body);
    } else {
        body->SetVelocity(Engine::Vector3::zero);
        body->SetAngularVelocity(Engine::Vector3::zero);
        body->SetIsKinematic(bodyWasKinematic_);
    }
    ownRigidbody = nullptr;
    // Lets the next hit convert the prop again after it is reactivated.
    alreadyDynamic = false;
    transform()->SetPositionAndRotation(initialPosition, initialRotation);
    SetAnimationEnabled(true);
    // Ends a clamp that is still counting down, so that it cannot run on beside the one a new
    // conversion starts.
    StopAllRoutines();
}

}  // namespace Game::World
