#pragma once
// WheelCollider: a wheel on a child object of a body, with its own suspension and tyre model.
//
// Every physics step each wheel casts a ray down its suspension (the object's -Y axis, from `center` at full
// compression), pushes the body up with a spring-damper that holds the sprung mass at `targetPosition`
// of the travel, and grips the ground with the forward and sideways slip curves. Motor and brake torques act
// on the wheel's spin; the tyre turns spin into force. Steering turns the tyre about the object's Y axis.
// The wheel has no collision shape of its own: the body's colliders take the hits.
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

class WheelHit {
public:
    Vector3 point() const { return point_; }
    Vector3 normal() const { return normal_; }
    Vector3 forwardDir() const { return forwardDir_; }
    Vector3 sidewaysDir() const { return sidewaysDir_; }
    // Suspension force pushing the body up (N).
    float force() const { return force_; }
    float forwardSlip() const { return forwardSlip_; }
    float sidewaysSlip() const { return sidewaysSlip_; }
    // The ground collider under the wheel.
    Collider* collider() const;

    void Assign(Collider* ground, const Vector3& point, const Vector3& normal, const Vector3& forward,
                const Vector3& sideways, float force, float forwardSlip, float sidewaysSlip);

private:
    Vector3 point_, normal_, forwardDir_, sidewaysDir_;
    float force_ = 0.0f, forwardSlip_ = 0.0f, sidewaysSlip_ = 0.0f;
    Ref<Collider> collider_;
};

class WheelCollider : public Collider {
    ENGINE_COMPONENT(WheelCollider)
public:
    // Wheel centre at full compression, in the object's local space.
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);  // > 0
    float suspensionDistance() const { return suspensionDistance_; }
    void SetSuspensionDistance(float distance);  // >= 0
    // Where tyre forces act, measured up from the bottom of the resting wheel.
    float forceAppPointDistance() const { return forceAppPointDistance_; }
    void SetForceAppPointDistance(float distance);
    float mass() const { return mass_; }
    void SetMass(float mass);  // > 0
    float wheelDampingRate() const { return wheelDampingRate_; }
    void SetWheelDampingRate(float rate);  // >= 0
    const JointSpring& suspensionSpring() const { return suspensionSpring_; }
    void SetSuspensionSpring(const JointSpring& spring);
    const WheelFrictionCurve& forwardFriction() const { return forwardFriction_; }
    void SetForwardFriction(const WheelFrictionCurve& curve);
    const WheelFrictionCurve& sidewaysFriction() const { return sidewaysFriction_; }
    void SetSidewaysFriction(const WheelFrictionCurve& curve);

    // N m, positive drives forward.
    float motorTorque() const { return motorTorque_; }
    void SetMotorTorque(float torque);
    // N m, >= 0 (a negative value counts as its magnitude).
    float brakeTorque() const { return brakeTorque_; }
    void SetBrakeTorque(float torque);
    // Degrees about the object's up axis, positive turns right.
    float steerAngle() const { return steerAngle_; }
    void SetSteerAngle(float degrees);

    // State from the last physics step.
    bool isGrounded() const { return grounded_; }
    float rpm() const;
    // Share of the body's mass this wheel carries (from the wheel layout and the centre of mass).
    float sprungMass() const { return sprungMass_; }
    // False (and hit untouched) when the wheel is in the air.
    bool GetGroundHit(WheelHit& hit) const;
    // World position of the wheel centre and rotation of the wheel (steer and spin included).
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    // Kept for scene data; the model always runs one pass per physics step.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold);

    ColliderShape shapeType() const override { return ColliderShape::Wheel; }

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float suspensionDistance_ = 0.3f;
    float forceAppPointDistance_ = 0.0f;
    float mass_ = 20.0f;
    float wheelDampingRate_ = 0.25f;
    JointSpring suspensionSpring_{35000.0f, 4500.0f, 0.5f};
    WheelFrictionCurve forwardFriction_{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve sidewaysFriction_{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float motorTorque_ = 0.0f;
    float brakeTorque_ = 0.0f;
    float steerAngle_ = 0.0f;

    // Written by the physics world each step.
    bool grounded_ = false;
    float spin_ = 0.0f;         // rad/s
    float rotationAngle_ = 0.0f; // degrees rolled, for the pose
    float compression_ = 0.0f;  // metres of travel used, 0 .. suspensionDistance
    float sprungMass_ = 0.0f;
    WheelHit hit_;

    friend class Detail::PhysicsWorld;
};

}  // namespace Engine
