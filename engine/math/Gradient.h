#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace Engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;
    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(const Color& c, float t) : color(c), time(t) {}
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float a, float t) : alpha(a), time(t) {}
};

enum class GradientMode { Blend = 0, Fixed = 1 };

// Colour over 0..1 from separate colour and alpha keys. Blend interpolates linearly between keys; Fixed
// gives each stretch the colour of the key at its end. Before the first key and after the last the end keys
// hold. No keys at all means white, opaque.
class Gradient {
public:
    Gradient();

    Color Evaluate(float time) const;

    // Keys are sorted by time.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    void SetColorKeys(std::vector<GradientColorKey> keys);
    void SetAlphaKeys(std::vector<GradientAlphaKey> keys);

    GradientMode mode() const { return mode_; }
    void SetMode(GradientMode m) { mode_ = m; }

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

} // namespace Engine
