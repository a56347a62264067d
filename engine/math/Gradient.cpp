/*
 * Evaluates a gradient by sampling its colour keys and alpha keys separately and joining the two
 * results. The setters sort each list by time, and Sample relies on that order for its end checks
 * and binary search.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace Engine {

namespace {

template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // Finds the first key at or after t. With keys at 0, 0.5 and 1 and t = 0.25 that is the key at
    // 0.5: Fixed returns it, Blend mixes halfway from the key at 0.
    const auto it = std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float v) { return k.time < v; });
    // keys.front().time < t < keys.back().time, so it is neither begin nor end.
    if (mode == GradientMode::Fixed || it->time == t) return get(*it);
    const Key& a = *(it - 1);
    const Key& b = *it;
    // a.time < t < b.time holds here, so the divisor is never zero, even when several keys share a
    // time.
    const float u = (t - a.time) / (b.time - a.time);
    return get(a) + (get(b) - get(a)) * u;
}

} // namespace

Gradient::Gradient()
    : colorKeys_{GradientColorKey(Color::white, 0.0f), GradientColorKey(Color::white, 1.0f)},
      alphaKeys_{GradientAlphaKey(1.0f, 0.0f), GradientAlphaKey(1.0f, 1.0f)} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetColorKeys(std::move(colorKeys));
    SetAlphaKeys(std::move(alphaKeys));
}

void Gradient::SetColorKeys(std::vector<GradientColorKey> keys) {
    // A stable sort keeps keys with equal times in the order given, so two keys at one time form a
    // hard step in a predictable direction.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    colorKeys_ = std::move(keys);
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    alphaKeys_ = std::move(keys);
}

Color Gradient::Evaluate(float time) const {
    const Color rgb = Sample(colorKeys_, time, mode_, Color::white, [](const GradientColorKey& k) { return k.color; });
    const float alpha = Sample(alphaKeys_, time, mode_, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    // The alpha stored in a colour key is discarded; only the alpha keys count.
    return {rgb.r, rgb.g, rgb.b, alpha};
}

} // namespace Engine
