/*
 * Validates joint settings, stores them and tells the physics world how much has to be redone.
 * Changes to bodies, anchors or axes go through Rebuild, while limits, motors, break thresholds
 * and limit springs go through SettingsChanged; both end in the world's JointChanged and differ
 * only in its flag. A refused value is logged and leaves the old one in place. Enabling registers
 * the joint, and disabling, destroying or deleting it unregisters it. Angle and velocity are not
 * kept here but asked of the world.
 */
#include "engine/physics/Joint.h"

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <cmath>

namespace Engine {

using Detail::PhysicsWorld;

namespace {

// True means the caller may store the value; the message is already logged when it returns false.
bool Finite(const Joint& j, const char* what, const Vector3& v) {
    if (Detail::IsFinite(v)) return true;
    Log::Error("{} on \"{}\": {} is not finite; refused", j.typeName(), j.name(), what);
    return false;
}

bool NotNegative(const Joint& j, const char* what, float v) {
    // Infinity passes on purpose of the comparison, and the break thresholds depend on that
    // because infinity is their default. NaN and negative numbers are refused.
    if (!std::isnan(v) && v >= 0.0f) return true;
    Log::Error("{} on \"{}\": {} {} refused (must not be negative)", j.typeName(), j.name(), what, v);
    return false;
}

}  // namespace

Joint::~Joint() {
    // A joint that holds no link has nothing to unregister, so the world is not looked up.
    if (link_) {
        if (PhysicsWorld* w = PhysicsWorld::Find()) w->UnregisterJoint(*this);
    }
}

void Joint::OnEngineEnable() { PhysicsWorld::Get().RegisterJoint(*this); }
void Joint::OnEngineDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->UnregisterJoint(*this);
}
void Joint::OnEngineDestroy() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->UnregisterJoint(*this);
}

// The false flag asks for an update of settings without a rebuild. With no world the stored fields
// are simply kept.
void Joint::SettingsChanged() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->JointChanged(*this, false);
}

// The true flag marks a change of frames or bodies, which an update of settings alone would not
// carry over.
void Joint::Rebuild() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->JointChanged(*this, true);
}

RigidBody* Joint::connectedBody() const { return connectedBody_.Get(); }

// Null is accepted and ties the joint to the world instead of a body.
void Joint::SetConnectedBody(RigidBody* body) {
    connectedBody_ = body;
    Rebuild();
}

void Joint::SetAnchor(const Vector3& anchor) {
    if (!Finite(*this, "anchor", anchor)) return;
    anchor_ = anchor;
    Rebuild();
}

void Joint::SetAxis(const Vector3& axis) {
    if (!Finite(*this, "axis", axis)) return;
    // A zero vector has no direction to build a frame from. Any other length is accepted and
    // stored as given, so (0, 0, 5) is not normalised here.
    if (axis.sqrMagnitude() == 0.0f) {
        Log::Error("{} on \"{}\": a zero axis is refused", typeName(), name());
        return;
    }
    axis_ = axis;
    Rebuild();
}

void Joint::SetAutoConfigureConnectedAnchor(bool value) {
    autoConfigureConnectedAnchor_ = value;
    Rebuild();
}

void Joint::SetConnectedAnchor(const Vector3& anchor) {
    if (!Finite(*this, "connectedAnchor", anchor)) return;
    connectedAnchor_ = anchor;
    // While the connected anchor is configured automatically, a value set by hand does not define
    // the joint, so a rebuild would gain nothing. To place it by hand, switch the automatic mode
    // off first, then set the anchor.
    if (!autoConfigureConnectedAnchor_) Rebuild();
}

void Joint::SetBreakForce(float force) {
    // Passing infinity restores a joint that does not break under any finite force.
    if (!NotNegative(*this, "breakForce", force)) return;
    breakForce_ = force;
    SettingsChanged();
}

void Joint::SetBreakTorque(float torque) {
    if (!NotNegative(*this, "breakTorque", torque)) return;
    breakTorque_ = torque;
    SettingsChanged();
}

void Joint::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    SettingsChanged();
}

// --- hinge ----------------------------------------------------------------------------------------------------

void HingeJoint::SetUseLimits(bool use) {
    useLimits_ = use;
    SettingsChanged();
}

void HingeJoint::SetLimits(const JointLimits& limits) {
    // Limits can be set while useLimits is off; they are stored and the world is notified either
    // way.
    if (!std::isfinite(limits.min) || !std::isfinite(limits.max)) {
        Log::Error("HingeJoint on \"{}\": limits must be finite; refused", name());
        return;
    }
    limits_ = limits;
    SettingsChanged();
}

void HingeJoint::SetUseMotor(bool use) {
    useMotor_ = use;
    SettingsChanged();
}

