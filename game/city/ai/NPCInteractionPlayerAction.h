#pragma once
// The graph-state actions aimed at the hero: move to him, turn to him, attack him. When the hero is knocked
// down his body gives way to a ragdoll and his own object goes out, so the base tracks his ragdoll for every
// NPC in a state that uses the action and tells the action when he goes down and when he is up again.
#include "game/city/ai/StateSystem.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <map>

namespace Game::Character::CharacterController {
class AttackableHitEntity;
class Player;
class RagdollWakeUper;
}  // namespace Game::Character::CharacterController

namespace Engine {
class Transform;
}

namespace Vorbek::AI::NPC {

class NPCBehaviour;

class NPCInteractionPlayerAction : public StateSystem::StateAction<NPCBehaviour> {
public:
    Game::Character::CharacterController::Player* Player();
    Engine::Transform* PlayerTransform();
    // The hero while his object is active, else the ragdoll he lies as (which may be unknown).
    Engine::Transform* PlayerOrRagdollTransform();
    // The wake-up component of the hero's current ragdoll; one value for every NPC of this action.
    Engine::Transform* RagdollTransform() const { return m_ragdollTransform.Get(); }

    // Starts watching the hero's ragdoll for this NPC (once until the exit).
    void OnStateEnter(NPCBehaviour* npc) override;
    // Stops watching for future knock-downs; a ragdoll already down still reports when it ends.
    void OnStateExit(NPCBehaviour* npc) override;
    bool Watches(NPCBehaviour* npc) const { return RagdollHandlers.count(npc) != 0; }

    // The hero got up again (or his ragdoll was removed).
    virtual void RagdollToPlayerAction(NPCBehaviour* npc) = 0;
    // The hero turned into a ragdoll.
    virtual void PlayerToRagdollAction(NPCBehaviour* npc) = 0;

private:
    void OnPlayerRagdoll(const Engine::Ref<NPCBehaviour>& npc,
                         Game::Character::CharacterController::RagdollWakeUper* wakeUp);

    Engine::Ref<Game::Character::CharacterController::Player> m_player;
    std::map<NPCBehaviour*, Engine::Subscription> RagdollHandlers;
    Engine::Ref<Engine::Transform> m_ragdollTransform;
};

// Keeps one of the NPC's moves aimed at the hero, or at his ragdoll while he lies as one.
class NPCTrackPlayerAction : public NPCInteractionPlayerAction {
public:
    void OnStateEnter(NPCBehaviour* npc) override;
    void OnStateExit(NPCBehaviour* npc) override;
    void OnStateUpdate(NPCBehaviour* npc) override;
    void RagdollToPlayerAction(NPCBehaviour* npc) override;
    void PlayerToRagdollAction(NPCBehaviour* npc) override;

protected:
    virtual void Aim(NPCBehaviour& npc, Engine::Transform* target) = 0;
    // No target known.
    virtual void Lose(NPCBehaviour& npc) = 0;
    virtual Engine::Transform* Aimed(const NPCBehaviour& npc) const = 0;
};

// Follows the hero; roams while no target is known.
class NPCMoveToPlayerAction : public NPCTrackPlayerAction {
protected:
    void Aim(NPCBehaviour& npc, Engine::Transform* target) override;
    void Lose(NPCBehaviour& npc) override;
    Engine::Transform* Aimed(const NPCBehaviour& npc) const override;
};

// Turns in place toward the hero; stops while no target is known.
class NPCRotateToPlayerAction : public NPCTrackPlayerAction {
protected:
    void Aim(NPCBehaviour& npc, Engine::Transform* target) override;
    void Lose(NPCBehaviour& npc) override;
    Engine::Transform* Aimed(const NPCBehaviour& npc) const override;
};

// Attacks the hero's attack receiver; keeps no ragdoll tracking.
class NPCAttackPlayerAction : public NPCInteractionPlayerAction {
public:
    // Into the NPC attack source's attack list.
    int AttackIndex = 0;

    Game::Character::CharacterController::AttackableHitEntity* PlayerAttackReceiver();

    void OnStateEnter(NPCBehaviour* npc) override;
    void OnStateExit(NPCBehaviour* npc) override;
    void OnStateUpdate(NPCBehaviour*) override {}
    void RagdollToPlayerAction(NPCBehaviour*) override {}
    void PlayerToRagdollAction(NPCBehaviour*) override {}

private:
    Engine::Ref<Game::Character::CharacterController::AttackableHitEntity> m_PlayerAttackReceiver;
};

// Kills the NPC as it enters the state.
class NPCDeadAction : public StateSystem::StateAction<NPCBehaviour> {
public:
    void OnStateEnter(NPCBehaviour* npc) override;
    void OnStateExit(NPCBehaviour*) override {}
    void OnStateUpdate(NPCBehaviour*) override {}
};

class NPCWanderAction : public StateSystem::StateAction<NPCBehaviour> {
public:
    void OnStateEnter(NPCBehaviour*) override {}
    void OnStateExit(NPCBehaviour*) override {}
    void OnStateUpdate(NPCBehaviour*) override {}
};

}  // namespace Vorbek::AI::NPC
