#pragma once
// Tyre and suspension arithmetic of the wheel collider, kept free of Bullet and of the object model so it
// can be reasoned about (and tested) on plain numbers.
#include <cstddef>

namespace Engine::Detail {

// A slip curve: rises from (0, 0) to the extremum, falls (or rises) to the asymptote, then stays flat.
struct SlipCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;
};

// Friction coefficient for a slip magnitude (slip >= 0), stiffness included.
float EvaluateSlipCurve(const SlipCurve& curve, float slip);
// Slope of the curve at zero slip (coefficient per unit slip), stiffness included.
float SlipCurveInitialSlope(const SlipCurve& curve);

struct TyreInput {
    float dt = 0.02f;
    float radius = 0.5f;
    float wheelInertia = 2.5f;   // kg m^2
    float dampingRate = 0.25f;   // N m s of the free wheel
    float motorTorque = 0.0f;
    float brakeTorque = 0.0f;    // magnitude, always opposes the spin
    float normalLoad = 0.0f;     // N pressed into the ground, >= 0
    float groundSpeedLong = 0.0f;  // contact velocity relative to the ground along the tyre's heading
    float groundSpeedLat = 0.0f;   // ... and across it
    float spin = 0.0f;             // wheel angular velocity, rad/s, positive rolls forward
    SlipCurve forward;
    SlipCurve sideways;
};

// What the tyre asks of the body this step. Each direction is a friction row for the body's solver: drive the
// contact speed toward `target...` with a force of at most the given magnitude. A sliding row may only push
// one way (the sign of `force...`); a sticking row may push either way up to `force...` in magnitude.
struct TyreOutput {
    float spin = 0.0f;       // wheel angular velocity at the end of the step
    float slipLong = 0.0f;   // (wheel surface speed - ground speed) / reference speed
    float slipLat = 0.0f;    // sideways slip angle, radians
    float targetLong = 0.0f; // contact speed along the heading the forward row drives toward
    float forceLong = 0.0f;  // signed slip force along the heading (sliding), or the grip limit (sticking)
    float forceLat = 0.0f;   // signed slip force across the heading (sliding), or the grip limit (sticking)
    bool stickLong = false;
    bool stickLat = false;
    float peakLong = 0.0f;   // grip limits, for the friction circle
    float peakLat = 0.0f;
};

// One fixed step of a grounded tyre: the wheel spin is integrated implicitly against the linear part of the
// forward curve (a stiff tyre on a light wheel would ring otherwise), brakes hold a wheel still when they can,
// and slow contacts stick instead of sliding.
TyreOutput SolveTyre(const TyreInput& in);

// Free wheel in the air: motor, brake and bearing damping only.
float SpinInAir(float spin, float motorTorque, float brakeTorque, float dampingRate, float inertia, float dt);

// Shares of the body's mass carried by each wheel: the smallest set of non-negative masses that add up to
// `mass` and whose centre lies on the centre of mass, from wheel positions (x, z) relative to that centre in
// the body's plane. Writes `count` values to `out`.
void SprungMasses(const float* x, const float* z, std::size_t count, float mass, float* out);

}  // namespace Engine::Detail
