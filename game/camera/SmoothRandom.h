#pragma once
// SmoothRandom: slowly wandering random numbers for the camera shakes, read from one shared fractal noise
// (Musgrave's hybrid multifractal over Perlin's 2-D gradient noise) along the game clock.
#include "engine/math/Vector3.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Game::Character::CameraEffects {

// Perlin's gradient noise with tables of B entries, filled from a random source when made.
class Perlin {
public:
    static constexpr int B = 256;
    static constexpr int BM = 255;
    static constexpr int N = 4096;

    // Tables from the game's random stream.
    Perlin();
    // Tables from `randomBelow(n)`, a whole number in [0, n).
    explicit Perlin(const std::function<int(int)>& randomBelow);

    // About −0.7 … 0.7; 0 at whole coordinates.
    float Noise(float x, float y) const;

private:
    std::array<int, B + B + 2> p{};
    std::array<std::array<float, 2>, B + B + 2> g2{};
};

class FractalNoise {
public:
    FractalNoise(float inH, float inLacunarity, float inOctaves);

    // Hybrid multifractal at (x, y) with the offset added to every octave's noise.
    float HybridMultifractal(float x, float y, float offset) const;

private:
    std::vector<float> m_Exponent;
    int m_IntOctaves = 0;
    float m_Lacunarity = 0.0f;
    Perlin m_Noise;
    float m_Octaves = 0.0f;
};

class SmoothRandom {
public:
    // Three independent values along the game clock (t = time × 0.01 × speed).
    static Engine::Vector3 GetVector3(float speed);
    static float Get(float speed);

private:
    static const FractalNoise& Noise();
};

}  // namespace Game::Character::CameraEffects
