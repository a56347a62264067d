/*
 * Evaluates a curve through keys sorted by time. Evaluate first brings a time outside the keys
 * back into their range, or returns an end value, and EvaluateInRange then finds the surrounding
 * pair of keys and blends them. The binary searches depend on the sort order, so the constructors
 * and SetKeys sort, while AddKey and MoveKey insert at the sorted position. The static builders
 * express their shapes purely through the tangents they give the keys.
 */
#include "engine/math/AnimationCurve.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

constexpr float kCurveTimeEpsilon = 0.00001f;

// Keys no further apart than the epsilon get slope 0 instead of a huge or infinite one.
float SafeDeltaDivide(float y, float x) { return std::fabs(x) > kCurveTimeEpsilon ? y / x : 0.0f; }

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) { Sort(); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

// Stable, so keys with equal times keep their given order. AddKey refuses such duplicates, but
// keys supplied in bulk may contain them.
void AnimationCurve::Sort() { std::stable_sort(keys_.begin(), keys_.end(), ByTime); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    Sort();
}

const Keyframe& AnimationCurve::operator[](int index) const {
    if (index < 0 || index >= length()) throw std::out_of_range("Invalid keyframe index");
    return keys_[static_cast<size_t>(index)];
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_.front().value;
    const float begin = keys_.front().time, end = keys_.back().time;
    const float span = end - begin;
    if (time < begin) {
        // All keys share one time here, so there is no period to wrap by.
        if (span <= 0.0f) return keys_.front().value;
        switch (preWrapMode_) {
            case WrapMode::Loop: time = Mathf::Repeat(time - begin, span) + begin; break;
            case WrapMode::PingPong: time = Mathf::PingPong(time - begin, span) + begin; break;
            default: return keys_.front().value;
        }
    } else if (time > end) {
        if (span <= 0.0f) return keys_.back().value;
        switch (postWrapMode_) {
            // Wrapping is measured from the first key, not from zero. With keys from 1 to 3, time
            // 4.5 becomes Repeat(3.5, 2) + 1 = 2.5 under Loop, and 1.5 under PingPong.
            case WrapMode::Loop: time = Mathf::Repeat(time - begin, span) + begin; break;
            case WrapMode::PingPong: time = Mathf::PingPong(time - begin, span) + begin; break;
            default: return keys_.back().value;
        }
    }
    // NaN fails both range comparisons and arrives here. Without this check the search below would
    // find no later key and return the last value instead of the first.
    if (std::isnan(time)) return keys_.front().value;
    return EvaluateInRange(time);
}

float AnimationCurve::EvaluateInRange(float time) const {
    // Finds the first key strictly later than time, so a time exactly on a key belongs to the
    // segment that starts there, and the last key's own time yields end(). It also guarantees
    // lhs.time <= time < rhs.time, which keeps dx above zero even among duplicate times.
    const auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    if (it == keys_.begin()) return keys_.front().value;
    if (it == keys_.end()) return keys_.back().value;
    const Keyframe& lhs = *(it - 1);
    const Keyframe& rhs = *it;
    const float dx = rhs.time - lhs.time;
    // Tangents are slopes per unit of time, while the polynomial runs over t from 0 to 1, so they
    // are scaled by the segment's length.
    const float m0 = lhs.outTangent * dx;
    const float m1 = rhs.inTangent * dx;
    // An infinite slope on either side makes the segment a step.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return lhs.value;
    const float t = (time - lhs.time) / dx;
    const float t2 = t * t, t3 = t2 * t;
    // Hermite weights: a and d blend the two values, b and c the two slopes. At t = 0 only a is 1,
    // at t = 1 only d is 1, so the curve meets both keys exactly; at t = 0.5 they are 0.5, 0.125,
    // -0.125 and 0.5.
    const float a = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float b = t3 - 2.0f * t2 + t;
    const float c = t3 - t2;
    const float d = -2.0f * t3 + 3.0f * t2;
    return a * lhs.value + b * m0 + c * m1 + d * rhs.value;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    for (const Keyframe& k : keys_)
        if (k.time == key.time) return -1;
    const auto it = std::upper_bound(keys_.begin(), keys_.end(), key, ByTime);
    // Computed before insert, which may reallocate and invalidate the iterator.
    const int index = static_cast<int>(it - keys_.begin());
    keys_.insert(it, key);
    return index;
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe(time, value));
    // Only the new key is smoothed; its neighbours keep their tangents.
    if (index >= 0) SmoothTangents(index, 0.0f);
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) throw std::out_of_range("Invalid keyframe index");
    Keyframe moved = key;
    // Must run before the erase, while index still names the key being moved. On a clash only the
    // time is kept back; the new value and tangents still apply.
    for (int i = 0; i < length(); ++i) {
        if (i != index && keys_[static_cast<size_t>(i)].time == key.time) {
            moved.time = keys_[static_cast<size_t>(index)].time;
            break;
        }
    }
    // Removed before the search so that the position found is the final index: with keys at 0, 1
    // and 2, moving key 0 to 1.5 searches {1, 2} and returns 1.
    keys_.erase(keys_.begin() + index);
    const auto it = std::upper_bound(keys_.begin(), keys_.end(), moved, ByTime);
    const int newIndex = static_cast<int>(it - keys_.begin());
    keys_.insert(it, moved);
    return newIndex;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) throw std::out_of_range("Invalid keyframe index");
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    if (index < 0 || index >= length()) throw std::out_of_range("Invalid keyframe index");
    if (keys_.size() < 2) return;
    const size_t i = static_cast<size_t>(index);
    Keyframe& key = keys_[i];
    float m;
    if (i == 0) {
        m = SafeDeltaDivide(keys_[1].value - key.value, keys_[1].time - key.time);
    } else if (i == keys_.size() - 1) {
        m = SafeDeltaDivide(key.value - keys_[i - 1].value, key.time - keys_[i - 1].time);
    } else {
        const float m1 = SafeDeltaDivide(key.value - keys_[i - 1].value, key.time - keys_[i - 1].time);
        const float m2 = SafeDeltaDivide(keys_[i + 1].value - key.value, keys_[i + 1].time - key.time);
        // The two factors sum to 1. With slopes 2 on the left and 4 on the right, weight 0 gives
        // 3, weight 1 gives 2 and weight -1 gives 4.
        m = (1.0f + weight) * 0.5f * m1 + (1.0f - weight) * 0.5f * m2;
    }
    key.inTangent = m;
    key.outTangent = m;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    const float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
    // With both inner tangents equal to the line's slope, the cubic reduces to a straight line.
    // The outer tangents stay 0, as evaluation never reads them on a two-key curve.
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, tangent), Keyframe(timeEnd, valueEnd, tangent, 0.0f)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, value)};
    return AnimationCurve{Keyframe(timeStart, value, 0.0f, 0.0f), Keyframe(timeEnd, value, 0.0f, 0.0f)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    // Zero slopes leave only the value weights: from 0 to 10, a quarter of the way gives 1.5625
    // and halfway gives 5.
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)};
}

} // namespace Engine
