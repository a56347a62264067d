#pragma once
// A graph NPC's entity: what its behaviour graph's actions call. Only the attack and death entries exist so
// far; the graph ticks, the mover and the decisions come with the city subsystem.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class HitEntity;

namespace Vorbek::AttaskSystem {
class AnimatedAttackBehaviour;
class IAttackReceiver;
}  // namespace Vorbek::AttaskSystem

namespace Vorbek::AI::NPC {

class NPCBehaviour : public Engine::Behaviour {
    ENGINE_COMPONENT(NPCBehaviour)
public:
    // Seconds between ticks of the behaviour graph.
    float m_BehaviourUpdateTime = 0.05f;
    Engine::Ref<AttaskSystem::AnimatedAttackBehaviour> m_Attacker;
    Engine::Ref<::HitEntity> HitEntity;

    // Selects the attack source's attack at that index and starts it against the receiver.
    void Attack(int attackIndex, AttaskSystem::IAttackReceiver* receiver);
    void StopAttack();
    // The hit entity's death without a killer.
    void Die();
};

}  // namespace Vorbek::AI::NPC
