#pragma once
// Animator parameters: the values a controller's transitions and blend trees read.
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// Values match the engine kinds the game stores in its attack data (Float 1, Int 3, Bool 4, Trigger 9).
enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// Name hash used for parameters, states and layers (CRC-32 of the UTF-8 name, as a signed int).
int StringToHash(std::string_view name);

const char* ToString(AnimatorControllerParameterType type);

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;

    int nameHash() const { return StringToHash(name); }
};

}  // namespace Engine
