/*
 * Fits a cubic through each pair of neighbouring keys and picks the times at which to sample it.
 * The constructor stores the keys and computes an incoming and outgoing slope for each; Evaluate
 * finds the segment around a time and blends its two values and slopes. At hides the difference
 * between looping and plain curves by giving a neighbour together with the time shift of its
 * cycle.
 */
#include "engine/animation/KeyPoseCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

std::optional<KeyTangent> KeyTangentFromName(std::string_view name) {
    if (name == "smooth") return KeyTangent::Smooth;
    if (name == "linear") return KeyTangent::Linear;
    if (name == "flat") return KeyTangent::Flat;
    if (name == "step") return KeyTangent::Step;
    return std::nullopt;
}

KeyPoseCurve::KeyPoseCurve(std::vector<CurveKey> keys, bool loop, float length)
    : loop_(loop && length > 0.0f), length_(length) {
    // The key at the end would sit on the first key of the next cycle and make a segment of zero
    // length. A lone key is kept, since the curve needs at least one.
    if (loop_ && keys.size() > 1 && keys.back().time >= length - 1e-5f) keys.pop_back();
    keys_.reserve(keys.size());
    for (const auto& k : keys) keys_.push_back({k.time, k.value, k.tangent, Vector3::zero, Vector3::zero});
    ComputeSlopes();
}

// Plain curves clamp the index to the end keys. Loops divide rounding down: with 4 keys, index -1
// gives wrap -1, key 3 and a shift of -length; index 4 gives wrap 1, key 0 and +length.
const KeyPoseCurve::Key& KeyPoseCurve::At(long index, float& shift) const {
    const long n = static_cast<long>(keys_.size());
    if (!loop_) {
        shift = 0.0f;
        return keys_[static_cast<std::size_t>(std::clamp(index, 0L, n - 1))];
    }
    long wrap = index >= 0 ? index / n : -((-index + n - 1) / n);
    shift = static_cast<float>(wrap) * length_;
    return keys_[static_cast<std::size_t>(index - wrap * n)];
}

void KeyPoseCurve::ComputeSlopes() {
    const long n = static_cast<long>(keys_.size());
    if (n < 2) return;  // one key: a constant
    for (long j = 0; j < n; ++j) {
        Key& k = keys_[static_cast<std::size_t>(j)];
        float sp = 0.0f, sn = 0.0f;
        const Key& prev = At(j - 1, sp);
        const Key& next = At(j + 1, sn);
        const bool hasPrev = loop_ || j > 0;
        const bool hasNext = loop_ || j < n - 1;
        Vector3 left, right;
        // Adding the shift puts the neighbour in its own cycle, so the time difference stays
        // positive across the loop's seam.
        if (hasPrev) left = (k.value - prev.value) / (k.time - (prev.time + sp));
        if (hasNext) right = (next.value - k.value) / ((next.time + sn) - k.time);
        if (!hasPrev) left = right;
        if (!hasNext) right = left;
        switch (k.tangent) {
            case KeyTangent::Smooth: {
                // An end key of a plain curve has one neighbour and takes the slope of that single
                // segment.
                const Vector3 through = hasPrev && hasNext ? (next.value - prev.value) / ((next.time + sn) - (prev.time + sp))
                                                           : (hasPrev ? left : right);
                k.in = k.out = through;
                break;
            }
            case KeyTangent::Linear:
                k.in = left;
                k.out = right;
                break;
            case KeyTangent::Flat:
                k.in = k.out = Vector3::zero;
                break;
            case KeyTangent::Step:
                k.in = left;
                k.out = Vector3::zero;
                break;
        }
    }
}

Vector3 KeyPoseCurve::Evaluate(float time) const {
    const long n = static_cast<long>(keys_.size());
    if (n == 1) return keys_.front().value;
    float t = time;
    if (loop_) {
        t = std::fmod(time, length_);
        if (t < 0.0f) t += length_;
    } else {
        if (t <= keys_.front().time) return keys_.front().value;
        if (t >= keys_.back().time) return keys_.back().value;
    }
    // The last key at or before t (index -1: before the first key of a loop, wrapped from the end).
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Key& k) { return v < k.time; });
    // In a loop the last key has index n - 1 and its successor n, which At wraps to the first key
    // one length later.
    const long j = static_cast<long>(it - keys_.begin()) - 1;
    float sa = 0.0f, sb = 0.0f;
    const Key& a = At(j, sa);
    const Key& b = At(j + 1, sb);
    if (a.tangent == KeyTangent::Step) return a.value;
    const float ta = a.time + sa, tb = b.time + sb;
    const float h = tb - ta;
    if (h <= 0.0f) return a.value;
    const float s = (t - ta) / h, s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Hermite blend: slopes are per second, so h scales them to the segment, whose parameter s
    // runs from 0 to 1.
    return a.value * h00 + a.out * (h10 * h) + b.value * h01 + b.in * (h11 * h);
}

std::size_t KeyPoseCurve::SampleCount(float frameRate) const {
    const float start = loop_ ? 0.0f : keys_.front().time;
    const float end = loop_ ? length_ : keys_.back().time;
    const double grid = std::ceil(static_cast<double>(end - start) * frameRate);
    // An upper bound: the grid, its two end points and up to two times per key, before close times
    // merge. The cap keeps the cast in range.
    return static_cast<std::size_t>(std::min(grid, 1e15)) + 2 * keys_.size() + 2;
}

std::vector<float> KeyPoseCurve::SampleTimes(float frameRate) const {
    const float start = loop_ ? 0.0f : keys_.front().time;
    const float end = loop_ ? length_ : keys_.back().time;
    // (time, is a key): a grid point that falls on a key gives way to the key.
    std::vector<std::pair<float, bool>> times;
    // The small subtraction absorbs rounding, so a product of 30.00001 gives 30 steps and not 31.
    const long steps = static_cast<long>(std::ceil((end - start) * frameRate - 1e-4f));
    for (long k = 0; k <= steps; ++k) times.emplace_back(std::min(end, start + static_cast<float>(k) / frameRate), false);
    times.emplace_back(end, true);
    const long n = static_cast<long>(keys_.size());
    for (long j = 0; j < n; ++j) {
        const Key& k = keys_[static_cast<std::size_t>(j)];
        times.emplace_back(k.time, true);
        if (k.tangent != KeyTangent::Step || (!loop_ && j == n - 1)) continue;
        float shift = 0.0f;
        const Key& next = At(j + 1, shift);
        const float until = next.time + shift;
        // A step from 0.5 to 1.0 is sampled again at 0.999; a short gap uses a quarter of itself,
        // so the time stays after the key.
        float before = until - std::min(1e-3f, (until - k.time) * 0.25f);
        // With length 1, a step at 0.9 held until a first key at 0.2 ends at 1.199, which is 0.199
        // within the cycle.
        if (loop_ && before > length_) before -= length_;
        times.emplace_back(before, true);
    }
    std::sort(times.begin(), times.end());
    std::vector<float> out;
    out.reserve(times.size());
    bool lastIsKey = false;
    for (const auto& [t, isKey] : times) {
        // Times closer than 1e-5 merge into one; between two keys the earlier stays.
        if (!out.empty() && t - out.back() < 1e-5f) {
            if (isKey && !lastIsKey) {
                out.back() = t;
                lastIsKey = true;
            }
            continue;
        }
        out.push_back(t);
        lastIsKey = isKey;
    }
    return out;
}

}  // namespace Engine
