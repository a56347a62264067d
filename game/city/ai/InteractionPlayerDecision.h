#pragma once
// Decisions of the graph NPCs about the hero: is he near, is he in front. While the hero lies as a ragdoll they
// measure to his ragdoll's wake-up component. Shared assets: the hero and his ragdoll are cached for all NPCs.
#include "game/city/ai/StateSystem.h"

#include "engine/core/Ref.h"

namespace Game::Character::CharacterController {
class Player;
}

namespace Engine {
class Transform;
}

namespace Vorbek::AI::NPC {

class NPCBehaviour;

class InteractionPlayerDecision : public StateSystem::ProcessedDecision<NPCBehaviour> {
public:
    // Seconds between lookups of the hero's ragdoll while none is known.
    static constexpr float tryPeriod = 0.1f;

    Game::Character::CharacterController::Player* Player();
    // The hero while his object is active, else his ragdoll's wake-up component (looked up at most every
    // tryPeriod), else none.
    Engine::Transform* PlayerOrRagdollTransform();

    void OnEnable() override;

private:
    Engine::Ref<Game::Character::CharacterController::Player> m_player;
    Engine::Ref<Engine::Transform> m_ragdollTransform;
    float nextTryTime = 0.0f;
};

// True while the hero is nearer than the range (3-D, strictly).
class NearPlayerDistanceDecision : public InteractionPlayerDecision {
public:
    float m_Range = 2.0f;
    bool GetDecision(NPCBehaviour* npc) override;
};

// True while the hero's horizontal direction lies less than the viewing angle off the NPC's forward.
class NearPlayerRotationDecision : public InteractionPlayerDecision {
public:
    float m_ViewingAngle = 30.0f;
    bool GetDecision(NPCBehaviour* npc) override;
};

}  // namespace Vorbek::AI::NPC
