/*
 * Lets graph states act on the hero and keep up when he turns into a ragdoll and back. On entry
 * the base subscribes to the hero's OnRagdoll event; when it fires, the ragdoll's transform is
 * stored and a one-shot handler is hung on that ragdoll's end. The tracking actions turn both
 * events into Aim or Lose, and their update corrects the aim between events. The player, the
 * ragdoll and the subscription map belong to the action object and are shared by the NPCs that use
 * it.
 */
#include "game/city/ai/NPCInteractionPlayerAction.h"

#include "game/city/ai/NPCBehaviour.h"
#include "game/hero/AttackableHitEntity.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/RagdollWakeUper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <memory>

using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Vorbek::AI::NPC {

Game::Character::CharacterController::Player* NPCInteractionPlayerAction::Player() {
    if (!m_player.Get() && PlayerInteractionsManager::HasInstance()) m_player = PlayerInteractionsManager::Instance()->Player();
    return m_player.Get();
}

// Returns the hero's transform even while his object is inactive.
Engine::Transform* NPCInteractionPlayerAction::PlayerTransform() {
    Game::Character::CharacterController::Player* hero = Player();
    return hero ? hero->transform() : nullptr;
}

// Does no lookup of its own: a ragdoll is known only if an NPC was watching when the hero went
// down.
Engine::Transform* NPCInteractionPlayerAction::PlayerOrRagdollTransform() {
    Game::Character::CharacterController::Player* hero = Player();
    if (!hero) return nullptr;
    if (hero->gameObject()->activeInHierarchy()) return hero->transform();
    return RagdollTransform();
}

void NPCInteractionPlayerAction::OnStateEnter(NPCBehaviour* npc) {
    // One subscription per NPC: a second entry would overwrite the stored handle, and the first
    // could no longer be removed.
    if (!npc || Watches(npc)) return;
    // Without a hero there is nothing to watch; the next entry looks again.
    Game::Character::CharacterController::Player* hero = Player();
    if (!hero) return;
    // Refs instead of raw pointers, because the event can fire after the action or the NPC is
    // gone; both are tested when it does.
    Engine::Ref<NPCInteractionPlayerAction> self(this);
    Engine::Ref<NPCBehaviour> who(npc);
    RagdollHandlers[npc] =
        hero->OnRagdoll.Add([self, who](Game::Character::CharacterController::RagdollWakeUper* wakeUp) {
            if (NPCInteractionPlayerAction* action = self.Get()) action->OnPlayerRagdoll(who, wakeUp);
        });
}

void NPCInteractionPlayerAction::OnStateExit(NPCBehaviour* npc) {
    auto it = RagdollHandlers.find(npc);
    if (it == RagdollHandlers.end()) return;
    // Takes the cached hero without a new lookup. The map entry goes even if he no longer exists,
    // so the NPC can subscribe again.
    if (Game::Character::CharacterController::Player* hero = m_player.Get()) hero->OnRagdoll.Remove(it->second);
    RagdollHandlers.erase(it);
}

void NPCInteractionPlayerAction::OnPlayerRagdoll(const Engine::Ref<NPCBehaviour>& npc,
                                                 Game::Character::CharacterController::RagdollWakeUper* wakeUp) {
    NPCBehaviour* who = npc.Get();
    if (!who) return;
    if (wakeUp) {
        // Stored before PlayerToRagdollAction runs below, since the tracking actions read it
        // through RagdollTransform().
        m_ragdollTransform = wakeUp->transform();
        // One shot: the NPC hears once that the hero is up again, even if it has left the state by then.
        auto subscription = std::make_shared<Engine::Subscription>();
        // The handle sits in shared storage because the handler has to remove itself, yet its
        // subscription exists only once Add has returned.
        Engine::Ref<NPCInteractionPlayerAction> self(this);
        Engine::Ref<Game::Character::CharacterController::RagdollWakeUper> ragdoll(wakeUp);
        *subscription = wakeUp->OnDeInit.Add([self, npc, ragdoll, subscription] {
            NPCInteractionPlayerAction* action = self.Get();
            if (!action) return;
            if (NPCBehaviour* stillThere = npc.Get()) action->RagdollToPlayerAction(stillThere);
            if (Game::Character::CharacterController::RagdollWakeUper* w = ragdoll.Get())
                w->OnDeInit.Remove(*subscription);
            // Cleared last and for the whole action. Handlers of other NPCs on the same ragdoll
            // still work, as the tracking actions return to PlayerTransform() and do not need this
            // value.
            action->m_ragdollTransform = nullptr;
        });
    }
    PlayerToRagdollAction(who);
}

// ---- following and turning ----

void NPCTrackPlayerAction::OnStateEnter(NPCBehaviour* npc) {
    // Subscribes before aiming, so the state is already watching when it picks its first target.
    NPCInteractionPlayerAction::OnStateEnter(npc);
    if (Engine::Transform* target = PlayerOrRagdollTransform()) {
        Aim(*npc, target);
    } else {
        Lose(*npc);
    }
}

void NPCTrackPlayerAction::OnStateExit(NPCBehaviour* npc) {
    NPCInteractionPlayerAction::OnStateExit(npc);
    // Ends following and turning alike, since the mover's stop clears both.
    npc->StopMove();
}

void NPCTrackPlayerAction::OnStateUpdate(NPCBehaviour* npc) {
    Engine::Transform* target = PlayerOrRagdollTransform();
    // Aims again only when the target differs, so the mover is not given the same order on each
    // tick. With no target known the last aim stands.
    if (target && target != Aimed(*npc)) Aim(*npc, target);
}

void NPCTrackPlayerAction::PlayerToRagdollAction(NPCBehaviour* npc) {
    if (Engine::Transform* ragdoll = RagdollTransform()) {
        Aim(*npc, ragdoll);
    } else {
        Lose(*npc);
    }
}

// Goes straight to the hero, because the ragdoll is still stored at this moment and his own object
// may not be active yet.
void NPCTrackPlayerAction::RagdollToPlayerAction(NPCBehaviour* npc) { Aim(*npc, PlayerTransform()); }

void NPCMoveToPlayerAction::Aim(NPCBehaviour& npc, Engine::Transform* target) { npc.MoveToTarget(target); }
void NPCMoveToPlayerAction::Lose(NPCBehaviour& npc) { npc.ToRoam(); }
// Has to report what Aim set; if the two disagreed, OnStateUpdate would aim again on each tick.
Engine::Transform* NPCMoveToPlayerAction::Aimed(const NPCBehaviour& npc) const { return npc.MoveTarget(); }

void NPCRotateToPlayerAction::Aim(NPCBehaviour& npc, Engine::Transform* target) { npc.RotateTo(target); }
void NPCRotateToPlayerAction::Lose(NPCBehaviour& npc) { npc.StopMove(); }
Engine::Transform* NPCRotateToPlayerAction::Aimed(const NPCBehaviour& npc) const { return npc.RotateTarget(); }

// ---- attack ----

Game::Character::CharacterController::AttackableHitEntity* NPCAttackPlayerAction::PlayerAttackReceiver() {
    if (!m_PlayerAttackReceiver.Get()) {
        if (Game::Character::CharacterController::Player* hero = Player())
            m_PlayerAttackReceiver = hero->GetComponent<Game::Character::CharacterController::AttackableHitEntity>();
    }
    return m_PlayerAttackReceiver.Get();
}

// Leaves out the base's entry on purpose of not subscribing; without a receiver no attack starts.
void NPCAttackPlayerAction::OnStateEnter(NPCBehaviour* npc) {
    if (Game::Character::CharacterController::AttackableHitEntity* receiver = PlayerAttackReceiver())
        npc->Attack(AttackIndex, receiver);
}

void NPCAttackPlayerAction::OnStateExit(NPCBehaviour* npc) {
    if (PlayerAttackReceiver()) npc->StopAttack();
}

// Has an effect only if the NPC has a hit entity, as NPCBehaviour::Die checks for one.
void NPCDeadAction::OnStateEnter(NPCBehaviour* npc) { npc->Die(); }

}  // namespace Vorbek::AI::NPC
