#pragma once
// What an animator reports about a layer: the state playing, the transition under way, the clips.
#include <string_view>

namespace Engine {

class AnimationClip;

struct AnimatorStateInfo {
    int fullPathHash = 0;   // hash of "Layer.State" (or "Layer.Sub.State")
    int shortNameHash = 0;  // hash of "State"
    int tagHash = 0;
    float normalizedTime = 0.0f;  // whole part counts loops; keeps growing past 1 on clips that do not loop
    float length = 0.0f;          // seconds of one cycle at speed 1
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    int nameHash() const { return fullPathHash; }
    // True for the short name or the full path.
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

struct AnimatorTransitionInfo {
    int fullPathHash = 0;  // hash of "Source -> Destination" full paths
    int nameHash = 0;      // hash of "SourceShort -> DestinationShort"
    int userNameHash = 0;  // hash of the transition's own name
    float normalizedTime = 0.0f;  // progress 0..1
    float duration = 0.0f;        // seconds
    bool anyState = false;

    bool IsName(std::string_view name) const;
    bool IsUserName(std::string_view name) const;
};

struct AnimatorClipInfo {
    const AnimationClip* clip = nullptr;
    float weight = 0.0f;
};

}  // namespace Engine
