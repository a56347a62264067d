/*
 * Seeds the generator and shapes its uniform numbers into integers, points, rotations and colours.
 * Each helper draws from the same state, so the number and order of draws decide what later calls
 * return. Random::instance shares one generator among its callers.
 */
#include "engine/math/Random.h"

#include <cmath>

namespace Engine {

void Rng::InitState(uint32_t seed) {
    // Spread the seed over the four words (the Mersenne Twister's initialisation multiplier).
    state_.x = seed;
    // The added 1 keeps the state from being all zero: seed 0 gives y = 1.
    state_.y = state_.x * 1812433253u + 1u;
    state_.z = state_.y * 1812433253u + 1u;
    state_.w = state_.z * 1812433253u + 1u;
}

void Rng::SetState(const State& s) {
    if (s.x == 0 && s.y == 0 && s.z == 0 && s.w == 0) {
        InitState(0);
        return;
    }
    state_ = s;
}

int Rng::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns without drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracting in 64 bits avoids signed overflow for wide ranges. Range(-2, 3) has span 5, so a
    // draw of 7 gives -2 + 2 = 0.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + NextUInt() % span);
}

Vector2 Rng::insideUnitCircle() {
    const float angle = Range(0.0f, Mathf::PI * 2.0f);
    // The square root spreads points evenly by area: 0.25 gives radius 0.5, the circle holding a
    // quarter of the area.
    const float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Rng::onUnitSphere() {
    // Slices of equal height have equal area on a sphere, so a uniform z does not crowd the poles.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, Mathf::PI * 2.0f);
    const float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Rng::insideUnitSphere() {
    const Vector3 dir = onUnitSphere();
    // Volume grows with the cube of the radius: 0.125 gives radius 0.5.
    return dir * std::cbrt(value());
}

Quaternion Rng::rotation() {
    // Shoemake's uniform rotation from three uniform numbers.
    const float u1 = value(), u2 = value() * Mathf::PI * 2.0f, u3 = value() * Mathf::PI * 2.0f;
    const float a = std::sqrt(Mathf::Max(0.0f, 1.0f - u1)), b = std::sqrt(u1);
    return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

Color Rng::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                    float valueMax, float alphaMin, float alphaMax) {
    const float h = Mathf::Lerp(hueMin, hueMax, value());
    const float s = Mathf::Lerp(saturationMin, saturationMax, value());
    const float v = Mathf::Lerp(valueMin, valueMax, value());
    Color c = Color::HSVToRGB(h, s, v, true);
    c.a = Mathf::Lerp(alphaMin, alphaMax, value());
    return c;
}

Rng& Random::instance() {
    static Rng rng(0);
    return rng;
}

} // namespace Engine
