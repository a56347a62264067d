/*
 * Keeps a clip's keys as separate lists of times and values: tracks, curves and root motion hold
 * an index into one pool of time lists, so equal lists are stored once. The setters accept
 * whatever they are given and call Edited(), which makes the next length() measure again. Checking
 * is left to Validate(), which throws at the first fault it meets. Sampling turns a time into a
 * key index and a blend factor through Locate(), then blends that key with the next one, relying
 * on the strictly rising times that Validate() demands.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/AnimationError.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Engine {

namespace {

template <typename Key>
std::vector<float> TimesOf(const std::vector<Key>& keys) {
    std::vector<float> t;
    t.reserve(keys.size());
    for (const auto& k : keys) t.push_back(k.time);
    return t;
}

bool Finite(float f) { return std::isfinite(f); }
bool Finite(const Vector3& v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }
bool Finite(const Quaternion& q) { return Finite(q.x) && Finite(q.y) && Finite(q.z) && Finite(q.w); }

// Blends linearly, then scales the result back to unit length. A quaternion and its negative are
// the same rotation, so a negative dot product flips the weight of b to take the shorter way
// round. With a = (0, 0, 0, 1), b = (0, 0, 0, -1) and t = 0.5, s becomes -0.5 and w is 0.5 + 0.5 =
// 1; without the flip the sum would be zero. A sum of zero length cannot be scaled, so a is
// returned.
Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t) {
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    const float s = dot < 0.0f ? -t : t;
    const float r = 1.0f - t;
    float x = a.x * r + b.x * s, y = a.y * r + b.y * s, z = a.z * r + b.z * s, w = a.w * r + b.w * s;
    const float len = std::sqrt(x * x + y * y + z * z + w * w);
    if (len <= 0.0f) return a;
    return Quaternion(x / len, y / len, z / len, w / len);
}

void CheckTimes(const std::vector<float>& times, const std::string& clip, const std::string& track) {
    for (std::size_t i = 0; i < times.size(); ++i) {
        if (!std::isfinite(times[i]) || times[i] < 0.0f)
            throw AnimationError(fmt::format("clip '{}': {} key {} has a bad time {}", clip, track, i, times[i]));
        // Equal times are refused as well as falling ones: Locate() divides by the gap between two
        // neighbours, which must stay above zero.
        if (i > 0 && !(times[i] > times[i - 1]))
            throw AnimationError(fmt::format("clip '{}': {} keys are not sorted by time (key {} at {} after {})",
                                             clip, track, i, times[i], times[i - 1]));
    }
}

template <typename T>
void CheckValues(const std::vector<T>& values, const std::string& clip, const std::string& track) {
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!Finite(values[i]))
            throw AnimationError(fmt::format("clip '{}': {} key {} is not a finite number", clip, track, i));
}

}  // namespace

std::string BoneTarget::ToString() const {
    // A humanoid id takes precedence; the path is shown only when the id is negative.
    if (humanBone >= 0) return fmt::format("bone {}", HumanTrait::BoneName(humanBone));
    return fmt::format("'{}'", path);
}

// Returns the index of an identical list if there is one, otherwise appends. Two bones keyed at 0,
// 0.5 and 1 therefore share one index. The comparison is exact, so times that differ by a rounding
// error get their own list. Lists are never changed or removed one at a time, because other tracks
// may hold the same index; only ClearCurves() empties the pool.
int AnimationClip::AddTimeline(std::vector<float> times) {
    for (std::size_t i = 0; i < timelines_.size(); ++i)
        if (timelines_[i] == times) return static_cast<int>(i);
    timelines_.push_back(std::move(times));
    return static_cast<int>(timelines_.size()) - 1;
}

// Keeps one track per target: a second call for the same bone replaces the first in place. Empty
// keys do not remove the track, they leave it with no values.
void AnimationClip::SetRotationKeys(const BoneTarget& target, const std::vector<QuaternionKey>& keys) {
    Edited();
    RotationTrack track{target, AddTimeline(TimesOf(keys)), {}};
    for (const auto& k : keys) track.values.push_back(k.value);
    for (auto& t : rotations_)
        if (t.target == target) { t = std::move(track); return; }
    rotations_.push_back(std::move(track));
}

void AnimationClip::SetPositionKeys(const BoneTarget& target, const std::vector<Vector3Key>& keys) {
    Edited();
    PositionTrack track{target, AddTimeline(TimesOf(keys)), {}};
    for (const auto& k : keys) track.values.push_back(k.value);
    for (auto& t : positions_)
        if (t.target == target) { t = std::move(track); return; }
    positions_.push_back(std::move(track));
}

// Replaces both halves at once. An empty list leaves its index at -1, so passing positions alone
// also drops any root rotation set earlier.
void AnimationClip::SetRootMotionKeys(const std::vector<Vector3Key>& position,
                                      const std::vector<QuaternionKey>& rotation) {
    Edited();
    rootTimeline_ = -1;
    rootPositions_.clear();
    rootRotationTimeline_ = -1;
    rootRotations_.clear();
    if (!position.empty()) {
        rootTimeline_ = AddTimeline(TimesOf(position));
        for (const auto& k : position) rootPositions_.push_back(k.value);
    }
    if (!rotation.empty()) {
        rootRotationTimeline_ = AddTimeline(TimesOf(rotation));
        for (const auto& k : rotation) rootRotations_.push_back(k.value);
    }
}

void AnimationClip::SetCurve(const std::string& path, const std::string& componentType,
                             const std::string& propertyName, const std::vector<FloatKey>& keys) {
    Edited();
    FieldCurve curve{path, componentType, propertyName, AddTimeline(TimesOf(keys)), {}};
    for (const auto& k : keys) curve.values.push_back(k.value);
    // Path, component type and property name together identify a curve; a match on all three is
    // overwritten where it stands.
    for (auto& c : fields_)
        if (c.path == path && c.componentType == componentType && c.propertyName == propertyName) {
            c = std::move(curve);
            return;
        }
    fields_.push_back(std::move(curve));
}

void AnimationClip::AddEvent(AnimationEvent event) {
    Edited();
    // Kept in time order so playback can walk them.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    // upper_bound places the event after those with the same time, so simultaneous events keep the
    // order in which they were added. With events at 0.2 and 0.5, a new one at 0.5 goes to index
    // 2.
    events_.insert(at, std::move(event));
}

// Events and the explicit length survive. The root indices must be reset along with the pool, or
// they would point into an empty list.
void AnimationClip::ClearCurves() {
    Edited();
    timelines_.clear();
    rotations_.clear();
    positions_.clear();
    fields_.clear();
    rootTimeline_ = rootRotationTimeline_ = -1;
    rootPositions_.clear();
    rootRotations_.clear();
}

// A negative length_ means "not measured". The counter is shared by all clips and only signals
// that something changed; relaxed order is enough for the count but publishes no other data
// between threads.
void AnimationClip::Edited() {
    length_ = -1.0f;
    edits_.fetch_add(1, std::memory_order_relaxed);
}

// Takes the largest of the explicit length, the last key of each used timeline and the event
// times. An explicit length of 1 with a last key at 1.5 and an event at 2 gives 2. Reading only
// back() assumes sorted keys.
float AnimationClip::MeasureLength() const {
    float len = explicitLength_;
    auto extend = [&](int timelineIndex) {
        if (timelineIndex < 0) return;
        const auto& t = timelines_[static_cast<std::size_t>(timelineIndex)];
        if (!t.empty() && std::isfinite(t.back())) len = std::max(len, t.back());
    };
    // Only timelines still in use: a replaced track may have left an older one behind.
    for (const auto& t : rotations_) extend(t.timeline);
    for (const auto& t : positions_) extend(t.timeline);
    for (const auto& c : fields_) extend(c.timeline);
    extend(rootTimeline_);
    extend(rootRotationTimeline_);
    for (const auto& e : events_)
        if (std::isfinite(e.time)) len = std::max(len, e.time);
    if (len >= 0.0f) length_ = len;  // a negative explicit length stays uncached (Validate reports it)
    return len;
}

void AnimationClip::Validate() const {
    const std::string& clip = name();
    if (!std::isfinite(explicitLength_) || explicitLength_ < 0.0f)
        throw AnimationError(fmt::format("clip '{}': bad length {}", clip, explicitLength_));
    for (const auto& t : rotations_) {
        const std::string label = "rotation of " + t.target.ToString();
        if (t.target.humanBone >= kHumanBoneCount || (t.target.humanBone < 0 && t.target.path.empty()))
            throw AnimationError(fmt::format("clip '{}': a rotation track names no bone", clip));
        CheckTimes(timeline(t.timeline), clip, label);
        CheckValues(t.values, clip, label);
        for (std::size_t i = 0; i < t.values.size(); ++i) {
            const Quaternion& q = t.values[i];
            // The squared length is compared, so this refuses lengths below about 1e-6, which hold
            // no usable direction. Other lengths pass, even when they are not 1.
            if (q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w < 1e-12f)
                throw AnimationError(fmt::format("clip '{}': {} key {} is a zero rotation", clip, label, i));
        }
    }
    for (const auto& t : positions_) {
        const std::string label = "position of " + t.target.ToString();
        if (t.target.humanBone >= kHumanBoneCount || (t.target.humanBone < 0 && t.target.path.empty()))
            throw AnimationError(fmt::format("clip '{}': a position track names no bone", clip));
        CheckTimes(timeline(t.timeline), clip, label);
        CheckValues(t.values, clip, label);
    }
    for (const auto& c : fields_) {
        const std::string label = fmt::format("curve {}.{}", c.componentType, c.propertyName);
        // The path is not checked here, since an empty one is a legal target.
        if (c.componentType.empty() || c.propertyName.empty())
            throw AnimationError(fmt::format("clip '{}': a curve names no component field", clip));
        CheckTimes(timeline(c.timeline), clip, label);
        CheckValues(c.values, clip, label);
    }
    if (rootTimeline_ >= 0) {
        CheckTimes(timeline(rootTimeline_), clip, "root position");
        CheckValues(rootPositions_, clip, "root position");
    }
    if (rootRotationTimeline_ >= 0) {
        CheckTimes(timeline(rootRotationTimeline_), clip, "root rotation");
        CheckValues(rootRotations_, clip, "root rotation");
    }
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const auto& e = events_[i];
        if (!std::isfinite(e.time) || e.time < 0.0f)
            throw AnimationError(fmt::format("clip '{}': event {} ('{}') has a bad time", clip, i, e.functionName));
        if (e.functionName.empty())
            throw AnimationError(fmt::format("clip '{}': event {} names no method", clip, i));
        if (!std::isfinite(e.floatParameter))
            throw AnimationError(fmt::format("clip '{}': event {} ('{}') has a float that is not finite", clip, i,
                                             e.functionName));
    }
}

// At or beyond either end alpha is 0, which tells callers not to read key + 1. An empty list also
// yields key 0, so callers must test their values for emptiness first.
void AnimationClip::Locate(const std::vector<float>& times, float time, int& key, float& alpha) {
    const int n = static_cast<int>(times.size());
    if (n <= 1 || time <= times.front()) { key = 0; alpha = 0.0f; return; }
    if (time >= times.back()) { key = n - 1; alpha = 0.0f; return; }
    // Finds the first key later than the time. For keys 0, 0.5, 1 and time 0.6 that is index 2, so
    // key is 1 and alpha is 0.1 / 0.5 = 0.2. A time of exactly 0.5 gives key 1 and alpha 0.
    const auto it = std::upper_bound(times.begin(), times.end(), time);
    const int hi = static_cast<int>(it - times.begin());
    key = hi - 1;
    const float a = times[static_cast<std::size_t>(key)], b = times[static_cast<std::size_t>(hi)];
    alpha = (time - a) / (b - a);
}

Vector3 AnimationClip::SampleRootPosition(float time) const {
    // With no remembered key, LocateFrom() goes straight to the full search.
    int key = -1;
    return SampleRootPosition(time, key);
}

Quaternion AnimationClip::SampleRootRotation(float time) const {
    if (rootRotationTimeline_ < 0 || rootRotations_.empty()) return Quaternion::identity;
    int k;
    float a;
    Locate(timeline(rootRotationTimeline_), time, k, a);
    const Quaternion& q0 = rootRotations_[static_cast<std::size_t>(k)];
    // Returning here also keeps the last key from reading past the end of the values.
    if (a <= 0.0f) return q0;
    return Nlerp(q0, rootRotations_[static_cast<std::size_t>(k) + 1], a);
}

}  // namespace Engine