void HingeJoint::SetMotor(const JointMotor& motor) {
    // Only finiteness is required, so a negative targetVelocity is accepted for turning the other
    // way.
    if (!std::isfinite(motor.targetVelocity) || !std::isfinite(motor.force)) {
        Log::Error("HingeJoint on \"{}\": motor values must be finite; refused", name());
        return;
    }
    motor_ = motor;
    SettingsChanged();
}

void HingeJoint::SetUseSpring(bool use) {
    useSpring_ = use;
    SettingsChanged();
}

void HingeJoint::SetSpring(const JointSpring& spring) {
    if (!std::isfinite(spring.spring) || !std::isfinite(spring.damper) || !std::isfinite(spring.targetPosition)) {
        Log::Error("HingeJoint on \"{}\": spring values must be finite; refused", name());
        return;
    }
    spring_ = spring;
    SettingsChanged();
}

float HingeJoint::angle() const {
    PhysicsWorld* w = PhysicsWorld::Find();
    // Without a world the result is 0, the same number a hinge in its rest pose gives, so 0 alone
    // does not prove that the joint is active.
    return w ? w->HingeAngle(*this) : 0.0f;
}

float HingeJoint::velocity() const {
    PhysicsWorld* w = PhysicsWorld::Find();
    return w ? w->HingeVelocity(*this) : 0.0f;
}

// --- character ------------------------------------------------------------------------------------------------

void CharacterJoint::SetSwingAxis(const Vector3& axis) {
    // This axis helps define the joint's frame, so it needs a direction and its change takes the
    // Rebuild path, unlike the limits below.
    if (!Detail::IsFinite(axis) || axis.sqrMagnitude() == 0.0f) {
        Log::Error("CharacterJoint on \"{}\": swingAxis must be finite and not zero; refused", name());
        return;
    }
    swingAxis_ = axis;
    Rebuild();
}

namespace {
bool FiniteLimit(const CharacterJoint& j, const SoftJointLimit& l) {
    // Negative limits are allowed, since the low twist limit lies below zero by default (-20).
    if (std::isfinite(l.limit)) return true;
    Log::Error("CharacterJoint on \"{}\": limit must be finite; refused", j.name());
    return false;
}
}  // namespace

void CharacterJoint::SetLowTwistLimit(const SoftJointLimit& limit) {
    if (!FiniteLimit(*this, limit)) return;
    lowTwistLimit_ = limit;
    SettingsChanged();
}

void CharacterJoint::SetHighTwistLimit(const SoftJointLimit& limit) {
    if (!FiniteLimit(*this, limit)) return;
    highTwistLimit_ = limit;
    SettingsChanged();
}

void CharacterJoint::SetSwing1Limit(const SoftJointLimit& limit) {
    if (!FiniteLimit(*this, limit)) return;
    swing1Limit_ = limit;
    SettingsChanged();
}

void CharacterJoint::SetSwing2Limit(const SoftJointLimit& limit) {
    if (!FiniteLimit(*this, limit)) return;
    swing2Limit_ = limit;
    SettingsChanged();
}

namespace {
bool ValidSpring(const CharacterJoint& j, const SoftJointLimitSpring& s) {
    // Stricter than NotNegative, which lets infinity through. Zero is valid for both values, and a
    // zero spring selects a hard limit.
    if (std::isfinite(s.spring) && std::isfinite(s.damper) && s.spring >= 0.0f && s.damper >= 0.0f) return true;
    Log::Error("CharacterJoint on \"{}\": limit spring and damper must be finite and not negative; refused", j.name());
    return false;
}
}  // namespace

void CharacterJoint::SetTwistLimitSpring(const SoftJointLimitSpring& spring) {
    if (!ValidSpring(*this, spring)) return;
    twistLimitSpring_ = spring;
    SettingsChanged();
}

void CharacterJoint::SetSwingLimitSpring(const SoftJointLimitSpring& spring) {
    if (!ValidSpring(*this, spring)) return;
    swingLimitSpring_ = spring;
    SettingsChanged();
}

// --- spring ---------------------------------------------------------------------------------------------------

void SpringJoint::SetSpring(float spring) {
    // The four setters of this class only store an accepted value; unlike the hinge and character
    // setters they send no notice to the world.
    if (NotNegative(*this, "spring", spring)) spring_ = spring;
}
void SpringJoint::SetDamper(float damper) {
    if (NotNegative(*this, "damper", damper)) damper_ = damper;
}
void SpringJoint::SetMinDistance(float distance) {
    // The two distances are checked separately and not against each other, so they can be set in
    // either order: a minimum of 5 is accepted while the maximum is still 0.
    if (NotNegative(*this, "minDistance", distance)) minDistance_ = distance;
}
void SpringJoint::SetMaxDistance(float distance) {
    if (NotNegative(*this, "maxDistance", distance)) maxDistance_ = distance;
}

}  // namespace Engine
