#pragma once
// RigidBody: makes its object (and the colliders on it and below it) move under forces, gravity and
// contacts. The body writes its pose to the transform after every physics step; moving the transform from
// game code teleports the body at the next step (velocity kept).
//
// Forces and impulses added between steps are applied at the next step, so velocity() reads the value of
// the last step until then. Invalid input (NaN or infinite vectors, non-positive mass) is refused with a
// logged error and never reaches the simulation.
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/PhysicsLink.h"

namespace Engine {

namespace Detail {
class PhysicsWorld;
}

class RigidBody final : public Component {
    ENGINE_COMPONENT(RigidBody)
public:
    RigidBody() = default;
    RigidBody(const RigidBody& other) = default;
    ~RigidBody() override;

    // kg, > 0.
    float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear and angular damping per second, >= 0.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    // A kinematic body is moved only by game code (MovePosition/MoveRotation or its transform) and pushes
    // dynamic bodies without being pushed back.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    // Whether its colliders take part in contacts at all.
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool detect);

    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    bool freezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints::FreezeRotation); }
    void SetFreezeRotation(bool freeze);

    // Continuous modes keep fast bodies from passing through thin colliders: a body of one centred convex
    // collider through Bullet's own sweep, any other through a sweep of each of its colliders. Continuous sweeps
    // against static colliders and kinematic bodies, the other continuous modes against every body as well.
    CollisionDetectionMode collisionDetectionMode() const { return collisionMode_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    // How the body is drawn between physics steps. With Interpolate the transform shows, from Update until the
    // frame is drawn, the pose between the last two steps (so a body followed by the camera moves smoothly at any
    // frame rate, one step behind the simulation at most); with Extrapolate the pose ahead of the last step by its
    // velocity. During physics steps (FixedUpdate, contacts) the transform holds the stepped pose again, and
    // position()/rotation() always give it. Game code reading the transform in Update therefore sees the drawn
    // pose; aiming or spawning from a fast body should read position() instead. Writing the transform is a
    // teleport, as without interpolation.
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation mode) { interpolation_ = mode; }

    // m/s and rad/s in world space.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& angularVelocity);
    // Angular speed cap, rad/s (> 0).
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float value);
    float maxDepenetrationVelocity() const { return maxDepenetrationVelocity_; }
    void SetMaxDepenetrationVelocity(float value);

    // Centre of mass in the object's local space; computed from the colliders until set.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& local);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    // Principal moments (kg m^2) and the rotation of their axes in local space; computed from the colliders
    // (and the mass) until set.
    Vector3 inertiaTensor() const;
    void SetInertiaTensor(const Vector3& inertia);
    Quaternion inertiaTensorRotation() const;
    void SetInertiaTensorRotation(const Quaternion& rotation);
    void ResetInertiaTensor();

    // Mass-normalised kinetic energy below which the body may fall asleep.
    float sleepThreshold() const { return sleepThreshold_; }
    void SetSleepThreshold(float threshold);
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    // The body's pose (the object's pose at the last step, or after a teleport).
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    // Kinematic bodies travel there during the next step (pushing what is in the way); dynamic bodies are
    // put there at the next step.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) { AddForce(Vector3(x, y, z), mode); }
    // Force in the body's own axes.
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddTorque(float x, float y, float z, ForceMode mode = ForceMode::Force) {
        AddTorque(Vector3(x, y, z), mode);
    }
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // Force at a world point: also turns the body about its centre of mass.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // Push away from explosionPosition, falling off linearly to nothing at explosionRadius (0: no fall-off),
    // applied at the body's point nearest the explosion; upwardsModifier lowers the apparent centre of the
    // explosion by that much, lifting the body.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    // Velocity of a world point moving with the body, and of a local point (in world space).
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;
    Vector3 GetRelativePointVelocity(const Vector3& localPoint) const;
    // Velocity in the body's own axes.
    Vector3 localVelocity() const;
    // Point of the body's colliders' bounds nearest to position.
    Vector3 ClosestPointOnBounds(const Vector3& position) const;
    // Casts the body's colliders along direction (the body's own colliders and triggers are never hit).
    bool SweepTest(const Vector3& direction, RaycastHit& hitInfo, float maxDistance = 1e30f,
                   QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);

    // Solver iterations for the body's joints (a ragdoll or a long chain asks for more), when more than the world
    // gives; contacts keep the world's count.
    int solverIterations() const { return solverIterations_; }
    void SetSolverIterations(int count);

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;
    void OnEngineParentChanged() override;
    void OnEngineDestroy() override;

private:
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool detectCollisions_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    CollisionDetectionMode collisionMode_ = CollisionDetectionMode::Discrete;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    float maxAngularVelocity_ = 7.0f;
    float maxDepenetrationVelocity_ = 1e32f;
    float sleepThreshold_ = 0.005f;
    int solverIterations_ = 6;
    bool customCenterOfMass_ = false;
    Vector3 centerOfMass_;
    bool customInertia_ = false;
    Vector3 inertiaTensor_{1.0f, 1.0f, 1.0f};
    Quaternion inertiaRotation_;
    // Velocity set before the body entered the world.
    Vector3 pendingVelocity_;
    Vector3 pendingAngularVelocity_;
    Detail::PhysicsLink link_;

    friend class Detail::PhysicsWorld;
};

// The spelling the game's code uses.
using Rigidbody = RigidBody;

}  // namespace Engine
