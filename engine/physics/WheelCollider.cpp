/*
 * Guards the wheel's settings and turns its step state into readings for game code. Setters
 * validate first and store only what passes, so a refused value leaves the previous one in force.
 * Motor, brake and steer changes also wake the body through the physics world, because a sleeping
 * body would otherwise not respond to them. The getters at the end derive speed, contact and pose
 * from fields the physics world writes each step, so they change nothing.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <cmath>

namespace Engine {
namespace {

// The finite test is needed beside the comparison: infinity would pass v > 0. With positive false,
// zero is accepted too.
bool Check(const WheelCollider& w, const char* what, float v, bool positive) {
    if (std::isfinite(v) && (positive ? v > 0.0f : v >= 0.0f)) return true;
    Log::Error("WheelCollider on \"{}\": {} {} refused (must be finite and {})", w.name(), what, v,
               positive ? "above zero" : "not negative");
    return false;
}

// One bad field refuses the whole curve, so the stored curve never mixes old and new values.
bool CheckCurve(const WheelCollider& w, const WheelFrictionCurve& c) {
    const bool ok = std::isfinite(c.extremumSlip) && std::isfinite(c.extremumValue) && std::isfinite(c.asymptoteSlip) &&
                    std::isfinite(c.asymptoteValue) && std::isfinite(c.stiffness) && c.extremumSlip > 0.0f &&
                    c.asymptoteSlip >= 0.0f && c.extremumValue >= 0.0f && c.asymptoteValue >= 0.0f &&
                    c.stiffness >= 0.0f;
    if (!ok) Log::Error("WheelCollider on \"{}\": friction curve refused (finite, slips above zero, values not negative)",
                        w.name());
    return ok;
}

void Wake(const WheelCollider& w) {
    // Without a physics world there is nothing to wake, and the setter still stores its value.
    if (auto* world = Detail::PhysicsWorld::Find()) world->WakeWheelBody(w);
}

}  // namespace

void WheelCollider::SetCenter(const Vector3& center) {
    if (!Detail::IsFinite(center)) {
        Log::Error("WheelCollider on \"{}\": center is not finite; refused", name());
        return;
    }
    center_ = center;
    ShapeChanged();
}

void WheelCollider::SetRadius(float radius) {
    if (Check(*this, "radius", radius, true)) radius_ = radius;
}
void WheelCollider::SetSuspensionDistance(float distance) {
    if (Check(*this, "suspensionDistance", distance, false)) suspensionDistance_ = distance;
}
void WheelCollider::SetForceAppPointDistance(float distance) {
    if (std::isfinite(distance))
        forceAppPointDistance_ = distance;
    else
        Log::Error("WheelCollider on \"{}\": forceAppPointDistance is not finite; refused", name());
}
void WheelCollider::SetMass(float mass) {
    if (Check(*this, "mass", mass, true)) mass_ = mass;
}
void WheelCollider::SetWheelDampingRate(float rate) {
    if (Check(*this, "wheelDampingRate", rate, false)) wheelDampingRate_ = rate;
}
void WheelCollider::SetSuspensionSpring(const JointSpring& spring) {
    // The checks short-circuit, so a refused spring rate is logged without the damper being looked
    // at.
    if (Check(*this, "suspension spring", spring.spring, false) && Check(*this, "suspension damper", spring.damper, false) &&
        std::isfinite(spring.targetPosition))
        suspensionSpring_ = spring;
}
void WheelCollider::SetForwardFriction(const WheelFrictionCurve& curve) {
    if (CheckCurve(*this, curve)) forwardFriction_ = curve;
}
void WheelCollider::SetSidewaysFriction(const WheelFrictionCurve& curve) {
    if (CheckCurve(*this, curve)) sidewaysFriction_ = curve;
}
void WheelCollider::SetMotorTorque(float torque) {
    if (std::isfinite(torque)) {
        // Compared before the store, as afterwards the two would always be equal. Setting the same
        // torque every frame therefore lets the body sleep.
        if (torque != motorTorque_) Wake(*this);
        motorTorque_ = torque;
    } else
        Log::Error("WheelCollider on \"{}\": motorTorque is not finite; refused", name());
}
void WheelCollider::SetBrakeTorque(float torque) {
    if (std::isfinite(torque)) {
        // Compares magnitudes, since that is what is stored: -300 after 300 is no change and wakes
        // nothing.
        if (std::abs(torque) != brakeTorque_) Wake(*this);
        brakeTorque_ = std::abs(torque);
    } else
        Log::Error("WheelCollider on \"{}\": brakeTorque is not finite; refused", name());
}
void WheelCollider::SetSteerAngle(float degrees) {
    if (std::isfinite(degrees)) {
        if (degrees != steerAngle_) Wake(*this);
        steerAngle_ = degrees;
    } else
        Log::Error("WheelCollider on \"{}\": steerAngle is not finite; refused", name());
}

// Radians per second to turns per minute: a spin of 10 gives 600 / 6.283, about 95.5.
float WheelCollider::rpm() const { return spin_ * 60.0f / (2.0f * Mathf::PI); }

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform& t = *transform();
    const Quaternion q = t.rotation();
    // Travel left below the full-compression centre: 0.3 of suspension with 0.1 compressed puts
    // the wheel 0.2 down. In the air it hangs at the full 0.3, whatever compression_ holds.
    const float extension = grounded_ ? suspensionDistance_ - compression_ : suspensionDistance_;
    position = t.position() + q * center_ - (q * Vector3::up) * extension;
    // Applied right to left: roll about the axle, then steer, then the object's rotation. Rolling
    // first keeps the steering axis upright in the object's space instead of turning with the
    // wheel.
    rotation = q * Quaternion::AngleAxis(steerAngle_, Vector3::up) * Quaternion::AngleAxis(rotationAngle_, Vector3::right);
}

void WheelCollider::ConfigureVehicleSubsteps(float, int, int) {}

}  // namespace Engine
