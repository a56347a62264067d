/*
 * Computes the rotations that bring limbs and look-at joints onto a target, from world-space
 * positions and directions. TwoBone works on plain vectors and hands back two deltas; Reach reads
 * the joints, calls it and applies the deltas in order, upper first. ClampedFromTo and Fraction
 * are stateless helpers for turning a direction by a limited angle and for taking part of a
 * rotation.
 */
#include "engine/animation/IKSolver.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Expects a unit v. Up serves as the axis until v comes within about 26 degrees of vertical, so
// the cross product cannot shrink to zero.
Vector3 AnyPerpendicular(const Vector3& v) {
    const Vector3 axis = std::fabs(v.y) < 0.9f ? Vector3::up : Vector3::right;
    return Vector3::Cross(v, axis).normalized();
}

}  // namespace

void IKSolver::TwoBone(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& target, const Vector3* hint,
                       Quaternion& upperDelta, Quaternion& middleDelta) {
    upperDelta = Quaternion::identity;
    middleDelta = Quaternion::identity;
    const float upper = Vector3::Distance(a, b);
    const float lower = Vector3::Distance(b, c);
    const Vector3 toTarget = target - a;
    const float reach = toTarget.magnitude();
    if (upper <= 1e-6f || lower <= 1e-6f || reach <= 1e-6f) return;
    const Vector3 dir = toTarget / reach;
    // Keeps the triangle solvable: bones of 0.5 and 0.3 allow d from just over 0.2 to 0.8. The
    // small margin also keeps d above zero for equal bones, since line cosA divides by it.
    const float d = Mathf::Clamp(reach, std::fabs(upper - lower) + 1e-5f, upper + lower);

    // Bend direction: towards the hint, else the way the limb bends now.
    Vector3 bend = (hint ? *hint : b) - a;
    bend = bend - dir * Vector3::Dot(bend, dir);
    if (bend.sqrMagnitude() < 1e-10f) {
        bend = b - a;
        bend = bend - dir * Vector3::Dot(bend, dir);
    }
    bend = bend.sqrMagnitude() < 1e-10f ? AnyPerpendicular(dir) : bend.normalized();

    const float cosA = Mathf::Clamp((upper * upper + d * d - lower * lower) / (2.0f * upper * d), -1.0f, 1.0f);
    const float sinA = std::sqrt(std::max(0.0f, 1.0f - cosA * cosA));
    const Vector3 newB = a + (dir * cosA + bend * sinA) * upper;
    const Vector3 newC = a + dir * d;

    upperDelta = Quaternion::FromToRotation(b - a, newB - a);
    // The middle delta is measured after the upper turn has carried c along, so it is only valid
    // on top of upperDelta.
    const Vector3 movedC = a + upperDelta * (c - a);
    middleDelta = Quaternion::FromToRotation(movedC - newB, newC - newB);
}

void IKSolver::Reach(Transform& upper, Transform& middle, Transform& end, const Vector3& target, float weight,
                     const Vector3* hint) {
    const Vector3 endPos = end.position();
    Quaternion upperDelta, middleDelta;
    TwoBone(upper.position(), middle.position(), endPos, Vector3::LerpUnclamped(endPos, target, weight), hint, upperDelta,
            middleDelta);
    upper.SetRotation(upperDelta * upper.rotation());
    // Read after the upper joint has turned, so this rotation already includes upperDelta.
    middle.SetRotation(middleDelta * middle.rotation());
}

Quaternion IKSolver::ClampedFromTo(const Vector3& from, const Vector3& to, float maxDegrees) {
    const float angle = Vector3::Angle(from, to);
    if (angle <= 1e-4f) return Quaternion::identity;
    Vector3 axis = Vector3::Cross(from, to);
    if (axis.sqrMagnitude() < 1e-12f) {
        // Opposite directions: turn about the vertical when we can, as a head or body would.
        const Vector3 f = from.normalized();
        axis = Vector3::up - f * Vector3::Dot(Vector3::up, f);
        if (axis.sqrMagnitude() < 1e-6f) axis = AnyPerpendicular(f);
    }
    // A negative limit counts as 0 and gives no turn.
    return Quaternion::AngleAxis(std::min(angle, std::max(maxDegrees, 0.0f)), axis.normalized());
}

Quaternion IKSolver::Fraction(const Quaternion& rotation, float fraction) {
    return Quaternion::SlerpUnclamped(Quaternion::identity, rotation, fraction);
}

}  // namespace Engine
