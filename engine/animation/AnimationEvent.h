#pragma once
// A call that a clip makes, by method name, when its playback passes a time.
#include <string>

namespace Engine {

class AnimationClip;

enum class AnimationEventParameter { None = 0, String = 1, Float = 2, Int = 3 };

struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string functionName;
    AnimationEventParameter parameter = AnimationEventParameter::None;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;

    // Set while the event is being delivered.
    const AnimationClip* clip = nullptr;
    float animatorClipWeight = 0.0f;
};

}  // namespace Engine
