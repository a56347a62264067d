#pragma once

#include <initializer_list>
#include <vector>

namespace Engine {

enum class WrapMode {
    Once = 1,
    Loop = 2,
    PingPong = 4,
    Default = 0,
    ClampForever = 8,
    Clamp = 1,
};

// One key: value at time, with the slopes (value per second) entering and leaving it.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    // Kept for data round-trips; evaluation ignores them (curves are never weighted).
    float inWeight = 1.0f / 3.0f;
    float outWeight = 1.0f / 3.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v) : time(t), value(v) {}
    constexpr Keyframe(float t, float v, float inT, float outT) : time(t), value(v), inTangent(inT), outTangent(outT) {}
    constexpr Keyframe(float t, float v, float inT, float outT, float inW, float outW)
        : time(t), value(v), inTangent(inT), outTangent(outT), inWeight(inW), outWeight(outW) {}
};

// Piecewise cubic Hermite curve over keys sorted by time. Between keys a and b (dt apart) it is the Hermite
// spline with end slopes a.outTangent * dt and b.inTangent * dt; an infinite slope on either side holds a's
// value (a step). Outside the key range the wrap modes apply (Clamp, Loop, PingPong).
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;

    // Adds a key with slopes smoothed from its neighbours. Returns its index, or -1 when a key already sits at
    // exactly that time (nothing is added).
    int AddKey(float time, float value);
    // Adds the key as given; same return as above.
    int AddKey(const Keyframe& key);
    // Replaces key index and re-sorts; returns the key's new index. When another key already sits at
    // key.time, the moved key keeps its old time. A bad index throws std::out_of_range.
    int MoveKey(int index, const Keyframe& key);
    // A bad index throws std::out_of_range.
    void RemoveKey(int index);
    // Sets both slopes of key index from its neighbours' slopes; weight -1..1 leans towards the slope on the
    // right (-1) or on the left (+1), 0 averages them. End keys point at their only neighbour.
    void SmoothTangents(int index, float weight);

    const std::vector<Keyframe>& keys() const { return keys_; }
    // Sorted by time (stable).
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    // Index 0..length()-1; anything else throws std::out_of_range.
    const Keyframe& operator[](int index) const;

    WrapMode preWrapMode() const { return preWrapMode_; }
    WrapMode postWrapMode() const { return postWrapMode_; }
    void SetPreWrapMode(WrapMode m) { preWrapMode_ = m; }
    void SetPostWrapMode(WrapMode m) { postWrapMode_ = m; }

    // Straight line; one key when the times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // Flat slopes at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

private:
    float EvaluateInRange(float time) const;
    void Sort();

    std::vector<Keyframe> keys_;
    WrapMode preWrapMode_ = WrapMode::ClampForever;
    WrapMode postWrapMode_ = WrapMode::ClampForever;
};

} // namespace Engine
