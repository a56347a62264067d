#include "game/combat/attacks/AnimatorControllerParameter.h"

#include "engine/animation/Animator.h"

namespace Vorbek::AttaskSystem {

using Kind = Engine::AnimatorControllerParameterType;

void AnimatorControllerParameter::Apply(Engine::Animator* animator) const {
    if (!animator) return;
    switch (m_Type) {
        case Kind::Float: animator->SetFloat(m_Name, m_FloatValue); break;
        case Kind::Int: animator->SetInteger(m_Name, m_IntValue); break;
        case Kind::Bool: animator->SetBool(m_Name, m_BoolValue); break;
        case Kind::Trigger: animator->SetTrigger(m_Name); break;
        default: break;
    }
}

AnimatorControllerParameter AnimatorControllerParameter::Float(std::string name, float value) {
    AnimatorControllerParameter p;
    p.m_Name = std::move(name);
    p.m_Type = Kind::Float;
    p.m_FloatValue = value;
    return p;
}

AnimatorControllerParameter AnimatorControllerParameter::Int(std::string name, int value) {
    AnimatorControllerParameter p;
    p.m_Name = std::move(name);
    p.m_Type = Kind::Int;
    p.m_IntValue = value;
    return p;
}

AnimatorControllerParameter AnimatorControllerParameter::Bool(std::string name, bool value) {
    AnimatorControllerParameter p;
    p.m_Name = std::move(name);
    p.m_Type = Kind::Bool;
    p.m_BoolValue = value;
    return p;
}

AnimatorControllerParameter AnimatorControllerParameter::Trigger(std::string name) {
    AnimatorControllerParameter p;
    p.m_Name = std::move(name);
    p.m_Type = Kind::Trigger;
    return p;
}

}  // namespace Vorbek::AttaskSystem
