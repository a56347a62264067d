#pragma once
// The attacker of an NPC: plays the selected attack's clip in the animator's attack slot and schedules its blow
// with the attack manager, then once per clip length while the attack stays selected.
#include "game/combat/attacks/Attack.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <utility>
#include <vector>

namespace Engine {
class Animator;
class AnimatorOverrideController;
}  // namespace Engine

namespace Vorbek::AttaskSystem {

class AnimatedAttackData;

class AnimatedAttackBehaviour : public Engine::Behaviour, public IAttackSource {
    ENGINE_COMPONENT(AnimatedAttackBehaviour)
public:
    using AttackPtr = std::shared_ptr<AttaskSystem::Attack>;
    static constexpr int ErrorAttackIndex = -1;

    Engine::Ref<Engine::Animator> m_Animator;
    // The attacks this NPC can make; the arena's spawn data replaces them.
    std::vector<AnimatedAttackData*> m_Attacks;

    // The selected index, or −1 when it lies outside the attacks. Writing 0 … count − 1 selects, −1 clears,
    // anything else is ignored.
    int CurrentAttackIndex() const;
    void SetCurrentAttackIndex(int index);
    AnimatedAttackData* CurrentAttackData() const;
    const std::vector<AnimatedAttackData*>& Attacks() const { return m_Attacks; }
    void SetAttacks(std::vector<AnimatedAttackData*> attacks) { m_Attacks = std::move(attacks); }
    // The animator's override controller, made over its controller when it has none.
    std::shared_ptr<Engine::AnimatorOverrideController> AnimatorController();

    bool CanAttack(IAttackReceiver* receiver) override;
    // A random damage in the selected attack's range, 0 without a selection.
    float Damage() override;
    // The selected attack's modifier roll, none without a selection.
    std::vector<AttackModifier*> Modifiers() override;
    // Applies the exit conditions of the attack's data once its blow is resolved.
    void ResultHandler(AttaskSystem::Attack& attack, AttackResult result) override;

    // Starts the selected attack: its clip in the override slot, its enter conditions, its first blow.
    void Attack(IAttackReceiver* receiver);
    void Attack(IAttackReceiver* receiver, int attackIndex);
    // Exit conditions of the selected attack, then no selection; blows already scheduled still land.
    void Stop();
    // Schedules one blow, `attackData`'s delay from now, and restarts the repeat countdown.
    void GenerateAttack(AnimatedAttackData* attackData, IAttackReceiver* receiver);

    void FixedUpdate() override;
    void Update() override;

    // Seconds until the selected attack is scheduled again; negative means idle.
    float RepeatAttackTimer = -1.0f;
    // Receiver of the latest scheduled attack.
    AttackParty<IAttackReceiver> LastReceiver;

private:
    std::shared_ptr<Engine::AnimatorOverrideController> m_AnimatorController;
    int m_AttackIndex = ErrorAttackIndex;
    // Scheduled blows not resolved yet, with the data they came from.
    std::vector<std::pair<AttackPtr, AnimatedAttackData*>> attackInfos;
};

}  // namespace Vorbek::AttaskSystem
