#pragma once
// The pooled wake-up component hung under a knocked-down body's ragdoll: it links the ragdoll back to the
// living body and hands everything back when the body gets up. Only the link, the state switch and the
// hand-back exist so far; the get-up animation, the pose blend and the stuck-hero nudge come with the hero's
// ragdoll work.
#include "game/city/Faction.h"
#include "game/combat/Defence.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class HitEntity;
class Human;
class RagdollStatus;

enum class RagdollState { Animated = 0, Ragdolled = 1, BlendToAnim = 2 };

class RagdollWakeUper : public Engine::Behaviour {
    ENGINE_COMPONENT(RagdollWakeUper)
public:
    RagdollState CurrentState = RagdollState::Ragdolled;
    Engine::Ref<Engine::GameObject> mainObject;
    Engine::Ref<HitEntity> mainHitEntity;
    Engine::Ref<Human> mainHuman;
    Engine::Ref<RagdollStatus> rdStatus;
    // Game time of the knock-down.
    float knockdownTime = 0.0f;
    // Raised when the ragdoll ends.
    Engine::Event<> OnDeInit;

    // Binds to a fresh ragdoll of root; the ragdoll's status takes the body's health, defence and faction.
    void Init(Engine::GameObject* root, float maxHealth, float currentHealth,
              const Game::Character::CharacterController::Defence& defence,
              Game::Character::CharacterController::Faction faction);
    bool IsBound() const { return bound_; }
    // false keeps the body down; true gets it up.
    void SetRagdollWakeUpStatus(bool wakeUp);
    // Ends the ragdoll: an owner still alive takes the ragdoll's health and pose and stands up again.
    void DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly, bool isBug);

private:
    bool bound_ = false;
};
