#pragma once
// One animator parameter value an attack sets when it starts, while it is selected and when it ends.
#include "engine/animation/AnimatorControllerParameter.h"

#include <string>

namespace Engine {
class Animator;
}

namespace Vorbek::AttaskSystem {

class AnimatorControllerParameter {
public:
    std::string m_Name;
    // Float 1, Int 3, Bool 4, Trigger 9; any other kind applies nothing.
    Engine::AnimatorControllerParameterType m_Type{};
    float m_FloatValue = 0.0f;
    int m_IntValue = 0;
    bool m_BoolValue = false;

    const std::string& Name() const { return m_Name; }
    Engine::AnimatorControllerParameterType Type() const { return m_Type; }
    float FloatValue() const { return m_FloatValue; }
    int IntValue() const { return m_IntValue; }
    // A parameter without a name is an empty slot of a condition list.
    bool IsEmpty() const { return m_Name.empty(); }

    // Sets the named parameter by kind (a trigger is fired); nothing without an animator.
    void Apply(Engine::Animator* animator) const;

    static AnimatorControllerParameter Float(std::string name, float value);
    static AnimatorControllerParameter Int(std::string name, int value);
    static AnimatorControllerParameter Bool(std::string name, bool value);
    static AnimatorControllerParameter Trigger(std::string name);
};

}  // namespace Vorbek::AttaskSystem
