#pragma once
// Plain values of the physics module: modes, flags and the small records colliders, bodies, joints and
// wheels are configured with. Numeric values of the enumerations are the ones scene data is written with.
#include <cstdint>

namespace Engine {

enum class ForceMode {
    Force = 0,           // N, scaled by step and mass
    Impulse = 1,         // N s, scaled by mass
    VelocityChange = 2,  // m/s, mass ignored
    Acceleration = 5,    // m/s^2, scaled by step, mass ignored
};

enum class QueryTriggerInteraction {
    UseGlobal = 0,  // Physics::queriesHitTriggers decides
    Ignore = 1,
    Collide = 2,
};

enum class CollisionDetectionMode {
    Discrete = 0,
    Continuous = 1,
    ContinuousDynamic = 2,
    ContinuousSpeculative = 3,
};

enum class RigidbodyInterpolation {
    None = 0,
    Interpolate = 1,
    Extrapolate = 2,
};

// Bit flags; combine with | (e.g. FreezeRotationX | FreezeRotationZ == 80).
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
    // Rotation about the body's own forward axis (a two-wheeler's roll): held whichever way the body faces.
    FreezeLocalRotationZ = 128,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<int>(a) & 126);
}
constexpr bool HasFlag(RigidbodyConstraints value, RigidbodyConstraints flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// How two materials' values are combined; when the two sides differ, the later one in this order wins:
// Average < Minimum < Multiply < Maximum.
enum class PhysicMaterialCombine {
    Average = 0,
    Multiply = 1,
    Minimum = 2,
    Maximum = 3,
};

// What a character controller's last Move touched.
enum class CollisionFlags : int {
    None = 0,
    Sides = 1,
    Above = 2,
    Below = 4,
};
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) & static_cast<int>(b));
}

// A spring pulling toward a target: suspension of a wheel, spring of a hinge.
struct JointSpring {
    float spring = 0.0f;          // N/m (N m/rad for hinges)
    float damper = 0.0f;          // N s/m
    float targetPosition = 0.0f;  // wheels: 0 fully compressed .. 1 fully extended; hinges: degrees
};

struct JointLimits {
    float min = 0.0f;  // degrees
    float max = 0.0f;  // degrees
    float bounciness = 0.0f;
    float bounceMinVelocity = 0.2f;
    float contactDistance = 0.0f;
};

struct JointMotor {
    float targetVelocity = 0.0f;  // degrees per second
    float force = 0.0f;           // N m
    bool freeSpin = false;
};

struct SoftJointLimit {
    float limit = 0.0f;  // degrees
    float bounciness = 0.0f;
    float contactDistance = 0.0f;
};

struct SoftJointLimitSpring {
    float spring = 0.0f;
    float damper = 0.0f;
};

// Tyre friction as a function of slip: rises to the extremum, settles at the asymptote, scaled by stiffness.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    // Friction coefficient at a slip (either sign).
    float Evaluate(float slip) const;
};

}  // namespace Engine
