/*
 * Checks colour arithmetic, conversions to and from hue, linear light and bytes, and the
 * evaluation of gradients, mostly against tables worked out by hand. Float colours are compared
 * through NearColor, with a tolerance where a conversion rounds and zero where the result must be
 * exact. Byte colours are compared with plain equality, as their rounding is the very thing under
 * test. Gradients hold separate lists of colour and alpha keys, and the tables expect each list to
 * be evaluated on its own.
 */
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Engine;

namespace {

::testing::AssertionResult NearColor(const Color& a, const Color& b, float tol) {
    // Using <= lets a tolerance of 0 demand equality. A NaN in any channel makes its comparison
    // false, so it is reported as a failure.
    if (std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol &&
        std::fabs(a.a - b.a) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " vs " << b;
}

TEST(ColorBasics, ConstantsArithmeticAndConversions) {
    EXPECT_TRUE(Color::clear.Equals(Color(0, 0, 0, 0)));
    EXPECT_TRUE(Color::gray.Equals(Color::grey));
    EXPECT_EQ(Color(1, 1, 1).a, 1.0f);
    EXPECT_TRUE(NearColor(Color::Lerp(Color::black, Color::white, 0.25f), Color(0.25f, 0.25f, 0.25f, 1), 1e-6f));
    // The factor 4 is clamped to 1, so the result stops at white.
    EXPECT_TRUE(NearColor(Color::Lerp(Color::black, Color::white, 4), Color::white, 0));
    // Scaling by a number scales alpha too, so half of opaque red is also half transparent.
    EXPECT_TRUE(NearColor(Color::red * 0.5f, Color(0.5f, 0, 0, 0.5f), 0));
    EXPECT_TRUE(NearColor(Color::red * Color(0.5f, 1, 1, 0.25f), Color(0.5f, 0, 0, 0.25f), 0));
    EXPECT_FLOAT_EQ(Color::red.grayscale(), 0.299f);
    EXPECT_FLOAT_EQ(Color::white.grayscale(), 1.0f);
    // Both conversions are implicit on purpose of use: copy initialisation like this would not
    // compile if they were explicit.
    const Vector4 v = Color(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_TRUE(v.Equals(Vector4(0.1f, 0.2f, 0.3f, 0.4f)));
    const Color back = Vector4(1, 0, 1, 0);
    EXPECT_TRUE(back.Equals(Color(1, 0, 1, 0)));
    EXPECT_EQ(Color::red.ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
    EXPECT_THROW(Color()[4], std::out_of_range);
}

TEST(ColorHsv, ConversionTable) {
    // The row for (0.2, 0.4, 0.6): the value is the largest channel 0.6, the saturation (0.6 -
    // 0.2) / 0.6 = 2/3, and the hue (4 + (0.2 - 0.4) / 0.4) / 6 = 7/12.
    const struct { float h, s, v; Color rgb; } cases[] = {
        {0, 1, 1, Color::red},
        {1.0f / 3, 1, 1, Color::green},
        {2.0f / 3, 1, 1, Color::blue},
        {0, 0, 0.5f, Color(0.5f, 0.5f, 0.5f)},
        {7.0f / 12, 2.0f / 3, 0.6f, Color(0.2f, 0.4f, 0.6f)},
        {1.0f / 6, 1, 1, Color(1, 1, 0)},
        {5.0f / 6, 0.5f, 1, Color(1, 0.5f, 1)},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(NearColor(Color::HSVToRGB(c.h, c.s, c.v), c.rgb, 1e-5f)) << c.h << " " << c.s << " " << c.v;
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(v, c.v, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        // A grey has no hue of its own, since any hue at zero saturation gives the same colour, so
        // hue is compared only for real colours.
        if (c.s > 0) {
            EXPECT_NEAR(h, c.h, 1e-5f);
        }
    }
}

TEST(ColorHsv, HueWrapsAndLdrClamps) {
    EXPECT_TRUE(NearColor(Color::HSVToRGB(1.0f, 1, 1), Color::red, 1e-6f));
    // Whole turns are dropped: 1.5 and -0.5 both come to 0.5, which is cyan.
    EXPECT_TRUE(NearColor(Color::HSVToRGB(1.5f, 1, 1), Color::cyan, 1e-5f));
    EXPECT_TRUE(NearColor(Color::HSVToRGB(-0.5f, 1, 1), Color::cyan, 1e-5f));
    // The last argument decides whether a value above 1 is kept, as with 2 here, or cut to 1 as in
    // the next check.
    EXPECT_TRUE(NearColor(Color::HSVToRGB(0, 1, 2, true), Color(2, 0, 0), 1e-6f));
    EXPECT_TRUE(NearColor(Color::HSVToRGB(0, 1, 2, false), Color(1, 0, 0), 1e-6f));
    // Starting at -1 shows that all three outputs are written. For black the largest channel is 0,
    // so the saturation must not be found by dividing by it.
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(Color::black, h, s, v);
    EXPECT_EQ(h, 0.0f);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(v, 0.0f);
}

TEST(ColorSpace, LinearAndGammaPerChannelKeepAlpha) {
    const Color c(0.5f, 1, 0, 0.3f);
    const Color lin = c.linear();
    // The sRGB curve gives ((0.5 + 0.055) / 1.055) ^ 2.4, about 0.214. The ends 0 and 1 map to
    // themselves, and alpha is not converted.
    EXPECT_NEAR(lin.r, 0.21404114f, 1e-6f);
    EXPECT_EQ(lin.g, 1.0f);
    EXPECT_EQ(lin.a, 0.3f);
    EXPECT_TRUE(NearColor(lin.gamma(), c, 1e-5f));
}

TEST(Color32Basics, RoundsClampsAndConverts) {
    // Channels are clamped, scaled by 255 and rounded: 0.002 gives 0.51 and so 1, 0.998 gives
    // 254.49 and so 254. NaN has to be caught separately, because converting it to an integer is
    // undefined; it becomes 0.
    const struct { Color in; Color32 out; } cases[] = {
        {Color(1, 0.5f, 0, 2), Color32(255, 128, 0, 255)},  // 127.5 rounds to even 128
        {Color(0.002f, -1, 0.998f, 0.5f), Color32(1, 0, 254, 128)},
        {Color(std::numeric_limits<float>::quiet_NaN(), 0, 0, 1), Color32(0, 0, 0, 255)},
    };
    for (const auto& c : cases) EXPECT_EQ(Color32(c.in), c.out) << c.in;
    const Color f = Color32(255, 51, 0, 102);
    EXPECT_TRUE(NearColor(f, Color(1, 0.2f, 0, 0.4f), 1e-6f));
    // Blending bytes cuts the fraction off, so 127.5 becomes 127, while the conversion from a
    // float colour above rounds it to 128.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f), Color32(127, 127, 127, 127));
    // Going twice as far gives 400, which must stop at 255; wrapping in a byte would leave 144.
    EXPECT_EQ(Color32::LerpUnclamped(Color32(0, 0, 0, 0), Color32(200, 200, 200, 200), 2.0f), Color32(255, 255, 255, 255));
    EXPECT_EQ(Color32(255, 0, 7, 255).ToString(), "RGBA(255, 0, 7, 255)");
}

TEST(GradientEvaluate, DefaultIsOpaqueWhite) {
    const Gradient g;
    EXPECT_TRUE(NearColor(g.Evaluate(0.3f), Color::white, 0));
    Gradient empty;
    // With no keys at all there is nothing to interpolate, and the result falls back to opaque
    // white.
    empty.SetKeys({}, {});
    EXPECT_TRUE(NearColor(empty.Evaluate(0.7f), Color::white, 0));
}

TEST(GradientEvaluate, BlendInterpolatesColourAndAlphaSeparately) {
    Gradient g;
    // Given out of order on purpose.
    g.SetKeys({GradientColorKey(Color::blue, 1), GradientColorKey(Color::red, 0)},
              {GradientAlphaKey(1, 0), GradientAlphaKey(0, 0.5f)});
    EXPECT_FLOAT_EQ(g.colorKeys().front().time, 0.0f);
    // At 0.25 the colour is a quarter of the way to blue, while alpha is already halfway down,
    // because its keys end at 0.5. Beyond the last key of a list its value is held.
    const struct { float t; Color c; } cases[] = {
        {0, Color(1, 0, 0, 1)}, {0.5f, Color(0.5f, 0, 0.5f, 0)}, {0.25f, Color(0.75f, 0, 0.25f, 0.5f)},
        {1, Color(0, 0, 1, 0)}, {-3, Color(1, 0, 0, 1)},         {7, Color(0, 0, 1, 0)},
    };
    for (const auto& c : cases) EXPECT_TRUE(NearColor(g.Evaluate(c.t), c.c, 1e-6f)) << c.t;
}

TEST(GradientEvaluate, FixedTakesTheColourOfTheKeyEndingTheStretch) {
    Gradient g;
    g.SetMode(GradientMode::Fixed);
    g.SetKeys({GradientColorKey(Color::red, 0.25f), GradientColorKey(Color::green, 0.75f)},
              {GradientAlphaKey(1, 0)});
    // A key's colour covers the stretch up to and including its time: 0.25 is still red and 0.26
    // already green. After the last key there is no later one to take, so green stays.
    const struct { float t; Color c; } cases[] = {
        {0.1f, Color::red}, {0.25f, Color::red}, {0.26f, Color::green}, {0.5f, Color::green}, {0.9f, Color::green},
    };
    for (const auto& c : cases) EXPECT_TRUE(NearColor(g.Evaluate(c.t), c.c, 0)) << c.t;
}

} // namespace
