#pragma once
// The camera kit's vector and angle helpers, and the smooth-damp law that every camera smoothing follows.
//
// Smooth-damp law (float form; vectors apply it to the whole vector, angles to the shortest difference):
//   T = max(0.0001, smoothTime); ω = 2 / T; x = ω dt; k = 1 / (1 + x + 0.48x² + 0.235x³)
//   c = current − target, clamped to ± maxSpeed × T; g = current − c
//   temp = (velocity + ω c) dt; velocity = (velocity − ω temp) k; out = g + (c + temp) k
//   overshoot (the result passed the target): out = target, velocity = 0.
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Game::Character::Utils {

class Math {
public:
    // Yaw rotX = atan2(dir.x, dir.z) and pitch rotY = atan2(dir.y, |dir.xz|), radians.
    static void ToSpherical(const Engine::Vector3& dir, float& rotX, float& rotY);
    // (sin rotX cos rotY, sin rotY, cos rotX cos rotY).
    static void ToCartesian(float rotX, float rotY, Engine::Vector3& dir);
    static Engine::Vector3 ToCartesian(float rotX, float rotY) {
        Engine::Vector3 d;
        ToCartesian(rotX, rotY, d);
        return d;
    }
    // The horizontal part of v, normalised; zero when it is not longer than 0.00001.
    static Engine::Vector3 VectorXZ(const Engine::Vector3& v);
    // Replaces the rotation with the one looking along rotation × forward with world up (no roll).
    static void CorrectRotationUp(Engine::Quaternion& rotation);

    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static Engine::Vector3 SmoothDamp(const Engine::Vector3& current, const Engine::Vector3& target,
                                      Engine::Vector3& velocity, float smoothTime, float maxSpeed, float deltaTime);
    static Engine::Vector2 SmoothDamp(const Engine::Vector2& current, const Engine::Vector2& target,
                                      Engine::Vector2& velocity, float smoothTime, float maxSpeed, float deltaTime);
    // Degrees: toward current + the shortest signed difference (reduced into (−180, 180]).
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                                 float deltaTime);
    // The shortest signed difference from a to b in degrees, in (−180, 180].
    static float DeltaAngle(float a, float b);

    static constexpr float Unbounded = Engine::Mathf::Infinity;
};

}  // namespace Game::Character::Utils
