#pragma once
// The demo's melee enemy: chases the registered player over the navmesh and hits him at close range. It only
// finds paths; it moves its own body at agentSpeed, which only the animated kinds (worm, zombie) set.
#include "game/camera/InputFilter.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshAgent.h"

namespace Game::Character::Extras {

enum class AnimationState { Idle = 0, Walk = 1, Run = 2, Attack = 3, Dead = 4 };

class EnemyAI : public Game::Character::CharacterController::HitEntity {
    ENGINE_COMPONENT(EnemyAI)
public:
    using HitEntity = Game::Character::CharacterController::HitEntity;

    static constexpr float HitDamage = 10.0f;
    // Corpses stay until more than this many are counted.
    static constexpr int CorpsesKept = 10;
    static constexpr float CorpseLifetime = 5.0f;

    float AttackDistance = 2.0f;
    float AttackTimeout = 1.0f;
    // Set by the first hit taken, never cleared: the enemy runs instead of walking.
    bool Aggresive = false;

    // Corpses of the whole family counted and not yet removed.
    static inline int corpseCounter = 0;

    AnimationState animState = AnimationState::Idle;
    float targetSpeed = 0.0f;
    float agentSpeed = 0.0f;
    float attackTimer = 0.0f;
    float deadTimeout = 0.0f;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
               const Engine::Vector3& hitVector, float defenceReduction) override;
    void OnDie() override;
    virtual void UpdateAnimState() {}

protected:
    Engine::Ref<Engine::NavMeshAgent> agent;
    Engine::Ref<HitEntity> player;
    Game::Character::Input::InputFilter velocityFilter{10, 1.0f};

private:
    void Chase(float dt);
};

}  // namespace Game::Character::Extras
