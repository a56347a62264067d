#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace Engine {

// Seeded xorshift128 stream: the same seed gives the same numbers on every run and platform.
class Rng {
public:
    struct State {
        uint32_t x = 0, y = 0, z = 0, w = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    explicit Rng(uint32_t seed = 0) { InitState(seed); }

    void InitState(uint32_t seed);
    State state() const { return state_; }
    // An all-zero state would only ever yield zeros; it is replaced by the state of seed 0.
    void SetState(const State& s);

    // Raw 32 random bits.
    uint32_t NextUInt() {
        uint32_t t = state_.x ^ (state_.x << 11);
        state_.x = state_.y;
        state_.y = state_.z;
        state_.z = state_.w;
        state_.w = (state_.w ^ (state_.w >> 19)) ^ (t ^ (t >> 8));
        return state_.w;
    }

    // Uniform in [0, 1], both ends included.
    float value() { return static_cast<float>(NextUInt() & 0x007FFFFFu) * (1.0f / 8388607.0f); }
    // Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive] (either order).
    float Range(float minInclusive, float maxInclusive) {
        const float t = value();
        return (1.0f - t) * minInclusive + t * maxInclusive;
    }
    // Uniform over the disc / ball of radius 1; uniform over the sphere surface.
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    // Uniformly distributed rotation.
    Quaternion rotation();
    Quaternion rotationUniform() { return rotation(); }
    // H, S, V and alpha each drawn uniformly between their bounds.
    Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f, float saturationMax = 1.0f,
                   float valueMin = 0.0f, float valueMax = 1.0f, float alphaMin = 1.0f, float alphaMax = 1.0f);

private:
    State state_;
};

// The process-wide stream used by game code (main thread only; systems on worker threads own an Rng).
// It starts from seed 0 so a run without InitState is still reproducible.
struct Random {
    static Rng& instance();

    static void InitState(uint32_t seed) { instance().InitState(seed); }
    static Rng::State state() { return instance().state(); }
    static void SetState(const Rng::State& s) { instance().SetState(s); }

    static float value() { return instance().value(); }
    static int Range(int minInclusive, int maxExclusive) { return instance().Range(minInclusive, maxExclusive); }
    static float Range(float minInclusive, float maxInclusive) { return instance().Range(minInclusive, maxInclusive); }
    static Vector2 insideUnitCircle() { return instance().insideUnitCircle(); }
    static Vector3 insideUnitSphere() { return instance().insideUnitSphere(); }
    static Vector3 onUnitSphere() { return instance().onUnitSphere(); }
    static Quaternion rotation() { return instance().rotation(); }
    static Quaternion rotationUniform() { return instance().rotationUniform(); }
    static Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                          float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f,
                          float alphaMin = 1.0f, float alphaMax = 1.0f) {
        return instance().ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax, alphaMin,
                                   alphaMax);
    }
};

} // namespace Engine
