/*
 * Turns authored attack assets into the values and animator changes of a running attack. Damage
 * and modifiers are rolled on request, and the three condition lists go through one shared Apply.
 */
#include "game/combat/attacks/AttackData.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"

namespace Vorbek::AttaskSystem {

float AttackData::Damage() const { return Engine::Random::Range(m_MinDamage, m_MaxDamage); }

// Not const, because the first roll may build the collection's table.
std::vector<AttackModifier*> AttackData::Modifiers() { return m_ModifierCollection.GenerateModifiers(); }

float AnimatedAttackData::Length() const { return m_AttackClip ? m_AttackClip->length() : 0.0f; }

void AnimatedAttackData::Apply(const std::vector<AnimatorControllerParameter>& conditions, Engine::Animator* animator) {
    // Conditions run in list order, so when two entries set the same float, int or bool, the later
    // one wins.
    for (const AnimatorControllerParameter& condition : conditions) {
        if (!condition.IsEmpty()) condition.Apply(animator);
    }
}

void AnimatedAttackData::EnterConditions(Engine::Animator* animator) { Apply(m_EnterConditions, animator); }

void AnimatedAttackData::StayConditions(Engine::Animator* animator) { Apply(m_StayConditions, animator); }

void AnimatedAttackData::ExitCondition(Engine::Animator* animator) { Apply(m_ExitConditions, animator); }

}  // namespace Vorbek::AttaskSystem
