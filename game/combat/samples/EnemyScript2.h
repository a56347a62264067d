#pragma once
// An enemy of the free-flow sample: strafes round the fighter while idle, runs at him when the director picks
// it, strikes within 2 m, retreats, is stunned by hits and falls after its third.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Animator;
class CharacterController;
class ParticleSystem;
class Transform;
}  // namespace Engine
namespace Game::Weapons {
class CombatScript;
}  // namespace Game::Weapons
namespace Game::Weapons {
class EnemyManager;
}  // namespace Game::Weapons
namespace Game::Weapons {
class EnemyDetection;
}  // namespace Game::Weapons

namespace Game::Weapons {
class EnemyScript2 : public Engine::Behaviour {
    ENGINE_COMPONENT(EnemyScript2)
public:
    static constexpr float kStrikeReach = 2.0f;
    static constexpr float kRetreatDistance = 4.0f;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<CombatScript> playerCombat;
    Engine::Ref<Game::Weapons::EnemyManager> enemyManager;
    Engine::Ref<EnemyDetection> enemyDetection;
    Engine::Ref<Engine::CharacterController> characterController;
    int health = 3;
    float moveSpeed = 1.0f;
    Engine::Vector3 moveDirection;
    bool isPreparingAttack = false;
    bool isMoving = false;
    bool isRetreating = false;
    bool isLockedTarget = false;
    bool isStunned = false;
    bool isWaiting = true;
    Engine::Ref<Engine::ParticleSystem> counterParticle;
    Engine::RoutineHandle PrepareAttackCoroutine, RetreatCoroutine, DamageCoroutine, MovementCoroutine;
    Engine::Event<EnemyScript2*> OnDamage, OnRetreat;

    void SetAttack();
    void SetRetreat();
    void MoveEnemy(const Engine::Vector3& direction);
    void StopMoving();
    void PrepareAttack(bool active);
    void Attack();
    // Animation event of its attack.
    void HitEvent();
    void Death();
    void StopEnemyCoroutines();
    void OnPlayerHit(Engine::Transform* target);
    void OnPlayerCounter(Engine::Transform* target);
    void OnPlayerTrajectory(Engine::Transform* target);

    bool IsAttackable() const { return health > 0; }
    bool IsPreparingAttack() const { return isPreparingAttack; }
    bool IsRetreating() const { return isRetreating; }
    bool IsLockedTarget() const { return isLockedTarget; }
    bool IsStunned() const { return isStunned; }

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("HitEvent", &EnemyScript2::HitEvent); }

    void Start() override;
    void Update() override;

private:
    Engine::Routine EnemyMovement();
    Engine::Routine AttackRun();
    Engine::Routine Retreat();
    Engine::Routine Stun();
    void StartIdle();
    bool FighterBusy() const;
    float FighterDistance() const;

    bool lunged_ = false;  // this wind-up's lunge has started
};

}  // namespace Game::Weapons
