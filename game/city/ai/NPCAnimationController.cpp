/*
 * Feeds an NPC's state into its animator and reads it back. SetForward only stores a target in the
 * SmoothValue; Update then writes the eased value to the animator, so Forward() trails the target.
 * The parameter hashes are static and filled by the first Awake, which has to run before a method
 * here uses them. Methods do nothing, or return a fallback, when there is no animator.
 */
#include "game/city/ai/NPCAnimationController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace Vorbek::AI {

// Computes at most once per time stamp and returns the stored value to later callers in the same
// frame. With a linear curve, 0.05 s into a 0.2 s ease from 0 to 1, the share is 0.25 and so is
// the value.
float NPCAnimationController::SmoothValue::Value() {
    if (m_Value == m_TargetValue) return m_Value;
    const float now = Engine::Time::time();
    if (now == m_getterTime) return m_Value;
    m_getterTime = now;
    const float elapsed = now - m_changeTime;
    // Past the easing time the target is taken exactly, wherever the curve ends.
    if (elapsed > ThresholdTime) {
        m_Value = m_TargetValue;
    } else {
        const float share = Engine::Mathf::Clamp01(ModifyCurve.Evaluate(elapsed / ThresholdTime));
        m_Value = m_oldValue + (m_TargetValue - m_oldValue) * share;
    }
    return m_Value;
}

void NPCAnimationController::SmoothValue::SetValue(float target) {
    // Must come before the change time and target are overwritten, since Value() still needs the
    // old ones. A new target halfway from 0 to 1 thus starts at 0.5 instead of jumping. Setting
    // the same target again also restarts the full easing time.
    m_oldValue = Value();
    m_changeTime = Engine::Time::time();
    m_TargetValue = target;
    // Voids the per-frame cache, so a read in this same frame uses the new target.
    m_getterTime = -1.0f;
}

void NPCAnimationController::Awake() {
    if (!initedHash) {
        OnAttakcHash = Engine::Animator::StringToHash("OnAttack");
        OnDeadHash = Engine::Animator::StringToHash("OnDead");
        ForwardHash = Engine::Animator::StringToHash("Forward");
        RunHash = Engine::Animator::StringToHash("Run");
        OffsetHash = Engine::Animator::StringToHash("Offset");
        initedHash = true;
    }
    if (Engine::Animator* animator = m_animator.Get()) animator->SetFloat(OffsetHash, Engine::Random::Range(0.0f, m_MaxCicleOffset));
}

// Gives none while the animator's object is inactive, so Update and Dead skip it then; the other
// accessors test only that it exists.
Engine::Animator* NPCAnimationController::ActiveAnimator() const {
    Engine::Animator* animator = m_animator.Get();
    return animator && animator->gameObject()->activeInHierarchy() ? animator : nullptr;
}

void NPCAnimationController::Update() {
    if (Engine::Animator* animator = ActiveAnimator()) animator->SetFloat(ForwardHash, ForwardSetting.Value());
}

float NPCAnimationController::Forward() const {
    const Engine::Animator* animator = m_animator.Get();
    return animator ? animator->GetFloat(ForwardHash) : 0.0f;
}

bool NPCAnimationController::IsRun() const {
    const Engine::Animator* animator = m_animator.Get();
    return animator && animator->GetBool(RunHash);
}

void NPCAnimationController::SetIsRun(bool run) {
    if (Engine::Animator* animator = m_animator.Get()) animator->SetBool(RunHash, run);
}

// Falls back to this component's own transform without an animator; the matching setter has no
// such fallback.
Engine::Vector3 NPCAnimationController::RootPosition() const {
    const Engine::Animator* animator = m_animator.Get();
    return animator ? animator->rootPosition() : transform()->position();
}

void NPCAnimationController::SetRootPosition(const Engine::Vector3& position) {
    if (Engine::Animator* animator = m_animator.Get()) animator->SetRootPosition(position);
}

Engine::Quaternion NPCAnimationController::RootRotation() const {
    const Engine::Animator* animator = m_animator.Get();
    return animator ? animator->rootRotation() : transform()->rotation();
}

void NPCAnimationController::SetRootRotation(const Engine::Quaternion& rotation) {
    if (Engine::Animator* animator = m_animator.Get()) animator->SetRootRotation(rotation);
}

void NPCAnimationController::Dead() {
    if (Engine::Animator* animator = ActiveAnimator()) animator->SetTrigger(OnDeadHash);
}

}  // namespace Vorbek::AI
