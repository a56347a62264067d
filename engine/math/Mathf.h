/*
 * Provides stateless scalar maths for the rest of the engine's maths types: clamping,
 * interpolation, angles, rounding and powers of two. Repeat is the base of the angle functions,
 * which reduce a difference to the shortest turn and then add it to the current angle, so their
 * results may leave 0..360. Anything that must persist between calls, such as the SmoothDamp
 * velocity, is owned by the caller.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace Engine {

namespace Detail {
// Cold path for bad component indices (throws std::out_of_range).
[[noreturn]] void ThrowIndexOutOfRange(const char* what);
} // namespace Detail

// Scalar helpers with the exact behaviour game code was tuned against (clamping order, Sign(0) = 1,
// half-to-even rounding, the smooth-damp law).
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // Smallest positive float (denormal), as used by Approximately.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Abs(float f) { return std::fabs(f); }
    // v must not be the smallest int, whose negation does not fit.
    static constexpr int Abs(int v) { return v < 0 ? -v : v; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // Empty lists give 0.
    static float Min(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static float Max(std::initializer_list<float> values);
    static int Max(std::initializer_list<int> values);

    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // min is tested first, so it wins if the bounds are reversed and value is below it. NaN fails
    // both tests and is returned unchanged; Clamp01 behaves the same way.
    static constexpr float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr int Clamp(int value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr float Clamp01(float value) {
        if (value < 0.0f) return 0.0f;
        if (value > 1.0f) return 1.0f;
        return value;
    }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Turns the short way: from 350 to 10 the delta is Repeat(-340, 360) = 20, so t = 0.5 gives
    // 360, not 180. The result is not wrapped.
    static float LerpAngle(float a, float b, float t) {
        float delta = Repeat(b - a, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return a + delta * Clamp01(t);
    }
    // 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        // Also works with a > b: InverseLerp(10, 0, 2.5) is -7.5 / -10 = 0.75. The equality test
        // guards the division.
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // The distance check returns target exactly, so a step cannot overshoot. A negative maxDelta
    // moves away from target.
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        // Stepping towards current + delta keeps the short way: 350 to 10 with step 5 gives 355.
        // Once within reach, target is returned as passed, so the value can go from 368 straight
        // to 10.
        return MoveTowards(current, current + delta, maxDelta);
    }
    // Shortest signed difference in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        // Eases in and out with 3t^2 - 2t^3: t = 0.25 becomes 0.15625.
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    // Critically damped spring towards target; velocity is carried between calls. Never overshoots.
    // maxSpeed (Infinity for none) and deltaTime are always explicit: this layer has no frame clock.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
        // The lower bound keeps the division below finite when smoothTime is zero or negative.
        smoothTime = Max(0.0001f, smoothTime);
        const float omega = 2.0f / smoothTime;
        const float x = omega * deltaTime;
        // A rational approximation of e^-x. It stays between 0 and 1 for any x >= 0, so long time
        // steps remain stable.
        const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        float change = current - target;
        const float originalTo = target;
        const float maxChange = maxSpeed * smoothTime;
        // Limiting the distance limits the speed. With current 0, target 10, smoothTime 1 and
        // maxSpeed 4, change goes from -10 to -4 and the working target becomes 4. An infinite
        // maxSpeed leaves change as it is.
        change = Clamp(change, -maxChange, maxChange);
        target = current - change;
        // temp needs the old velocity, so it must be computed before currentVelocity is updated.
        const float temp = (currentVelocity + omega * change) * deltaTime;
        currentVelocity = (currentVelocity - omega * temp) * exp;
        float output = target + (change + temp) * exp;
        // Compares with the unmodified target, since target may have been pulled closer above. On
        // passing it, the output snaps there and the velocity is cleared to stop it swinging back.
        if ((originalTo - current > 0.0f) == (output > originalTo)) {
            output = originalTo;
            currentVelocity = 0.0f;
        }
        return output;
    }
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime) {
        // Moves target to the equivalent angle nearest current, such as 370 instead of 10 when
        // current is 350.
        target = current + DeltaAngle(current, target);
        return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
    }

    // Wraps t into [0, length].
    static float Repeat(float t, float length) {
        // Floor makes negative input wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp
        // absorbs rounding at the ends. A length of 0 yields NaN.
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static float PingPong(float t, float length) {
        // Rises to length and falls back over a period of twice length: t = 5 with length 3 gives
        // 3 - |5 - 3| = 1.
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }

    static bool Approximately(float a, float b) {
        // The tolerance is one millionth of the larger magnitude, so near 1000 it is 0.001. Around
        // zero it shrinks to almost nothing: 0 and 1e-10 are not approximately equal.
        return std::fabs(b - a) < Max(0.000001f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }

    // Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    static float Round(float f) {
        if (!std::isfinite(f)) return f;
        const float fl = std::floor(f);
        const float diff = f - fl;
        if (diff < 0.5f) return fl;
        if (diff > 0.5f) return fl + 1.0f;
        // fmod gives -1 for a negative odd floor, so testing against 0 finds even numbers of
        // either sign.
        return std::fmod(fl, 2.0f) == 0.0f ? fl : fl + 1.0f;
    }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Integer conversions saturate at the int range; NaN gives 0.
    static int RoundToInt(float f) { return ToIntSaturated(Round(f)); }
    static int FloorToInt(float f) { return ToIntSaturated(std::floor(f)); }
    static int CeilToInt(float f) { return ToIntSaturated(std::ceil(f)); }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float p) { return std::exp(p); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float p) { return std::log(f) / std::log(p); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    // Powers of two over positive ints; 0 and negatives are not powers of two.
    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // Smallest power of two >= value (0 for value <= 0).
    static constexpr int NextPowerOfTwo(int value) {
        if (value <= 0) return 0;
        // Subtracting 1 first lets an exact power map to itself. The shifts then fill every bit
        // below the highest: 5 becomes 4 (100), then 7 (111), then 8. value must not exceed 2^30,
        // the largest power of two an int holds.
        uint32_t v = static_cast<uint32_t>(value) - 1u;
        v |= v >> 16; v |= v >> 8; v |= v >> 4; v |= v >> 2; v |= v >> 1;
        return static_cast<int>(v + 1u);
    }
    // Nearest power of two; ties go up (3 -> 4, 6 -> 8).
    static constexpr int ClosestPowerOfTwo(int value) {
        if (value <= 0) return 0;
        const int next = NextPowerOfTwo(value);
        const int prev = next >> 1;
        // For 5 the neighbours are 4 and 8, and 1 < 3 picks 4. An exact power equals next, so it
        // is returned itself.
        return (value - prev < next - value) ? prev : next;
    }

    // Deterministic 2-D gradient noise in [0, 1]; the same everywhere for the same input.
    static float PerlinNoise(float x, float y);

    static float GammaToLinearSpace(float value);
    static float LinearToGammaSpace(float value);

private:
    static int ToIntSaturated(float f) {
        if (std::isnan(f)) return 0;
        // The bounds are checked before the cast because an out-of-range conversion is undefined.
        // The limit is 2^31 because the largest int has no exact float value.
        if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
        if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
        return static_cast<int>(f);
    }
};

} // namespace Engine
