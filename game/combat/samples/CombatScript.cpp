/*
 * Turns button, input and animation events into melee strikes. A strike request goes through
 * AttackCheck, which settles the locked target, then Attack, which chooses the move by distance,
 * then AttackType, which fires the animation, starts the cooldown and begins the dash. Damage
 * lands later, when the clip calls HitEvent, on whatever lockedTarget holds by then.
 * isAttackingEnemy gates new strikes and counters until the cooldown routine or the timer in
 * Update clears it.
 */
#include "game/combat/samples/CombatScript.h"

#include "game/combat/powers/HeroRuvoPowerUps.h"
#include "game/combat/powers/SimpleHeroicAction.h"
#include "game/combat/samples/EnemyManager.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/AnimationController.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/CameraShake.h"
#include "engine/tween/TransformTweens.h"

using Game::Character::CharacterController::HeroRuvoPowerUps;
using Game::Character::CharacterController::SimpleHeroicAction;

namespace Game::Weapons {

using Game::Weapons::EnemyManager;

using Game::Character::CharacterController::HitEntity;

void CombatScript::Awake() {
    // A reference set beforehand wins; the lookup only fills an empty one.
    if (!animator) animator = GetComponent<Engine::Animator>();
    if (!impulseSource) impulseSource = GetComponentInChildren<Engine::CameraShakeImpulseSource>(true);
}

void CombatScript::Start() {
    // The director may be built after the fighter.
    if (!enemyManager) enemyManager = Engine::Object::FindObjectOfType<EnemyManager>();
}

void CombatScript::Update() {
    // Holding the button repeats the strike as soon as the gate opens, about every attackCooldown
    // seconds within chain reach.
    if (attackBtnBoolState) AttackCheck();
    if (isAttackingEnemy) {
        // A second way to open the gate, should the cooldown routine be stopped before it does so.
        // A cooldown longer than precTime would be cut short here.
        pTime -= Engine::Time::deltaTime();
        if (pTime < 0.0f) isAttackingEnemy = false;
    }
}

void CombatScript::attackButtonPressed() {
    attackBtnBoolState = true;
    // Strikes at once instead of waiting for the next Update.
    AttackCheck();
}

bool CombatScript::IsDown(const Engine::Transform* target) {
    // A target without a hit entity counts as standing, so it can still be locked and struck.
    const HitEntity* entity = target ? target->GetComponent<HitEntity>() : nullptr;
    return entity && entity->IsDead();
}

void CombatScript::AttackCheck() {
    if (isAttackingEnemy || !gameObject()->activeInHierarchy()) return;
    Engine::Transform* target = lockedTarget.Get();
    // A target that went away or was struck down is dropped; striking a corpse would hold the lock for good.
    if (target && (!target->gameObject()->activeInHierarchy() || IsDown(target))) {
        lockedTarget = nullptr;
        target = nullptr;
    }
    // A lock that still holds is kept, so the chain stays on one enemy until it falls, goes away
    // or is out of reach.
    if (!target) {
        target = getRandomEnemy();
        lockedTarget = target;
    }
    if (target) Attack(target, TargetDistance(target));
}

// Nothing is drawn at random here: the choice is left to SimpleHeroicAction, and without it there
// is no target and no strike.
Engine::Transform* CombatScript::getRandomEnemy() const {
    SimpleHeroicAction* finder = SimpleHeroicAction::instance();
    return finder ? finder->getTarget() : nullptr;
}

void CombatScript::Attack(Engine::Transform* target, float distance) {
    // Restarts the fallback timer with each strike, so a leftover from the last one cannot open
    // the gate early.
    pTime = precTime;
    attacks = {"AirKick", "AirKick2", "AirPunch", "AirKick3"};
    if (!target) {
        AttackType("GroundPunch", 0.2f, nullptr, 0.0f);
        return;
    }
    if (HeroRuvoPowerUps* powers = HeroRuvoPowerUps::instance()) {
        if (auto* look = powers->playerAnimCont.Get()) look->setLookTarget(target);
    }
    std::string attack = "GroundPunch";
    float cooldown = 0.2f;
    Engine::Transform* dashTarget = nullptr;
    float dash = 0.0f;
    if (distance < kChainReach) {
        // The counter moves before it is read, so from 0 the first chained strike is AirKick2,
        // then AirPunch, AirKick3, AirKick and round again.
        animationCount = (animationCount + 1) % static_cast<int>(attacks.size());
        attack = attacks[static_cast<std::size_t>(animationCount)];
        cooldown = attackCooldown;
        dashTarget = target;
        dash = kDashTime;
    } else {
        // Dropping the lock makes the next AttackCheck look for a new target, and a HitEvent from
        // this punch finds nobody to damage.
        lockedTarget = nullptr;
    }
    AttackType(attack, cooldown, dashTarget, dash);
    // The shake grows with distance but has a floor: 2 m gives a gain of 3, 12 m gives 12.
    if (auto* impulse = impulseSource.Get()) impulse->SetAmplitudeGain(std::max(distance, 3.0f));
}

Engine::Routine CombatScript::AttackRoutine(float cooldown) {
    isAttackingEnemy = true;
    co_await Engine::WaitSeconds(cooldown);
    isAttackingEnemy = false;
    co_await Engine::WaitSeconds(0.2);
}

void CombatScript::AttackType(std::string_view attackTrigger, float cooldown, Engine::Transform* target,
                              float movementDuration) {
    animatorMsgs(attackTrigger);
    // The previous cooldown must stop first, or its end would clear the gate in the middle of the
    // new strike.
    StopRoutine(attackCoroutine);
    attackCoroutine = StartRoutine(AttackRoutine(cooldown));
    if (target) MoveTorwardsTarget(target, movementDuration);
}

void CombatScript::MoveTorwardsTarget(Engine::Transform* target, float duration) {
    OnTrajectory.Invoke();
    Engine::Transform* self = transform();
    Engine::DOLookAt(self, target->position(), 0.2f);
    // The dash takes the same time at every distance, so a farther target means a faster move.
    Engine::DOMove(self, TargetOffset(target), duration).SetEase(Engine::Ease::Linear);
}

Engine::Vector3 CombatScript::TargetOffset(const Engine::Transform* target) const {
    const Engine::Vector3 self = transform()->position();
    const Engine::Vector3 at = target->position();
    if (Engine::Vector3::Distance(self, at) <= kStopShort) return self;
    // Measured from the target back towards the fighter: from 5 m away the dash covers 4.05 m and
    // ends 0.95 m short. A fighter already that close stays where he is.
    return Engine::Vector3::MoveTowards(at, self, kStopShort);
}

float CombatScript::TargetDistance(const Engine::Transform* target) const {
    return Engine::Vector3::Distance(target->position(), transform()->position());
}

void CombatScript::CounterCheck() {
    // A counter needs both flags clear, so it cannot interrupt a strike or another counter's
    // dodge.
    if (isCountering || isAttackingEnemy) return;
    EnemyManager* director = enemyManager.Get();
    if (!director || !director->AnEnemyIsPreparingAttack()) return;
    lockedTarget = ClosestCounterEnemy();
    Engine::Transform* target = lockedTarget.Get();
    if (!target) return;
    OnCounterAttack.Invoke();
    // At 5 m the counter strikes straight away; at 1.5 m it dodges first and CounterRoutine
    // strikes afterwards.
    if (TargetDistance(target) > kDodgeReach) {
        Attack(target, TargetDistance(target));
        return;
    }
    animatorMsgs("Dodge");
    Engine::Transform* self = transform();
    Engine::DOLookAt(self, target->position(), 0.2f);
    // The step is 1 m along the enemy's own forward, not the fighter's.
    Engine::DOMove(self, self->position() + target->forward(), 0.2f);
    StopRoutine(counterCoroutine);
    counterCoroutine = StartRoutine(CounterRoutine());
}

Engine::Routine CombatScript::CounterRoutine() {
    isCountering = true;
    co_await Engine::WaitSeconds(0.2);
    // The lock is read again because the target may have gone during the wait, and the distance is
    // measured afresh because the dodge changed it.
    if (Engine::Transform* target = lockedTarget.Get()) Attack(target, TargetDistance(target));
    isCountering = false;
}

Engine::Transform* CombatScript::ClosestCounterEnemy() const {
    Engine::Transform* closest = nullptr;
    float best = 100.0f;
    // The fallback when no enemy is nearer than 100 m: the first one present in the list, whatever
    // its distance.
    Engine::Transform* first = nullptr;
    for (const auto& ref : allEnemies) {
        Engine::Transform* enemy = ref.Get();
        if (!enemy) continue;
        if (!first) first = enemy;
        const float d = TargetDistance(enemy);
        if (d < best) {
            best = d;
            closest = enemy;
        }
    }
    return closest ? closest : first;
}

void CombatScript::animatorMsgs(std::string_view trig) {
    Engine::Animator* anim = animator.Get();
    if (!anim) return;
    // These levels belong to the animator and do not follow the order of the attacks array:
    // AirPunch is 0 here but third there.
    static constexpr std::pair<std::string_view, int> kChain[] = {
        {"AirPunch", 0}, {"AirKick", 1}, {"AirKick2", 2}, {"AirKick3", 3}};
    for (const auto& [name, level] : kChain) {
        if (trig == name) {
            // The level is set before the trigger, so the transition that the trigger starts
            // already sees the right one.
            anim->SetInteger("AL", level);
            anim->SetTrigger("T_AL");
            return;
        }
    }
    if (trig == "Hit") anim->SetTrigger("HitL");
    else if (trig == "GroundPunch") anim->SetTrigger("GPL");
    else if (trig == "Dodge") anim->SetTrigger("DodgeL");
    else anim->SetTrigger(trig);
}

void CombatScript::HitEvent() {
    Engine::Transform* target = lockedTarget.Get();
    if (!target) return;
    // Replaced on each hit, and left empty when the target has no hit entity.
    hitObj = target->GetComponent<HitEntity>();
    if (HitEntity* entity = hitObj.Get()) {
        entity->OnHit(Game::Character::CharacterController::DamageType::MeleeHit, HE_Owner(), static_cast<float>(attackDamageAmount),
                      target->position() + Engine::Vector3::up * 0.6f, transform()->forward(), 0.0f);
        target->gameObject()->SendMessage("meleeCombatHit");
    }
    // Raised for any locked target, even one without a hit entity that took no damage.
    OnHit.Invoke();
}

Engine::Routine CombatScript::DamageRoutine() { co_await Engine::WaitSeconds(0.5); }

void CombatScript::DamageEvent() {
    animatorMsgs("Hit");
    StopRoutine(damageCoroutine);
    damageCoroutine = StartRoutine(DamageRoutine());
}

void CombatScript::PlayParticleAtPosition2(const Engine::Vector3& pos) {
    if (particleArray.empty()) return;
    // The upper bound is exclusive: four entries give indexes 0 to 3.
    Engine::GameObject* pick = particleArray[static_cast<std::size_t>(
                                                 Engine::Random::Range(0, static_cast<int>(particleArray.size())))]
                                   .Get();
    if (!pick) return;
    if (auto* pool = Game::GlobalComponent::PoolManager::TryInstance()) pool->GetFromPool(pick, pos, Engine::Quaternion::identity);
}

HitEntity* CombatScript::HE_Owner() const { return GetComponent<HitEntity>(); }

}  // namespace Game::Weapons
