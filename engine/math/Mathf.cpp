/*
 * Implements the parts of Mathf that are too large for the header: list minimum and maximum,
 * gradient noise and the gamma curves. The noise hashes the corners of a lattice cell through a
 * fixed table, so it has no state and repeats every 256 units on each axis. The gamma functions
 * treat 0..1 and values above 1 with different curves that meet at 1.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace Engine {

void Detail::ThrowIndexOutOfRange(const char* what) { throw std::out_of_range(std::string("Invalid ") + what + " index!"); }

float Mathf::Min(std::initializer_list<float> values) {
    // The first element is read below, so an empty list must leave here.
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values)
        if (v < m) m = v;
    return m;
}

int Mathf::Min(std::initializer_list<int> values) {
    // std::min on an empty list is undefined, hence the early return.
    if (values.size() == 0) return 0;
    return std::min(values);
}

float Mathf::Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values)
        if (v > m) m = v;
    return m;
}

int Mathf::Max(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    return std::max(values);
}

namespace {

// Ken Perlin's reference permutation, repeated so lookups never need wrapping.
constexpr uint8_t kPermutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask does the wrapping. The table holds a single run of 256 entries, while PerlinNoise
// passes sums up to 255 + 255 + 1 = 511.
inline int Perm(int i) { return kPermutation[i & 255]; }
// Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with zero first and second derivatives at both ends, so
// neighbouring cells join without visible creases.
inline float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
// Takes t first, unlike Mathf::Lerp, and does not clamp it.
inline float LerpF(float t, float a, float b) { return a + t * (b - a); }

// Eight gradient directions in the plane (unit axes and normalised diagonals).
inline float Grad(int hash, float x, float y) {
    constexpr float d = 0.70710678f;
    // The result is the dot product of (x, y) with the chosen direction. All eight have length 1,
    // so no direction gives stronger noise than another.
    switch (hash & 7) {
        case 0: return x;
        case 1: return -x;
        case 2: return y;
        case 3: return -y;
        case 4: return (x + y) * d;
        case 5: return (-x + y) * d;
        case 6: return (x - y) * d;
        default: return (-x - y) * d;
    }
}

} // namespace

float Mathf::PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const float fx = std::floor(x), fy = std::floor(y);
    // Integer lattice cell, wrapped to the table; the remainder stays exact for large inputs.
    const int ix = static_cast<int>(static_cast<int64_t>(std::fmod(fx, 256.0f)) & 255);
    // fmod keeps the sign, and the mask then turns a negative cell into its wrapped index: -1
    // becomes 255.
    const int iy = static_cast<int>(static_cast<int64_t>(std::fmod(fy, 256.0f)) & 255);
    // Floor, not truncation, keeps the offset in 0..1 for negative input: -0.25 lies in cell -1 at
    // 0.75.
    x -= fx;
    y -= fy;
    const float u = Fade(x), v = Fade(y);
    // a and b hash the left and right columns of the cell; adding 1 to either selects the upper
    // corner. At whole-number x and y the offsets and weights are 0, so the noise is exactly 0.5
    // there.
    const int a = Perm(ix) + iy, b = Perm(ix + 1) + iy;
    const float n = LerpF(v, LerpF(u, Grad(Perm(a), x, y), Grad(Perm(b), x - 1.0f, y)),
                          LerpF(u, Grad(Perm(a + 1), x, y - 1.0f), Grad(Perm(b + 1), x - 1.0f, y - 1.0f)));
    // Gradient noise in 2-D stays within +-sqrt(0.5); map that onto [0, 1].
    return Clamp01(n * 0.70710678f + 0.5f);
}

// Uses the sRGB curve up to 1 and a plain 2.2 power above it. 0.5 gives about 0.214. Negative
// values stay on the linear segment, which keeps pow away from a negative base.
float Mathf::GammaToLinearSpace(float value) {
    if (value <= 0.04045f) return value / 12.92f;
    if (value < 1.0f) return std::pow((value + 0.055f) / 1.055f, 2.4f);
    if (value == 1.0f) return 1.0f;
    return std::pow(value, 2.2f);
}

// Undoes GammaToLinearSpace for values from 0 up, within rounding; negative input becomes 0 and
// cannot be recovered.
float Mathf::LinearToGammaSpace(float value) {
    if (value <= 0.0f) return 0.0f;
    if (value <= 0.0031308f) return 12.92f * value;
    if (value < 1.0f) return 1.055f * std::pow(value, 0.4166667f) - 0.055f;
    if (value == 1.0f) return 1.0f;
    return std::pow(value, 0.45454545f);
}

} // namespace Engine
