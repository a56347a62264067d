#include "game/city/ai/NPCBehaviour.h"

#include "game/combat/attacks/AnimatedAttackBehaviour.h"
#include "game/hero/HitEntity.h"

namespace Vorbek::AI::NPC {

void NPCBehaviour::Attack(int attackIndex, AttaskSystem::IAttackReceiver* receiver) {
    if (AttaskSystem::AnimatedAttackBehaviour* attacker = m_Attacker.Get()) attacker->Attack(receiver, attackIndex);
}

void NPCBehaviour::StopAttack() {
    if (AttaskSystem::AnimatedAttackBehaviour* attacker = m_Attacker.Get()) attacker->Stop();
}

void NPCBehaviour::Die() {
    if (::HitEntity* entity = HitEntity.Get()) entity->Die();
}

}  // namespace Vorbek::AI::NPC
