/*
 * Converts colours between float, byte, HSV, gamma and text forms. The Color conversion and the
 * byte blend both end in ToByte, so bytes saturate at 0 and 255 instead of wrapping. Mathf
 * supplies the curves, clamping and rounding.
 */
#include "engine/math/Color.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace Engine {

namespace {

// Drops the fraction, so a caller that wants the nearest byte must round first. The range tests
// precede the cast because casting an out-of-range float to an integer is undefined.
uint8_t ToByte(float v) {
    if (!(v > 0.0f)) return 0;  // also NaN
    if (v >= 255.0f) return 255;
    return static_cast<uint8_t>(v);
}

// dominant must be the largest channel, since smallest is picked from one and two alone. offset
// counts sixths of the hue circle: (0, 0.5, 1) arrives with offset 4, so H = 4 + (0 - 0.5) / 1 =
// 3.5, and 3.5 / 6 is about 0.583.
void RGBToHSVHelper(float offset, float dominant, float one, float two, float& H, float& S, float& V) {
    V = dominant;
    if (V == 0.0f) {
        S = 0.0f;
        H = 0.0f;
        return;
    }
    const float smallest = one > two ? two : one;
    const float diff = V - smallest;
    if (diff != 0.0f) {
        S = diff / V;
        H = offset + (one - two) / diff;
    } else {
        S = 0.0f;
        H = offset + (one - two);
    }
    H /= 6.0f;
    // Red-dominant colours with more blue than green come out negative: (1, 0, 0.5) gives -0.083,
    // which wraps to 0.917.
    if (H < 0.0f) H += 1.0f;
}

} // namespace



Color Color::linear() const {
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
}

Color Color::gamma() const {
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
}

Color Color::HSVToRGB(float H, float S, float V, bool hdr) {
    if (S == 0.0f) return {V, V, V, 1.0f};
    if (V == 0.0f) return {0.0f, 0.0f, 0.0f, 1.0f};
    // Hue is circular: wrap it so any value lands on a sector.
    H = H - std::floor(H);
    // H = 0.25 gives h6 = 1.5, so sector 1 and t = 0.5; with S = V = 1 the result is (0.5, 1, 0).
    const float h6 = H * 6.0f;
    int sector = static_cast<int>(std::floor(h6));
    const float t = h6 - static_cast<float>(sector);
    if (sector > 5) sector = 5;
    const float p = V * (1.0f - S);
    const float q = V * (1.0f - S * t);
    const float u = V * (1.0f - S * (1.0f - t));
    Color c{0.0f, 0.0f, 0.0f, 1.0f};
    switch (sector) {
        case 0: c.r = V; c.g = u; c.b = p; break;
        case 1: c.r = q; c.g = V; c.b = p; break;
        case 2: c.r = p; c.g = V; c.b = u; break;
        case 3: c.r = p; c.g = q; c.b = V; break;
        case 4: c.r = u; c.g = p; c.b = V; break;
        default: c.r = V; c.g = p; c.b = q; break;
    }
    if (!hdr) {
        c.r = Mathf::Clamp01(c.r);
        c.g = Mathf::Clamp01(c.g);
        c.b = Mathf::Clamp01(c.b);
    }
    return c;
}

void Color::RGBToHSV(const Color& rgb, float& H, float& S, float& V) {
    // Strict comparisons settle ties: cyan takes the green branch, and greys reach the last
    // branch, where the hue is 0.
    if (rgb.b > rgb.g && rgb.b > rgb.r) RGBToHSVHelper(4.0f, rgb.b, rgb.r, rgb.g, H, S, V);
    else if (rgb.g > rgb.r) RGBToHSVHelper(2.0f, rgb.g, rgb.b, rgb.r, H, S, V);
    else RGBToHSVHelper(0.0f, rgb.r, rgb.g, rgb.b, H, S, V);
}

std::string Color::ToString() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", r, g, b, a);
    return buf;
}

// NaN passes through Clamp01 and Round and ends as 0 in ToByte. A channel of 0.5 becomes 127.5,
// which rounds to the even 128.
Color32::Color32(const Color& c)
    : r(ToByte(Mathf::Round(Mathf::Clamp01(c.r) * 255.0f))),
      g(ToByte(Mathf::Round(Mathf::Clamp01(c.g) * 255.0f))),
      b(ToByte(Mathf::Round(Mathf::Clamp01(c.b) * 255.0f))),
      a(ToByte(Mathf::Round(Mathf::Clamp01(c.a) * 255.0f))) {}

uint8_t& Color32::operator[](int index) {
    switch (index) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: throw std::out_of_range("Invalid Color32 index!");
    }
}

uint8_t Color32::operator[](int index) const { return const_cast<Color32&>(*this)[index]; }

Color32 Color32::LerpUnclamped(const Color32& x, const Color32& y, float t) {
    // The difference is taken in int so that it can be negative. The sum is truncated, not
    // rounded: 0 to 255 at t = 0.5 gives 127.
    auto mix = [t](uint8_t p, uint8_t q) {
        return ToByte(static_cast<float>(p) + static_cast<float>(static_cast<int>(q) - static_cast<int>(p)) * t);
    };
    return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
}

std::string Color32::ToString() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "RGBA(%u, %u, %u, %u)", unsigned(r), unsigned(g), unsigned(b), unsigned(a));
    return buf;
}

std::ostream& operator<<(std::ostream& os, const Color& c) { return os << c.ToString(); }
std::ostream& operator<<(std::ostream& os, const Color32& c) { return os << c.ToString(); }

} // namespace Engine
