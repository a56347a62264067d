/*
 * Resolves one target transform, the hero's or his ragdoll's, and measures from the NPC to it.
 * Both decisions start at PlayerOrRagdollTransform and answer false when it finds nothing. The
 * cached refs and the retry time live in the decision object, so NPCs that use the same object
 * share them.
 */
#include "game/city/ai/InteractionPlayerDecision.h"

#include "game/city/ai/NPCBehaviour.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/RagdollWakeUper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Vorbek::AI::NPC {

using Engine::Vector3;

// Forgets the ragdoll and lets the next lookup run without waiting; the cached hero stays.
void InteractionPlayerDecision::OnEnable() {
    m_ragdollTransform = nullptr;
    nextTryTime = 0.0f;
}

Game::Character::CharacterController::Player* InteractionPlayerDecision::Player() {
    if (!m_player.Get() && PlayerInteractionsManager::HasInstance()) m_player = PlayerInteractionsManager::Instance()->Player();
    return m_player.Get();
}

Engine::Transform* InteractionPlayerDecision::PlayerOrRagdollTransform() {
    // The type is spelled out because inside this class the name Player means the method.
    Game::Character::CharacterController::Player* hero = Player();
    if (!hero) return nullptr;
    if (hero->gameObject()->activeInHierarchy()) return hero->transform();
    if (Engine::Transform* cached = m_ragdollTransform.Get()) return cached;
    const float now = Engine::Time::time();
    if (now > nextTryTime) {
        if (Engine::GameObject* ragdoll = hero->currentRagdoll.Get()) {
            if (auto* wakeUp =
                    ragdoll->GetComponentInChildren<Game::Character::CharacterController::RagdollWakeUper>(true))
                m_ragdollTransform = wakeUp->transform();
        }
        // Set after a miss too: a failed lookup at 5.00 s holds off the next until after 5.10 s,
        // and calls in between return none.
        nextTryTime = now + tryPeriod;
    }
    return m_ragdollTransform.Get();
}

bool NearPlayerDistanceDecision::GetDecision(NPCBehaviour* npc) {
    const Engine::Transform* target = PlayerOrRagdollTransform();
    if (!target || !npc) return false;
    return Vector3::Distance(npc->transform()->position(), target->position()) < m_Range;
}

bool NearPlayerRotationDecision::GetDecision(NPCBehaviour* npc) {
    const Engine::Transform* target = PlayerOrRagdollTransform();
    if (!target || !npc) return false;
    Vector3 toTarget = target->position() - npc->transform()->position();
    // Without the height, a hero on a step or a roof is judged by his compass direction alone.
    toTarget.y = 0.0f;
    return Vector3::Angle(toTarget, npc->transform()->forward()) < m_ViewingAngle;
}

}  // namespace Vorbek::AI::NPC
