#pragma once
// The fighter of the free-flow melee sample: locks on to an enemy, dashes at it with short movement tweens and
// strikes with a chain of four air attacks; a target too far away gets a ground punch in place; while an enemy
// winds up, a counter dodges it or strikes first. Its handlers are wired to buttons, input and animation events
// in the scene.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Animator;
class CameraShakeImpulseSource;
class Transform;
}  // namespace Engine
namespace Game::Character::CharacterController {
class HitEntity;
}
namespace Game::Weapons {
class EnemyManager;
}  // namespace Game::Weapons

namespace Game::Weapons {
class CombatScript : public Engine::Behaviour {
    ENGINE_COMPONENT(CombatScript)
public:
    static constexpr float kDashTime = 0.65f;
    static constexpr float kStopShort = 0.95f;   // metres before the target where a dash ends
    static constexpr float kChainReach = 15.0f;  // beyond this a ground punch in place
    static constexpr float kDodgeReach = 2.0f;   // a counter nearer than this dodges first

    Engine::Ref<Game::Weapons::EnemyManager> enemyManager;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::CameraShakeImpulseSource> impulseSource;
    Engine::Ref<Engine::Transform> lockedTarget;
    float attackCooldown = 0.5f;
    bool isAttackingEnemy = false;
    bool isCountering = false;
    std::vector<Engine::Ref<Engine::GameObject>> particleArray;
    Engine::RoutineHandle counterCoroutine, attackCoroutine, damageCoroutine;
    Engine::Event<> OnTrajectory, OnHit, OnCounterAttack;
    int animationCount = 0;
    std::array<std::string, 4> attacks;
    int attackDamageAmount = 25;
    float precTime = 3.0f;
    float pTime = 0.0f;
    bool attackBtnBoolState = false;
    Engine::Ref<Game::Character::CharacterController::HitEntity> hitObj;
    std::vector<Engine::Ref<Engine::Transform>> allEnemies;

    void attackButtonPressed();
    void attackButtonReleased() { attackBtnBoolState = false; }
    void OnAttack() { AttackCheck(); }
    void OnCounter() { CounterCheck(); }

    void AttackCheck();
    void Attack(Engine::Transform* target, float distance);
    void AttackType(std::string_view attackTrigger, float cooldown, Engine::Transform* target, float movementDuration);
    void MoveTorwardsTarget(Engine::Transform* target, float duration);
    Engine::Vector3 TargetOffset(const Engine::Transform* target) const;
    float TargetDistance(const Engine::Transform* target) const;
    Engine::Transform* getRandomEnemy() const;
    void CounterCheck();
    Engine::Transform* ClosestCounterEnemy() const;
    void animatorMsgs(std::string_view trig);
    bool isLastHit() const { return false; }

    // Animation event: the strike lands on the locked target.
    void HitEvent();
    // The fighter is struck.
    void DamageEvent();
    void PlayParticleAtPosition2(const Engine::Vector3& pos);
    Game::Character::CharacterController::HitEntity* HE_Owner() const;
    void LerpCharacterAcceleration() {}

    static void DeclareMessages(Engine::MessageTable& m) {
        m.Add("attackButtonPressed", &CombatScript::attackButtonPressed);
        m.Add("attackButtonReleased", &CombatScript::attackButtonReleased);
        m.Add("OnAttack", &CombatScript::OnAttack);
        m.Add("OnCounter", &CombatScript::OnCounter);
        m.Add("HitEvent", &CombatScript::HitEvent);
        m.Add("DamageEvent", &CombatScript::DamageEvent);
        m.Add("LerpCharacterAcceleration", &CombatScript::LerpCharacterAcceleration);
    }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Routine AttackRoutine(float cooldown);
    Engine::Routine CounterRoutine();
    Engine::Routine DamageRoutine();
    // A struck-down target is no target: its hit entity is dead.
    static bool IsDown(const Engine::Transform* target);
};

}  // namespace Game::Weapons
