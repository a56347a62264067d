#pragma once
// Inverse kinematics on world-space joints: the two-bone limb and the look-at spread over a chain.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <span>

namespace Engine {

class Transform;

class IKSolver {
public:
    // Limb a (upper) → b (middle) → c (end). Returns the world rotations to pre-multiply onto the upper
    // and then the middle joint so c lands on target. A hint bends the limb towards it. A target out
    // of reach gets the limb straight towards it; one closer than the bones allow folds it fully.
    static void TwoBone(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& target,
                        const Vector3* hint, Quaternion& upperDelta, Quaternion& middleDelta);

    // TwoBone on the joints' transforms: turns upper and middle so end's position moves `weight` of the way
    // to target.
    static void Reach(Transform& upper, Transform& middle, Transform& end, const Vector3& target, float weight,
                      const Vector3* hint);

    // Rotation turning direction `from` towards `to`, by at most maxDegrees (clamped look-at).
    static Quaternion ClampedFromTo(const Vector3& from, const Vector3& to, float maxDegrees);

    // Splits a rotation into `count` equal steps about the same axis.
    static Quaternion Fraction(const Quaternion& rotation, float fraction);
};

}  // namespace Engine
