/*
 * Plays attacks from a list through an animator and keeps each one's record until its result
 * arrives. Attack swaps in the clip, applies the enter conditions and calls GenerateAttack, which
 * creates the timed attack and arms the repeat timer. FixedUpdate creates further attacks from
 * that timer, while ResultHandler drops the finished record and runs its exit condition. The
 * current index ties these together: once Stop clears it, no data is found and repeats end.
 */
#include "game/combat/attacks/AnimatedAttackBehaviour.h"

#include "game/combat/attacks/AttackData.h"
#include "game/combat/attacks/AttackManager.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Vorbek::AttaskSystem {

int AnimatedAttackBehaviour::CurrentAttackIndex() const {
    return m_AttackIndex >= 0 && m_AttackIndex < static_cast<int>(m_Attacks.size()) ? m_AttackIndex : ErrorAttackIndex;
}

void AnimatedAttackBehaviour::SetCurrentAttackIndex(int index) {
    // An index outside the list is ignored and the previous one kept: with 3 attacks, asking for 7
    // leaves the selection as it was.
    if (index == ErrorAttackIndex || (index >= 0 && index < static_cast<int>(m_Attacks.size()))) m_AttackIndex = index;
}

AnimatedAttackData* AnimatedAttackBehaviour::CurrentAttackData() const {
    const int index = CurrentAttackIndex();
    return index == ErrorAttackIndex ? nullptr : m_Attacks[static_cast<std::size_t>(index)];
}

std::shared_ptr<Engine::AnimatorOverrideController> AnimatedAttackBehaviour::AnimatorController() {
    Engine::Animator* animator = m_Animator.Get();
    if (!animator) return m_AnimatorController;
    const std::shared_ptr<Engine::RuntimeAnimatorController>& current = animator->runtimeAnimatorController();
    // The cached override is reused only while the animator still runs it; if another controller
    // was assigned, the code below adopts or wraps that one.
    if (m_AnimatorController && current == m_AnimatorController) return m_AnimatorController;
    m_AnimatorController = std::dynamic_pointer_cast<Engine::AnimatorOverrideController>(current);
    if (m_AnimatorController) return m_AnimatorController;
    m_AnimatorController = std::make_shared<Engine::AnimatorOverrideController>(current);
    // Installed on the animator at once, since clips set on an override that isn't in use would
    // not be played.
    animator->SetRuntimeAnimatorController(m_AnimatorController);
    return m_AnimatorController;
}

bool AnimatedAttackBehaviour::CanAttack(IAttackReceiver* receiver) {
    (void)receiver;
    return true;
}

float AnimatedAttackBehaviour::Damage() {
    AnimatedAttackData* data = CurrentAttackData();
    return data ? data->Damage() : 0.0f;
}

std::vector<AttackModifier*> AnimatedAttackBehaviour::Modifiers() {
    AnimatedAttackData* data = CurrentAttackData();
    return data ? data->Modifiers() : std::vector<AttackModifier*>{};
}

void AnimatedAttackBehaviour::Attack(IAttackReceiver* receiver) {
    AnimatedAttackData* data = CurrentAttackData();
    Engine::Animator* animator = m_Animator.Get();
    if (!animator || !data) return;
    // The clip goes in before the enter conditions, so the state they lead to already has the
    // right animation.
    AnimatorController()->Set(data->OverrideName(), data->Clip());
    data->EnterConditions(animator);
    GenerateAttack(data, receiver);
}

void AnimatedAttackBehaviour::Attack(IAttackReceiver* receiver, int attackIndex) {
    SetCurrentAttackIndex(attackIndex);
    Attack(receiver);
}

void AnimatedAttackBehaviour::Stop() {
    // The exit condition must run before the index is cleared, because the lookup depends on it.
    if (AnimatedAttackData* data = CurrentAttackData()) data->ExitCondition(m_Animator.Get());
    m_AttackIndex = ErrorAttackIndex;
}

void AnimatedAttackBehaviour::GenerateAttack(AnimatedAttackData* attackData, IAttackReceiver* receiver) {
    if (!attackData) return;
    // Started at time 10 with a delay of 0.4, the attack is given the time 10.4.
    AttackPtr attack = AttackManager::Create(receiver, this, Engine::Time::time() + attackData->Delay());
    LastReceiver = receiver;
    // Without a clip there is no length to repeat by: such an attack lands once per start.
    RepeatAttackTimer = attackData->Length() > 0.0f ? attackData->Length() : -1.0f;
    attackInfos.emplace_back(std::move(attack), attackData);
}

void AnimatedAttackBehaviour::ResultHandler(AttaskSystem::Attack& attack, AttackResult result) {
    (void)result;
    const auto it = std::find_if(attackInfos.begin(), attackInfos.end(),
                                 [&attack](const auto& info) { return info.first.get() == &attack; });
    if (it == attackInfos.end()) return;
    // Copied out first, since erasing the entry invalidates the iterator.
    AnimatedAttackData* data = it->second;
    attackInfos.erase(it);
    if (data) data->ExitCondition(m_Animator.Get());
}

void AnimatedAttackBehaviour::FixedUpdate() {
    // A negative timer means that no repeat is armed.
    if (RepeatAttackTimer < 0.0f) return;
    RepeatAttackTimer -= Engine::Time::fixedDeltaTime();
    if (RepeatAttackTimer > 0.0f) return;
    AnimatedAttackData* data = CurrentAttackData();
    IAttackReceiver* receiver = LastReceiver.Get();
    // This rearms the timer, so attacks follow each other by the clip length; a repeat doesn't
    // apply the enter conditions again.
    if (data && receiver) GenerateAttack(data, receiver);
}

void AnimatedAttackBehaviour::Update() {
    if (AnimatedAttackData* data = CurrentAttackData()) data->StayConditions(m_Animator.Get());
}

}  // namespace Vorbek::AttaskSystem
