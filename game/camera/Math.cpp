/*
 * Helpers for directions, angles and smoothed motion that keep no state of their own. The damping
 * functions share one set of factors; the velocity is the caller's to keep and pass back on the
 * next call. The spherical conversions work in radians, the angle functions in degrees.
 */
#include "game/camera/Math.h"

#include <cmath>

namespace Game::Character::Utils {

using Engine::Vector2;
using Engine::Vector3;

void Math::ToSpherical(const Vector3& dir, float& rotX, float& rotY) {
    // rotX turns from +z towards +x, so (1, 0, 0) gives π/2; rotY is the elevation above the XZ
    // plane.
    rotX = std::atan2(dir.x, dir.z);
    rotY = std::atan2(dir.y, std::sqrt(dir.x * dir.x + dir.z * dir.z));
}

void Math::ToCartesian(float rotX, float rotY, Vector3& dir) {
    dir = Vector3(std::sin(rotX) * std::cos(rotY), std::sin(rotY), std::cos(rotX) * std::cos(rotY));
}

Vector3 Math::VectorXZ(const Vector3& v) {
    const float length = std::sqrt(v.x * v.x + v.z * v.z);
    // A nearly vertical vector has no usable heading, so it gives zero instead of a division by a
    // tiny length.
    if (length <= 0.00001f) return Vector3::zero;
    return Vector3(v.x / length, 0.0f, v.z / length);
}

void Math::CorrectRotationUp(Engine::Quaternion& rotation) {
    // The forward direction is kept and the rotation rebuilt around world up, which removes roll.
    rotation = Engine::Quaternion::LookRotation(rotation * Vector3::forward, Vector3::up);
}

namespace {

struct DampFactors {
    float omega;
    float k;
    float smoothTime;
};

DampFactors Factors(float smoothTime, float deltaTime) {
    const float t = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / t;
    const float x = omega * deltaTime;
    // k approximates e^−x. With smoothTime 0.2 and deltaTime 0.02, omega is 10, x is 0.2 and k is
    // about 0.819.
    return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x), t};
}

}  // namespace

float Math::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                       float deltaTime) {
    const DampFactors f = Factors(smoothTime, deltaTime);
    const float maxChange = maxSpeed * f.smoothTime;
    // Capping the gap is what limits the speed: a far target is replaced by a nearer one, g.
    const float c = Engine::Mathf::Clamp(current - target, -maxChange, maxChange);
    const float g = current - c;
    const float temp = (velocity + f.omega * c) * deltaTime;
    velocity = (velocity - f.omega * temp) * f.k;
    float out = g + (c + temp) * f.k;
    // True when out has passed the target, whichever way it was moving; it then stops exactly
    // there.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0.0f;
    }
    return out;
}

namespace {

template <typename V>
V DampVector(const V& current, const V& target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    const DampFactors f = Factors(smoothTime, deltaTime);
    const float maxChange = maxSpeed * f.smoothTime;
    V c = current - target;
    const float sq = c.sqrMagnitude();
    // The gap is capped by length and not per component, so the direction of travel is kept.
    if (sq > maxChange * maxChange) c = c / std::sqrt(sq) * maxChange;
    const V g = current - c;
    const V temp = (velocity + c * f.omega) * deltaTime;
    velocity = (velocity - temp * f.omega) * f.k;
    V out = g + (c + temp) * f.k;
    const V toTarget = target - current;
    const V past = out - target;
    // A positive dot product means out lies beyond the target.
    if (V::Dot(toTarget, past) > 0.0f) {
        out = target;
        velocity = V();
    }
    return out;
}

}  // namespace

Vector3 Math::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                         float maxSpeed, float deltaTime) {
    return DampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector2 Math::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                         float maxSpeed, float deltaTime) {
    return DampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float Math::DeltaAngle(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    // The result lies above −180 and up to 180: from 350 to 10 the remainder is −340, which
    // becomes 20.
    if (d <= -180.0f) d += 360.0f;
    else if (d > 180.0f) d -= 360.0f;
    return d;
}

float Math::SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // The target is restated as the nearest equal angle, so 350 to 10 damps towards 370. The
    // result is not wrapped back into 0 to 360.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace Game::Character::Utils
