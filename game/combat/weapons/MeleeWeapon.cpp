/*
 * Runs a melee weapon's moves, scaling their timing by the hero's attack speed. Start records the
 * unscaled timings and prepares the triggers; UpdateStats rescales when the speed rises. An attack
 * picks a move through GetMeleeAttackState, and MeleeAttack then schedules the opening and closing
 * of that move's damage trigger.
 */
#include "game/combat/weapons/MeleeWeapon.h"

#include "game/city/npc/EntityManager.h"
#include "game/combat/weapons/MeleeDamageTrigger.h"
#include "game/hero/Player.h"
#include "game/hero/StatsManager.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"

using Game::Character::CharacterController::StatsManager;
using Game::Character::Stats::StatsList;

namespace Game::Weapons {

// Gives 0 without a hero, a value UpdateDelay ignores.
float MeleeWeapon::HeroAttackSpeed(const Game::Character::CharacterController::Player* hero) {
    const StatsManager* stats = hero ? &hero->stats : nullptr;
    return stats ? stats->GetPlayerStat(StatsList::MeleeWeaponAttackSpeed) : 0.0f;
}

void MeleeWeapon::Start() {
    Weapon::Start();
    Archetype = WeaponArchetype::Melee;
    // Null for an owner who isn't the hero; such a weapon keeps its unscaled timing and raises no
    // alarm.
    player = dynamic_cast<Game::Character::CharacterController::Player*>(WeaponOwner());
    InitUpgrades();
}

// Must run before the first UpdateDelay, because it takes the current lengths and delay as the
// unscaled base.
void MeleeWeapon::InitUpgrades() {
    std::vector<float> lengths;
    lengths.reserve(MeleeAnimations.size());
    for (const MeleeAnim& anim : MeleeAnimations) lengths.push_back(anim.AnimationLength);
    animationsLength = std::move(lengths);
    baseDelay = AttackDelay;
    for (const MeleeAnim& anim : MeleeAnimations) {
        if (MeleeDamageTrigger* trigger = anim.DamageTrigger.Get()) {
            trigger->Init(this);
            trigger->SetAttackStatus(false);
        }
    }
    if (const Game::Character::CharacterController::Player* hero = player.Get()) {
        meleeWeaponPlayerAttackSpeed = HeroAttackSpeed(hero);
        UpdateDelay(meleeWeaponPlayerAttackSpeed);
    }
}

void MeleeWeapon::UpdateDelay(float attackSpeed) {
    // A speed of 0 or less (a missing stat) would stall the weapon for ever.
    if (!animationsLength || attackSpeed <= 0.0f) return;
    // Divides the stored base, not the current value, so repeated changes don't compound: a base
    // delay of 1.2 gives 0.8 at speed 1.5 and 0.6 at speed 2.
    AttackDelay = baseDelay / attackSpeed;
    for (std::size_t i = 0; i < MeleeAnimations.size() && i < animationsLength->size(); ++i) {
        MeleeAnimations[i].AnimationLength = (*animationsLength)[i] / attackSpeed;
    }
}

void MeleeWeapon::UpdateStats(Game::Character::CharacterController::Player* hero) {
    const float speed = HeroAttackSpeed(hero);
    // Only a rise is applied; an equal or lower speed keeps the present timing.
    if (speed <= meleeWeaponPlayerAttackSpeed) return;
    UpdateDelay(speed);
    meleeWeaponPlayerAttackSpeed = speed;
}

void MeleeWeapon::SetDamage(float newDamage) {
    Damage = newDamage;
    for (const MeleeAnim& anim : MeleeAnimations) {
        if (MeleeDamageTrigger* trigger = anim.DamageTrigger.Get()) trigger->Damage = newDamage;
    }
}

void MeleeWeapon::Init() {
    Weapon::Init();
    DamageTriggerActivator(true);
}

void MeleeWeapon::DeInit() {
    Weapon::DeInit();
    DamageTriggerActivator(false);
}

void MeleeWeapon::DamageTriggerActivator(bool activate) {
    for (const MeleeAnim& anim : MeleeAnimations) {
        if (MeleeDamageTrigger* trigger = anim.DamageTrigger.Get()) {
            // The window is closed in both directions, so drawing the weapon doesn't deal damage
            // before a move opens it.
            trigger->SetAttackStatus(false);
            trigger->gameObject()->SetActive(activate);
        }
    }
}

MeleeWeapon::MeleeAttackState MeleeWeapon::GetMeleeAttackState() {
    if (IsOnCooldown()) return MeleeAttackState::Idle;
    if (MeleeAnimations.empty()) return MeleeAttackState::None;
    // The pick indexes the list, so the upper bound has to be exclusive: three moves give 0, 1 or
    // 2.
    const int pick = Engine::Random::Range(0, static_cast<int>(MeleeAnimations.size()));
    return MeleeAnimations[static_cast<std::size_t>(pick)].AnimationState;
}

void MeleeWeapon::MeleeAttack(int attackState) {
    if (!isActiveAndEnabled()) return;
    for (const MeleeAnim& anim : MeleeAnimations) {
        // The loop doesn't stop at a match, so entries sharing a state all start, each with its
        // own event.
        if (static_cast<int>(anim.AnimationState) != attackState) continue;
        lastAttackTime = Engine::Time::time();
        // A move of length 1.0 opens its window after 0.2 s and closes it at 1.0 s, leaving the
        // first fifth as a harmless wind-up.
        StartRoutine(TriggerController(anim.DamageTrigger, anim.AnimationLength / 5.0f, true));
        StartRoutine(TriggerController(anim.DamageTrigger, anim.AnimationLength, false));
        PerformAttackEvent.Invoke(this);
    }
    HitAlarm();
}

// The trigger is passed by value because the coroutine outlives the call, and it is looked up
// again after the wait since it may be gone by then.
Engine::Routine MeleeWeapon::TriggerController(Engine::Ref<MeleeDamageTrigger> trigger, float timer, bool status) {
    co_await Engine::WaitSeconds(timer);
    if (MeleeDamageTrigger* t = trigger.Get()) t->SetAttackStatus(status);
}

void MeleeWeapon::HitAlarm() {
    Game::Character::CharacterController::Player* hero = player.Get();
    if (!hero) return;
    Game::Character::Extras::EntityManager::Instance().OverallAlarm(hero, nullptr, transform()->position(),
                                                                    static_cast<float>(AlarmRange));
}

}  // namespace Game::Weapons
