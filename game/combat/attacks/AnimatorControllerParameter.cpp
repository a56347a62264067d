/*
 * Carries one animator parameter as a name, a kind and a value, and writes it to an animator. The
 * factories share one helper for name and kind, then fill the value field that Apply reads for
 * that kind.
 */
#include "game/combat/attacks/AnimatorControllerParameter.h"

#include "engine/animation/Animator.h"

namespace Vorbek::AttaskSystem {

using Kind = Engine::AnimatorControllerParameterType;

void AnimatorControllerParameter::Apply(Engine::Animator* animator) const {
    if (!animator) return;
    // Only the field belonging to the kind is read, so an m_IntValue set on a Bool parameter has
    // no effect.
    switch (m_Type) {
        case Kind::Float: animator->SetFloat(m_Name, m_FloatValue); break;
        case Kind::Int: animator->SetInteger(m_Name, m_IntValue); break;
        case Kind::Bool: animator->SetBool(m_Name, m_BoolValue); break;
        case Kind::Trigger: animator->SetTrigger(m_Name); break;
        // A default-constructed parameter has kind 0, which matches none of the cases, and ends up
        // here.
        default: break;
    }
}

namespace {
// The value fields stay at their zero defaults; each caller sets its own afterwards, and a trigger
// needs none.
AnimatorControllerParameter Named(std::string name, Kind kind) {
    AnimatorControllerParameter p;
    p.m_Name = std::move(name);
    p.m_Type = kind;
    return p;
}
}  // namespace

AnimatorControllerParameter AnimatorControllerParameter::Float(std::string name, float value) {
    AnimatorControllerParameter p = Named(std::move(name), Kind::Float);
    p.m_FloatValue = value;
    return p;
}

AnimatorControllerParameter AnimatorControllerParameter::Int(std::string name, int value) {
    AnimatorControllerParameter p = Named(std::move(name), Kind::Int);
    p.m_IntValue = value;
    return p;
}

AnimatorControllerParameter AnimatorControllerParameter::Bool(std::string name, bool value) {
    AnimatorControllerParameter p = Named(std::move(name), Kind::Bool);
    p.m_BoolValue = value;
    return p;
}

AnimatorControllerParameter AnimatorControllerParameter::Trigger(std::string name) {
    return Named(std::move(name), Kind::Trigger);
}

}  // namespace Vorbek::AttaskSystem
