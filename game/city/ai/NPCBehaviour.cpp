/*
 * Connects an NPC's behaviour graph to the parts that carry out its orders. Start builds the
 * controller from the graph, FixedUpdate ticks it at intervals, and the graph's actions call back
 * into the move, attack and death methods. Those forward to the mover, the attacker or the hit
 * entity, and do nothing if that part is missing.
 */
#include "game/city/ai/NPCBehaviour.h"

#include "game/city/ai/NPCMovable.h"
#include "game/combat/attacks/AnimatedAttackBehaviour.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/Time.h"

using Game::Character::CharacterController::HitEntity;

namespace Vorbek::AI::NPC {

// An existing controller is kept, so a repeated start does not reset the graph.
void NPCBehaviour::Start() {
    if (!m_controller.controller) m_controller.controller = std::make_unique<NPCBehaviourController>(this, m_BehaviourGraph.Get());
}

void NPCBehaviour::FixedUpdate() {
    const float now = Engine::Time::fixedTime();
    if (now <= m_NextBehaviourUpdateTime) return;
    if (NPCBehaviourController* controller = BehaviourController()) controller->ProcessUpdate();
    // Counted from now, so late ticks are not made up. With 0.02 s steps and a 0.05 s period, a
    // tick at 0.02 is followed by one at 0.08, as 0.04 and 0.06 are not past 0.07.
    m_NextBehaviourUpdateTime = now + m_BehaviourUpdateTime;
}

void NPCBehaviour::OnDestroy() { m_controller.controller.reset(); }

Engine::Transform* NPCBehaviour::MoveTarget() const {
    AI::NPCMovable* mover = m_Movable.Get();
    return mover ? mover->MoveTarget() : nullptr;
}

Engine::Transform* NPCBehaviour::RotateTarget() const {
    AI::NPCMovable* mover = m_Movable.Get();
    return mover ? mover->RotateTarget() : nullptr;
}

void NPCBehaviour::MoveToTarget(Engine::Transform* target) {
    if (AI::NPCMovable* mover = m_Movable.Get()) mover->FollowTo(target);
}

void NPCBehaviour::RotateTo(Engine::Transform* target) {
    if (AI::NPCMovable* mover = m_Movable.Get()) mover->RotateTo(target);
}

void NPCBehaviour::ToRoam() {
    if (AI::NPCMovable* mover = m_Movable.Get()) mover->ToRoam();
}

void NPCBehaviour::StopMove() {
    if (AI::NPCMovable* mover = m_Movable.Get()) mover->Stop();
}

void NPCBehaviour::Attack(int attackIndex, AttaskSystem::IAttackReceiver* receiver) {
    if (AttaskSystem::AnimatedAttackBehaviour* attacker = m_Attacker.Get()) attacker->Attack(receiver, attackIndex);
}

void NPCBehaviour::StopAttack() {
    if (AttaskSystem::AnimatedAttackBehaviour* attacker = m_Attacker.Get()) attacker->Stop();
}

void NPCBehaviour::Die() {
    // The full type name is needed because the member HitEntity hides it here.
    if (Game::Character::CharacterController::HitEntity* entity = HitEntity.Get()) entity->Die();
}

}  // namespace Vorbek::AI::NPC
