/*
 * Produces smoothly changing pseudo-random values from gradient noise. Perlin builds shuffled
 * gradient tables, FractalNoise sums several octaves of it, and SmoothRandom samples one shared
 * instance along a line that advances with engine time.
 */
#include "game/camera/SmoothRandom.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"

#include <cmath>

namespace Game::Character::CameraEffects {

namespace {

// The slope is zero at 0 and 1, so neighbouring cells join without a crease.
float SCurve(float t) { return t * t * (3.0f - 2.0f * t); }
float Lerp(float t, float a, float b) { return a + t * (b - a); }

// The lattice cell of one coordinate: the two corner indices and the offsets from them.
struct Cell {
    int b0, b1;
    float r0, r1;
};

// Splits v into a wrapped cell and its offsets: t = 5.25 gives r0 = 0.25 and r1 = −0.75.
Cell Setup(float v) {
    const float t = v + static_cast<float>(Perlin::N);
    const float whole = std::floor(t);
    const int b0 = static_cast<int>(static_cast<long long>(whole) & Perlin::BM);
    return {b0, (b0 + 1) & Perlin::BM, t - whole, t - whole - 1.0f};
}

}  // namespace

Perlin::Perlin() : Perlin([](int n) { return Engine::Random::Range(0, n); }) {}

Perlin::Perlin(const std::function<int(int)>& randomBelow) {
    int i = 0;
    for (; i < B; ++i) {
        p[i] = i;
        // A draw from 0 to 2B − 1 maps to the range from −1 up to, but not including, 1.
        float x = static_cast<float>(randomBelow(B + B) - B) / B;
        float y = static_cast<float>(randomBelow(B + B) - B) / B;
        const float length = std::sqrt(x * x + y * y);
        // A zero draw has no direction: it would make the noise not-a-number.
        if (length > 0.0f) {
            x /= length;
            y /= length;
        } else {
            x = 1.0f;
            y = 0.0f;
        }
        g2[i] = {x, y};
    }
    // Starts from the i = B left by the loop above and shuffles by swaps, so p stays a
    // permutation.
    while (--i > 0) {
        const int j = randomBelow(B);
        std::swap(p[i], p[j]);
    }
    // Repeating the tables lets Noise index p with a sum of two values without wrapping. Ascending
    // order matters: the last two steps read entries B and B + 1, written by the first two.
    for (i = 0; i < B + 2; ++i) {
        p[B + i] = p[i];
        g2[B + i] = g2[i];
    }
}

float Perlin::Noise(float x, float y) const {
    const Cell cx = Setup(x);
    const Cell cy = Setup(y);
    const int i = p[cx.b0];
    const int j = p[cx.b1];
    // Dot product of a corner's gradient and the offset from it, so the noise is 0 at whole-number
    // coordinates.
    const auto at = [this](int b, float rx, float ry) { return rx * g2[b][0] + ry * g2[b][1]; };
    const float sx = SCurve(cx.r0);
    const float sy = SCurve(cy.r0);
    const float a = Lerp(sx, at(p[i + cy.b0], cx.r0, cy.r0), at(p[j + cy.b0], cx.r1, cy.r0));
    const float b = Lerp(sx, at(p[i + cy.b1], cx.r0, cy.r1), at(p[j + cy.b1], cx.r1, cy.r1));
    return Lerp(sy, a, b);
}

FractalNoise::FractalNoise(float inH, float inLacunarity, float inOctaves)
    : m_IntOctaves(static_cast<int>(inOctaves)), m_Lacunarity(inLacunarity), m_Octaves(inOctaves) {
    // The extra entry weights the fractional octave: 8.36 octaves need 8 full weights plus one for
    // the remaining 0.36.
    m_Exponent.resize(static_cast<std::size_t>(m_IntOctaves) + 1);
    for (int i = 0; i <= m_IntOctaves; ++i) m_Exponent[i] = std::pow(m_Lacunarity, -static_cast<float>(i) * inH);
}

float FractalNoise::HybridMultifractal(float x, float y, float offset) const {
    float result = (m_Noise.Noise(x, y) + offset) * m_Exponent[0];
    float weight = result;
    x *= m_Lacunarity;
    y *= m_Lacunarity;
    int i = 1;
    for (; i < m_IntOctaves; ++i) {
        // Capped only from above; a small signal shrinks the weight and so damps all later
        // octaves.
        if (weight > 1.0f) weight = 1.0f;
        const float signal = (m_Noise.Noise(x, y) + offset) * m_Exponent[i];
        result += weight * signal;
        weight *= signal;
        x *= m_Lacunarity;
        y *= m_Lacunarity;
    }
    const float remainder = m_Octaves - static_cast<float>(m_IntOctaves);
    result += remainder * m_Noise.Noise(x, y) * m_Exponent[i];
    return result;
}

const FractalNoise& SmoothRandom::Noise() {
    // Built on the first call and then shared, so all callers sample the same noise field.
    static const FractalNoise s_Noise(1.27f, 2.04f, 8.36f);
    return s_Noise;
}

Engine::Vector3 SmoothRandom::GetVector3(float speed) {
    const float t = Engine::Time::time() * 0.01f * speed;
    const FractalNoise& noise = Noise();
    // Different y rows make the three components vary separately although they share t.
    return {noise.HybridMultifractal(t, 15.73f, 0.0f), noise.HybridMultifractal(t, 63.94f, 0.0f),
            noise.HybridMultifractal(t, 0.2f, 0.0f)};
}

float SmoothRandom::Get(float speed) {
    const float t = Engine::Time::time() * 0.01f * speed;
    return Noise().HybridMultifractal(t, 15.7f, 0.65f);
}

}  // namespace Game::Character::CameraEffects
