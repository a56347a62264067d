#pragma once
// A graph NPC's entity: it runs its behaviour graph on a fixed period in the physics step and offers the moves,
// the attack and the death that the graph's actions call.
#include "game/city/ai/NPCBehaviourGraph.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Engine {
class Transform;
}

namespace Vorbek::AttaskSystem {
class AnimatedAttackBehaviour;
class IAttackReceiver;
}  // namespace Vorbek::AttaskSystem

namespace Vorbek::AI {
class NPCMovable;
}

namespace Vorbek::AI::NPC {

class NPCBehaviour : public Engine::Behaviour {
    ENGINE_COMPONENT(NPCBehaviour)
public:
    Engine::Ref<NPCBehaviourGraph> m_BehaviourGraph;
    // Seconds between ticks of the behaviour graph.
    float m_BehaviourUpdateTime = 0.05f;
    Engine::Ref<AI::NPCMovable> m_Movable;
    Engine::Ref<AttaskSystem::AnimatedAttackBehaviour> m_Attacker;
    Engine::Ref<Game::Character::CharacterController::HitEntity> HitEntity;
    // Physics-clock time after which the next tick is due.
    float m_NextBehaviourUpdateTime = 0.0f;

    // Made when the component starts; kept while the NPC rests in its pool.
    NPCBehaviourController* BehaviourController() const { return m_controller.controller.get(); }

    Engine::Transform* MoveTarget() const;
    Engine::Transform* RotateTarget() const;
    void MoveToTarget(Engine::Transform* target);
    void RotateTo(Engine::Transform* target);
    void ToRoam();
    void StopMove();
    // Selects the attack source's attack at that index and starts it against the receiver.
    void Attack(int attackIndex, AttaskSystem::IAttackReceiver* receiver);
    void StopAttack();
    // The hit entity's death without a killer.
    void Die();

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // A copied NPC makes its own controller when it starts.
    struct ControllerSlot {
        ControllerSlot() = default;
        ControllerSlot(const ControllerSlot&) {}
        ControllerSlot& operator=(const ControllerSlot&) { return *this; }
        std::unique_ptr<NPCBehaviourController> controller;
    };
    ControllerSlot m_controller;
};

}  // namespace Vorbek::AI::NPC
