/*
 * Splits decisions from motion: routines and event handlers set moveDirection and a few flags, and
 * Update passes the direction to MoveEnemy, which steps the controller, feeds the animator and
 * fires the lunge. An attack goes from SetAttack through a short wind-up to the run, the lunge and
 * then HitEvent, which deals the damage. Hits, retreat and death first go through
 * StopEnemyCoroutines, which also cancels a wind-up. Once that has stopped the idle loop, it
 * resumes only through StartIdle at the end of a retreat.
 */
#include "game/combat/samples/EnemyScript2.h"

#include "game/combat/samples/CombatScript.h"
#include "game/combat/samples/EnemyDetection.h"
#include "game/combat/samples/EnemyManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"

#include <cmath>

namespace Game::Weapons {

using Game::Weapons::EnemyManager;

namespace {
// The squared limit 1e-6 means points closer than 0.001 count as equal.
bool Same(const Engine::Vector3& a, const Engine::Vector3& b) { return Engine::Vector3::SqrDistance(a, b) < 1e-6f; }
}  // namespace

void EnemyScript2::Start() {
    if (!animator) animator = GetComponentInChildren<Engine::Animator>();
    if (!playerCombat) playerCombat = Engine::Object::FindObjectOfType<CombatScript>();
    if (!enemyManager) enemyManager = GetComponentInParent<EnemyManager>();
    // Searched under the fighter, so playerCombat has to be resolved first.
    if (!enemyDetection && playerCombat) enemyDetection = playerCombat->GetComponentInChildren<EnemyDetection>();
    if (!characterController) characterController = GetComponent<Engine::CharacterController>();
    StartIdle();
}

void EnemyScript2::StartIdle() {
    // The old loop is stopped first, or two of them would overwrite each other's direction.
    StopRoutine(MovementCoroutine);
    MovementCoroutine = StartRoutine(EnemyMovement());
}

// One pass of the idle loop: the first draw decides between strafing and standing, the second
// picks the side, and the choice holds for a second.
Engine::Routine EnemyScript2::EnemyMovement() {
    co_await Engine::WaitUntil([this] { return isWaiting; });
    if (Engine::Random::Range(0, 2) == 0) {
        moveDirection = Engine::Random::Range(0, 2) == 0 ? Engine::Vector3::left : Engine::Vector3::right;
        isMoving = true;
    } else {
        StopMoving();
    }
    co_await Engine::WaitSeconds(1.0);
    // Restarts itself instead of looping, storing the new handle so that StopRoutine still reaches
    // the running pass. The new pass tests isWaiting again, so the loop parks there during an
    // attack.
    MovementCoroutine = StartRoutine(EnemyMovement());
}

float EnemyScript2::FighterDistance() const {
    const CombatScript* fighter = playerCombat.Get();
    // Without a fighter the distance is infinite: the strike test fails and a retreat's wait is
    // over.
    return fighter ? Engine::Vector3::Distance(fighter->transform()->position(), transform()->position()) : INFINITY;
}

bool EnemyScript2::FighterBusy() const {
    const CombatScript* fighter = playerCombat.Get();
    return fighter && (fighter->isCountering || fighter->isAttackingEnemy);
}

void EnemyScript2::Update() {
    if (const CombatScript* fighter = playerCombat.Get()) {
        Engine::Vector3 at = fighter->transform()->position();
        // Aiming at its own height keeps the enemy upright when the fighter stands higher or
        // lower. On the same spot there is no direction to look in, hence the check below.
        at.y = transform()->position().y;
        if (!Same(at, transform()->position())) transform()->LookAt(at);
    }
    MoveEnemy(moveDirection);
}

void EnemyScript2::MoveEnemy(const Engine::Vector3& direction) {
    const bool forward = Same(direction, Engine::Vector3::forward);
    const bool back = Same(direction, Engine::Vector3::back);
    const bool sideways = Same(direction, Engine::Vector3::left) || Same(direction, Engine::Vector3::right);
    // Worked out afresh from the direction on each call, so the division for strafing below does
    // not build up over frames.
    moveSpeed = forward ? 5.0f : back ? 2.0f : 1.0f;
    Engine::CharacterController* controller = characterController.Get();
    const float dt = Engine::Time::deltaTime();
    if (Engine::Animator* anim = animator.Get()) {
        const float moving = controller && controller->velocity().magnitude() > 1e-4f ? 1.0f : 0.0f;
        // Scales the blend by speed against the 5 of a run: forward gives 1 / (5 / 5) = 1, back
        // gives -1 / (5 / 2) = -0.4, and strafing gives 0 because its z is 0.
        anim->SetFloat("InputMagnitude", moving * direction.z / (5.0f / moveSpeed), 0.2f, dt);
        anim->SetBool("Strafe", sideways);
        anim->SetFloat("StrafeDirection", direction.normalized().x, 0.2f, dt);
    }
    const CombatScript* fighter = playerCombat.Get();
    if (isMoving && fighter && controller && controller->enabled()) {
        const Engine::Vector3 toFighter = (fighter->transform()->position() - transform()->position()).normalized();
        Engine::Vector3 step;
        if (forward) {
            step = toFighter;
        } else if (sideways) {
            // The direction to the fighter turned a quarter about the vertical, with x (-1 or 1)
            // choosing the side, so the enemy circles him. The speed becomes 1 / 1.5, about 0.67.
            step = Engine::Quaternion::AngleAxis(90.0f, Engine::Vector3::up) * toFighter * direction.normalized().x;
            moveSpeed /= 1.5f;
        } else if (back) {
            // Update has already turned the enemy towards the fighter, so backwards leads away
            // from him.
            step = -transform()->forward();
        }
        controller->Move(step * moveSpeed * dt);
    }
    // Tested after the step, so the distance is this frame's. A busy fighter cancels the wind-up;
    // otherwise isPreparingAttack stays set after the lunge until HitEvent or a cancellation
    // clears it.
    if (isPreparingAttack && FighterDistance() < kStrikeReach) {
        StopMoving();
        if (FighterBusy()) PrepareAttack(false);
        // One lunge per wind-up: lunging again every frame would push it through the fighter and restart its
        // punch before the blow lands.
        else if (!lunged_) Attack();
    }
}

void EnemyScript2::SetAttack() {
    // Parks the idle loop at its next pass. The pass under way needs no stopping, as it writes no
    // direction after its one-second wait.
    isWaiting = false;
    StopRoutine(PrepareAttackCoroutine);
    PrepareAttackCoroutine = StartRoutine(AttackRun());
}

Engine::Routine EnemyScript2::AttackRun() {
    isPreparingAttack = true;
    lunged_ = false;
    if (auto* particle = counterParticle.Get()) particle->Play();
    co_await Engine::WaitSeconds(0.2);
    moveDirection = Engine::Vector3::forward;
    isMoving = true;
}

void EnemyScript2::Attack() {
    lunged_ = true;
    // Moves one unit along the facing in half a second. No damage is dealt here; that waits for
    // HitEvent.
    Engine::DOMove(transform(), transform()->position() + transform()->forward(), 0.5f);
    if (Engine::Animator* anim = animator.Get()) anim->SetTrigger("AirPunch");
}

void EnemyScript2::HitEvent() {
    // A fighter who began a counter or an attack during the punch takes no damage, but the wind-up
    // ends either way.
    if (CombatScript* fighter = playerCombat.Get(); fighter && !FighterBusy()) fighter->DamageEvent();
    PrepareAttack(false);
}

void EnemyScript2::SetRetreat() {
    StopEnemyCoroutines();
    RetreatCoroutine = StartRoutine(Retreat());
}

// Backs off after a pause until the fighter is more than kRetreatDistance away. From 2 units at
// speed 2, that takes about a second if he stands still.
Engine::Routine EnemyScript2::Retreat() {
    co_await Engine::WaitSeconds(1.4);
    OnRetreat.Invoke(this);
    isRetreating = true;
    moveDirection = Engine::Vector3::back;
    isMoving = true;
    co_await Engine::WaitUntil([this] { return FighterDistance() > kRetreatDistance; });
    isRetreating = false;
    StopMoving();
    // Without this the idle loop started next would park on its first wait, since SetAttack
    // cleared the flag.
    isWaiting = true;
    StartIdle();
}

void EnemyScript2::PrepareAttack(bool active) {
    isPreparingAttack = active;
    lunged_ = false;
    Engine::ParticleSystem* particle = counterParticle.Get();
    if (active) {
        if (particle) particle->Play();
        return;
    }
    StopMoving();
    if (particle) {
        // Clear removes the particles already in the air, Stop ends the emission.
        particle->Clear();
        particle->Stop();
    }
}

void EnemyScript2::StopMoving() {
    isMoving = false;
    // The direction is cleared along with the flag because MoveEnemy feeds it to the animator even
    // while isMoving is false.
    moveDirection = Engine::Vector3::zero;
    if (Engine::CharacterController* controller = characterController.Get(); controller && controller->enabled())
        controller->Move(Engine::Vector3::zero);
}

void EnemyScript2::StopEnemyCoroutines() {
    PrepareAttack(false);
    if (isRetreating) StopRoutine(RetreatCoroutine);
    StopRoutine(PrepareAttackCoroutine);
    StopRoutine(DamageCoroutine);
    StopRoutine(MovementCoroutine);
}

Engine::Routine EnemyScript2::Stun() {
    isStunned = true;
    co_await Engine::WaitSeconds(0.5);
    isStunned = false;
}

void EnemyScript2::OnPlayerHit(Engine::Transform* target) {
    // The handler is given the struck transform and ignores hits meant for others.
    if (target != transform()) return;
    StopEnemyCoroutines();
    DamageCoroutine = StartRoutine(Stun());
    if (EnemyDetection* detection = enemyDetection.Get()) detection->SetCurrentTarget(nullptr);
    isLockedTarget = false;
    // Raised before the health drops, so at the first hit listeners still read 3.
    OnDamage.Invoke(this);
    health -= 1;
    // Hits leave 2, 1 and then 0; the third goes to Death and skips the flinch and the push back
    // below.
    if (health <= 0) {
        Death();
        return;
    }
    if (Engine::Animator* anim = animator.Get()) anim->SetTrigger("Hit");
    Engine::DOMove(transform(), transform()->position() - transform()->forward() * 0.5f, 0.3f).SetDelay(0.1f);
    StopMoving();
}

void EnemyScript2::OnPlayerCounter(Engine::Transform* target) {
    if (target == transform()) PrepareAttack(false);
}

void EnemyScript2::OnPlayerTrajectory(Engine::Transform* target) {
    if (target != transform()) return;
    StopEnemyCoroutines();
    // Holds until the blow lands: OnPlayerHit releases the lock.
    isLockedTarget = true;
    PrepareAttack(false);
    StopMoving();
}

void EnemyScript2::Death() {
    // Comes before the controller is disabled, because StopMoving skips a disabled one.
    StopEnemyCoroutines();
    SetEnabled(false);
    if (Engine::CharacterController* controller = characterController.Get()) controller->SetEnabled(false);
    if (Engine::Animator* anim = animator.Get()) anim->SetTrigger("Death");
    if (EnemyManager* director = enemyManager.Get()) director->SetEnemyAvailiability(this, false);
}

}  // namespace Game::Weapons
