#pragma once
// Blend curves of the camera kit: each blends a and b with a weight s computed from t,
// result = (1 − s) × a + s × b.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Game::Character::Utils {

class Interpolation {
public:
    // s = t.
    static float Lerp(float a, float b, float t) { return Blend(a, b, t); }
    // s = 3t² − 2t³ (smooth start and end).
    static float LerpS(float a, float b, float t) { return Blend(a, b, WeightS(t)); }
    static Engine::Vector2 LerpS(const Engine::Vector2& a, const Engine::Vector2& b, float t) { return Blend(a, b, WeightS(t)); }
    static Engine::Vector3 LerpS(const Engine::Vector3& a, const Engine::Vector3& b, float t) { return Blend(a, b, WeightS(t)); }
    // s = t + t² − t³: leaves a at the rate of a straight line and flattens into b (the set blend).
    static float LerpS2(float a, float b, float t) { return Blend(a, b, WeightS2(t)); }
    static Engine::Vector2 LerpS2(const Engine::Vector2& a, const Engine::Vector2& b, float t) { return Blend(a, b, WeightS2(t)); }
    static Engine::Vector3 LerpS2(const Engine::Vector3& a, const Engine::Vector3& b, float t) { return Blend(a, b, WeightS2(t)); }
    // s = 1 − t − t² + t³: b at t = 0, a at t = 1.
    static float LerpS3(float a, float b, float t) { return Blend(a, b, WeightS3(t)); }
    static Engine::Vector2 LerpS3(const Engine::Vector2& a, const Engine::Vector2& b, float t) { return Blend(a, b, WeightS3(t)); }
    static Engine::Vector3 LerpS3(const Engine::Vector3& a, const Engine::Vector3& b, float t) { return Blend(a, b, WeightS3(t)); }

    static float WeightS(float t) { return 3.0f * t * t - 2.0f * t * t * t; }
    static float WeightS2(float t) { return t + t * t - t * t * t; }
    static float WeightS3(float t) { return 1.0f - t - t * t + t * t * t; }

private:
    template <typename V>
    static V Blend(const V& a, const V& b, float s) {
        return a * (1.0f - s) + b * s;
    }
};

}  // namespace Game::Character::Utils
