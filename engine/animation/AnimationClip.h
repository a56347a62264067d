#pragma once
// Keyframed clip: local rotation and position per bone, root motion, curves that write a named
// component field, and events. Keys are linear between neighbours (fields of bool and int kind
// step). Validate() refuses unsorted keys and values that are not finite.
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/animation/Motion.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct FloatKey {
    float time = 0.0f;
    float value = 0.0f;
};
struct Vector3Key {
    float time = 0.0f;
    Vector3 value;
};
struct QuaternionKey {
    float time = 0.0f;
    Quaternion value;
};

// The bone a track drives: a humanoid bone id (found through the avatar), or a transform path
// relative to the animator's object ("mixamorig:Hips/mixamorig:Spine"); a path without '/' is a
// name looked up anywhere below the animator.
struct BoneTarget {
    int humanBone = -1;
    std::string path;

    static BoneTarget Human(HumanBodyBones bone) { return BoneTarget{static_cast<int>(bone), {}}; }
    static BoneTarget Path(std::string path) { return BoneTarget{-1, std::move(path)}; }
    bool operator==(const BoneTarget& o) const { return humanBone == o.humanBone && path == o.path; }
    std::string ToString() const;
};

class AnimationClip : public Motion {
public:
    AnimationClip() : Motion(MotionKind::Clip) {}
    explicit AnimationClip(std::string name) : Motion(MotionKind::Clip) { SetName(std::move(name)); }

    // The motion as a clip; null when it is none.
    static const AnimationClip* Of(const Motion* motion) {
        return motion && motion->motionKind() == MotionKind::Clip ? static_cast<const AnimationClip*>(motion) : nullptr;
    }

    struct RotationTrack {
        BoneTarget target;
        int timeline = -1;
        std::vector<Quaternion> values;
    };
    struct PositionTrack {
        BoneTarget target;
        int timeline = -1;
        std::vector<Vector3> values;
    };
    struct FieldCurve {
        std::string path;           // object below the animator ("" for the animator's own object)
        std::string componentType;  // registered component type name, or "GameObject"
        std::string propertyName;
        int timeline = -1;
        std::vector<float> values;
    };

    // Length in seconds: the last key or event, unless set longer.
    float length() const { return length_ >= 0.0f ? length_ : MeasureLength(); }
    void SetLength(float seconds) {
        explicitLength_ = seconds;
        Edited();
    }
    // Grows whenever any clip's keys, events or length change: what remembers a length made of clips
    // measures again.
    static std::uint64_t editCount() { return edits_.load(std::memory_order_relaxed); }
    float frameRate = 30.0f;

    bool isLooping() const { return looping_; }
    void SetIsLooping(bool looping) { looping_ = looping; }
    WrapMode wrapMode = WrapMode::Default;
    bool legacy = false;

    void SetRotationKeys(const BoneTarget& target, const std::vector<QuaternionKey>& keys);
    void SetPositionKeys(const BoneTarget& target, const std::vector<Vector3Key>& keys);
    // Motion of the character's root relative to the clip's start: delta position and rotation
    // are read from these two curves.
    void SetRootMotionKeys(const std::vector<Vector3Key>& position, const std::vector<QuaternionKey>& rotation = {});
    void SetCurve(const std::string& path, const std::string& componentType, const std::string& propertyName,
                  const std::vector<FloatKey>& keys);
    void AddEvent(AnimationEvent event);
    void ClearCurves();

    const std::vector<AnimationEvent>& events() const { return events_; }
    const std::vector<RotationTrack>& rotationTracks() const { return rotations_; }
    const std::vector<PositionTrack>& positionTracks() const { return positions_; }
    const std::vector<FieldCurve>& fieldCurves() const { return fields_; }
    bool hasRootMotion() const { return rootTimeline_ >= 0 || rootRotationTimeline_ >= 0; }
    bool hasRootRotation() const { return rootRotationTimeline_ >= 0 && !rootRotations_.empty(); }
    const std::vector<float>& timeline(int index) const { return timelines_[static_cast<std::size_t>(index)]; }
    int timelineCount() const { return static_cast<int>(timelines_.size()); }

    // Throws AnimationError naming the clip, the track and the key at fault.
    void Validate() const;

    // Sampling helpers. Time is clamped to the keys.
    Vector3 SampleRootPosition(float time) const;
    // The same, trying first the keys found by the last call (`key` is kept by the caller, -1 at first): a clip
    // sampled frame after frame finds its keys without a search.
    Vector3 SampleRootPosition(float time, int& key) const {
        if (rootTimeline_ < 0 || rootPositions_.empty()) return Vector3::zero;
        float a;
        LocateFrom(timeline(rootTimeline_), time, key, a);
        const Vector3& p0 = rootPositions_[static_cast<std::size_t>(key)];
        if (a <= 0.0f) return p0;
        return Vector3::LerpUnclamped(p0, rootPositions_[static_cast<std::size_t>(key) + 1], a);
    }
    Quaternion SampleRootRotation(float time) const;
    // Key index and blend factor of a time on one timeline.
    static void Locate(const std::vector<float>& times, float time, int& key, float& alpha);
    // The same, answering at once when `key` already holds the time (any key, -1 included, is a fair guess).
    static void LocateFrom(const std::vector<float>& times, float time, int& key, float& alpha) {
        const std::size_t k = static_cast<std::size_t>(key);
        if (key >= 0 && k + 1 < times.size() && times[k] <= time && time < times[k + 1]) {
            alpha = (time - times[k]) / (times[k + 1] - times[k]);
            return;
        }
        Locate(times, time, key, alpha);
    }

private:
    int AddTimeline(std::vector<float> times);
    float MeasureLength() const;
    void Edited();

    inline static std::atomic<std::uint64_t> edits_{0};

    std::vector<std::vector<float>> timelines_;  // shared key-time lists: one search per list
    std::vector<RotationTrack> rotations_;
    std::vector<PositionTrack> positions_;
    std::vector<FieldCurve> fields_;
    std::vector<AnimationEvent> events_;
    int rootTimeline_ = -1;
    std::vector<Vector3> rootPositions_;
    int rootRotationTimeline_ = -1;
    std::vector<Quaternion> rootRotations_;
    float explicitLength_ = 0.0f;
    mutable float length_ = -1.0f;  // length() is read many times a frame: kept until a key or event changes
    bool looping_ = false;
};

}  // namespace Engine
