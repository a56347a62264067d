/*
 * Holds colours as four floats or four bytes and converts implicitly between the two, and between
 * the float form and Vector4. Float arithmetic works per channel, alpha included, and leaves
 * results unclamped; narrowing to bytes is where range and precision are lost. Lerp in both types
 * clamps t and hands over to LerpUnclamped. The named colours are compile-time constants defined
 * after the class, because Color is still an incomplete type inside its own body.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

#include <cstdint>
#include <iosfwd>
#include <string>

namespace Engine {

struct Color32;

// Linear RGBA in floats (nominally 0..1, not clamped).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // Leaves all four channels at 0, so a default colour is transparent, equal to clear and not to
    // black.
    constexpr Color() = default;
    // Leaving out alpha gives an opaque colour.
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // Implicit to and from Vector4 (x=r ... w=a).
    constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr operator Vector4() const { return {r, g, b, a}; }

    // Index 0..3 (r, g, b, a); anything else throws std::out_of_range.
    float& operator[](int index) {
        switch (index) { case 0: return r; case 1: return g; case 2: return b; case 3: return a; }
        // The throw helper is declared [[noreturn]], which is why no return statement follows the
        // switch.
        Detail::ThrowIndexOutOfRange("Color");
    }
    float operator[](int index) const {
        switch (index) { case 0: return r; case 1: return g; case 2: return b; case 3: return a; }
        Detail::ThrowIndexOutOfRange("Color");
    }

    // The weights add up to 1, so a grey keeps its value; pure green gives 0.587. Alpha is
    // ignored.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha is left out, so an opaque dark colour does not report 1.
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    Color linear() const;  // gamma to linear per channel, alpha kept
    Color gamma() const;   // linear to gamma per channel, alpha kept
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color Lerp(const Color& x, const Color& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    // t outside 0..1 extrapolates: a channel going from 0.2 to 0.6 reaches 0.8 at t = 1.5.
    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // H, S, V in [0, 1]; hdr=false clamps the result to [0, 1].
    static Color HSVToRGB(float H, float S, float V, bool hdr = true);
    // H, S and V are outputs only. Black gives 0 for all three, and greys give H = 0 and S = 0. V
    // is the largest channel, so it exceeds 1 for bright unclamped colours; alpha is dropped.
    static void RGBToHSV(const Color& rgb, float& H, float& S, float& V);

    friend constexpr Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    // Alpha is multiplied too, so tinting by a half-transparent colour halves the alpha as well.
    friend constexpr Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(const Color& x, float f) { return {x.r * f, x.g * f, x.b * f, x.a * f}; }
    friend constexpr Color operator*(float f, const Color& x) { return {x.r * f, x.g * f, x.b * f, x.a * f}; }
    friend constexpr Color operator/(const Color& x, float f) { return {x.r / f, x.g / f, x.b / f, x.a / f}; }
    // Approximate, as for vectors.
    friend constexpr bool operator==(const Color& x, const Color& y) {
        // The casts select the Vector4 comparison; comparing x and y directly would call this same
        // operator without end.
        return static_cast<Vector4>(x) == static_cast<Vector4>(y);
    }
    friend constexpr bool operator!=(const Color& x, const Color& y) { return !(x == y); }
    // Exact per-channel compare, unlike operator==. A colour with a NaN channel does not equal
    // itself.
    constexpr bool Equals(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    std::string ToString() const;  // "RGBA(1.000, 0.000, 0.000, 1.000)"

    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color white;
    static const Color black;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;
};

inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
// Not (1, 1, 0): as a Color32 this becomes (255, 235, 4, 255).
inline constexpr Color Color::yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

// 8-bit RGBA. Converting from Color clamps to [0, 1] and rounds to the nearest byte.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    Color32(const Color& c);
    // Dividing by 255 maps 255 to exactly 1, and converting back through the rounding constructor
    // restores the same byte.
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    uint8_t& operator[](int index);
    uint8_t operator[](int index) const;

    // Blends the bytes directly instead of going through Color, so the result follows the
    // truncation in LerpUnclamped.
    static Color32 Lerp(const Color32& x, const Color32& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static Color32 LerpUnclamped(const Color32& x, const Color32& y, float t);

    friend constexpr bool operator==(const Color32& x, const Color32& y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend constexpr bool operator!=(const Color32& x, const Color32& y) { return !(x == y); }
    std::string ToString() const;  // "RGBA(255, 0, 0, 255)"
};

std::ostream& operator<<(std::ostream& os, const Color& c);
std::ostream& operator<<(std::ostream& os, const Color32& c);

} // namespace Engine
