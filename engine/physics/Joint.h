#pragma once
// Joints between the body on this object and a connected body (or the world when none is set).
//
// The joint's frame is taken from both bodies' poses when it is first created: `anchor` (local to this
// object) is the pivot, `axis` its primary axis; with autoConfigureConnectedAnchor the connected side keeps
// where the anchor was at that moment. Colliders of the two bodies do not collide unless enableCollision.
// A joint whose force (or torque) exceeds breakForce (breakTorque) breaks: its object receives the named
// message "OnJointBreak" with the force, and the joint component is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/detail/PhysicsLink.h"

#include <limits>

namespace Engine {

class RigidBody;

namespace Detail {
class PhysicsWorld;
}

enum class JointKind { Fixed, Hinge, Character, Spring };

class Joint : public Component {
public:
    Joint() = default;
    Joint(const Joint& other) = default;
    ~Joint() override;

    RigidBody* connectedBody() const;
    void SetConnectedBody(RigidBody* body);
    Vector3 anchor() const { return anchor_; }
    void SetAnchor(const Vector3& anchor);
    Vector3 axis() const { return axis_; }
    void SetAxis(const Vector3& axis);
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool value);
    // Local to the connected body (world space without one); read back after the joint is created.
    Vector3 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(const Vector3& anchor);
    float breakForce() const { return breakForce_; }
    void SetBreakForce(float force);
    float breakTorque() const { return breakTorque_; }
    void SetBreakTorque(float torque);
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);
    bool enablePreprocessing() const { return enablePreprocessing_; }
    void SetEnablePreprocessing(bool enable) { enablePreprocessing_ = enable; }
    // Force and torque the joint applied at the last step (world space, on this body).
    Vector3 currentForce() const { return currentForce_; }
    Vector3 currentTorque() const { return currentTorque_; }

    virtual JointKind kind() const = 0;

protected:
    // Subclasses call this after a change of their settings.
    void SettingsChanged();
    // The joint must be rebuilt (frames or bodies changed).
    void Rebuild();

    void OnEngineEnable() override;
    void OnEngineDisable() override;
    void OnEngineDestroy() override;

private:
    Ref<RigidBody> connectedBody_;
    Vector3 anchor_;
    Vector3 axis_{1.0f, 0.0f, 0.0f};
    bool autoConfigureConnectedAnchor_ = true;
    Vector3 connectedAnchor_;
    float breakForce_ = std::numeric_limits<float>::infinity();
    float breakTorque_ = std::numeric_limits<float>::infinity();
    bool enableCollision_ = false;
    bool enablePreprocessing_ = true;
    Vector3 currentForce_;
    Vector3 currentTorque_;
    Detail::PhysicsLink link_;

    friend class Detail::PhysicsWorld;
};

// Holds the two bodies in their relative pose.
class FixedJoint final : public Joint {
    ENGINE_COMPONENT(FixedJoint)
public:
    JointKind kind() const override { return JointKind::Fixed; }
};

// Turns about `axis` only, optionally within limits, driven by a motor or pulled by a spring.
class HingeJoint final : public Joint {
    ENGINE_COMPONENT(HingeJoint)
public:
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    const JointLimits& limits() const { return limits_; }
    void SetLimits(const JointLimits& limits);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    const JointMotor& motor() const { return motor_; }
    void SetMotor(const JointMotor& motor);
    bool useSpring() const { return useSpring_; }
    void SetUseSpring(bool use);
    const JointSpring& spring() const { return spring_; }
    void SetSpring(const JointSpring& spring);
    // Degrees from the rest pose about the axis, and degrees per second.
    float angle() const;
    float velocity() const;

    JointKind kind() const override { return JointKind::Hinge; }

private:
    bool useLimits_ = false;
    JointLimits limits_;
    bool useMotor_ = false;
    JointMotor motor_;
    bool useSpring_ = false;
    JointSpring spring_;
};

// Ball joint with a twist range about `axis` and swing ranges about swingAxis and about the third axis (each swing
// within its own limit): what ragdoll limbs hang on.
class CharacterJoint final : public Joint {
    ENGINE_COMPONENT(CharacterJoint)
public:
    Vector3 swingAxis() const { return swingAxis_; }
    void SetSwingAxis(const Vector3& axis);
    const SoftJointLimit& lowTwistLimit() const { return lowTwistLimit_; }
    void SetLowTwistLimit(const SoftJointLimit& limit);
    const SoftJointLimit& highTwistLimit() const { return highTwistLimit_; }
    void SetHighTwistLimit(const SoftJointLimit& limit);
    const SoftJointLimit& swing1Limit() const { return swing1Limit_; }
    void SetSwing1Limit(const SoftJointLimit& limit);
    const SoftJointLimit& swing2Limit() const { return swing2Limit_; }
    void SetSwing2Limit(const SoftJointLimit& limit);
    // A limit with a spring (above 0) is soft: the limb may pass it and is pulled back to it by the spring
    // (N m/rad) and its damper; without one the limit is hard. Bounciness (0..1) makes a hard limit bounce.
    const SoftJointLimitSpring& twistLimitSpring() const { return twistLimitSpring_; }
    void SetTwistLimitSpring(const SoftJointLimitSpring& spring);
    const SoftJointLimitSpring& swingLimitSpring() const { return swingLimitSpring_; }
    void SetSwingLimitSpring(const SoftJointLimitSpring& spring);
    // When the joint drifts further than these (metres, degrees) it is snapped back.
    bool enableProjection() const { return enableProjection_; }
    void SetEnableProjection(bool enable) { enableProjection_ = enable; }
    float projectionDistance() const { return projectionDistance_; }
    void SetProjectionDistance(float distance) { projectionDistance_ = distance; }
    float projectionAngle() const { return projectionAngle_; }
    void SetProjectionAngle(float degrees) { projectionAngle_ = degrees; }

    JointKind kind() const override { return JointKind::Character; }

private:
    Vector3 swingAxis_{0.0f, 1.0f, 0.0f};
    SoftJointLimit lowTwistLimit_{-20.0f};
    SoftJointLimit highTwistLimit_{70.0f};
    SoftJointLimit swing1Limit_{40.0f};
    SoftJointLimit swing2Limit_{40.0f};
    SoftJointLimitSpring twistLimitSpring_;
    SoftJointLimitSpring swingLimitSpring_;
    bool enableProjection_ = false;
    float projectionDistance_ = 0.1f;
    float projectionAngle_ = 180.0f;
};

// Pulls the anchors together once their distance leaves [minDistance, maxDistance].
class SpringJoint final : public Joint {
    ENGINE_COMPONENT(SpringJoint)
public:
    float spring() const { return spring_; }
    void SetSpring(float spring);
    float damper() const { return damper_; }
    void SetDamper(float damper);
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float distance);
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance);
    float tolerance() const { return tolerance_; }
    void SetTolerance(float tolerance) { tolerance_ = tolerance; }

    JointKind kind() const override { return JointKind::Spring; }

private:
    float spring_ = 10.0f;
    float damper_ = 0.2f;
    float minDistance_ = 0.0f;
    float maxDistance_ = 0.0f;
    float tolerance_ = 0.025f;
};

}  // namespace Engine
