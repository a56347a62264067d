/*
 * Turns combo starts into changes on the hero or his weapon. The lasting buffs look up their
 * target and remember its values in Start, then let BaseBuff drive the stack hooks: adding a stack
 * rewrites the target from the remembered values, and clearing writes those values back. The
 * immunity buff counts holds instead of remembering a value. The two rewards bypass stacks and
 * timing and pay out at once from the combo info.
 */
#include "game/combat/combos/ComboEffects.h"

#include "game/combat/combos/SpecialWeaponComboController.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/Weapon.h"
#include "game/hero/AnimationController.h"
#include "game/hero/LevelManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"

#include <algorithm>
#include <cmath>

namespace Game::Weapons {

using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::LevelManager;
using Game::Character::CharacterController::PlayerInteractionsManager;

namespace {

// Null when there is no interactions manager or it has no hero; callers keep the result in a Ref
// and test it again before each use.
Game::Character::CharacterController::Player* Hero() {
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    return hub ? hub->Player() : nullptr;
}

// The remembered value raised by percent for each stack.
float Raised(float original, float percentPerStack, int stacks) {
    // Linear, not compounding: 100 at 10 percent with 3 stacks gives 130. Working from the
    // original value each time means repeated calls cannot pile up.
    return original * (1.0f + percentPerStack * static_cast<float>(stacks) / 100.0f);
}

}  // namespace

void DamageBurstCombo::Start() {
    BaseComboEffect::Start();
    auto* controller = GetComponent<SpecialWeaponComboController>();
    linkedWeapon = controller ? controller->LinkedWeapon.Get() : nullptr;
    // The controller takes the weapon of its own object in its own start, which may come after this one.
    if (!linkedWeapon.Get() && controller) linkedWeapon = GetComponent<Game::Weapons::Weapon>();
    // The baseline for each stack and for the stop, so it must be read before the first stack
    // changes the weapon.
    if (Game::Weapons::Weapon* weapon = linkedWeapon.Get()) originalDamage = weapon->Damage;
}

void DamageBurstCombo::SetWeaponDamage(float damage) {
    Game::Weapons::Weapon* weapon = linkedWeapon.Get();
    if (!weapon) return;
    // A melee weapon gets the value through its own setter; other weapons have the field written
    // directly.
    if (auto* melee = dynamic_cast<Game::Weapons::MeleeWeapon*>(weapon)) {
        melee->SetDamage(damage);
    } else {
        weapon->Damage = damage;
    }
}

// BaseBuff has already raised currStacks here, so the first stack of an ordinary start computes
// with 1.
void DamageBurstCombo::AddStackEffect() { SetWeaponDamage(Raised(originalDamage, DamagePercentPerStack, currStacks)); }

void DamageBurstCombo::ClearStacksEffects() { SetWeaponDamage(originalDamage); }

void DefenceBurstCombo::Start() {
    BaseComboEffect::Start();
    player = Hero();
    if (Game::Character::CharacterController::Player* hero = player.Get()) originalDefence = hero->Defence;
}

// Writes an absolute value from the baseline, so a second stack gives the original plus twice
// DefencePerStack rather than adding to the already raised defence.
void DefenceBurstCombo::AddStackEffect() {
    if (Game::Character::CharacterController::Player* hero = player.Get())
        hero->Defence = originalDefence + DefencePerStack * static_cast<float>(currStacks);
}

void DefenceBurstCombo::ClearStacksEffects() {
    if (Game::Character::CharacterController::Player* hero = player.Get()) hero->Defence = originalDefence;
}

void SpeedBurstCombo::Start() {
    BaseComboEffect::Start();
    Game::Character::CharacterController::Player* hero = Hero();
    animationController = hero ? hero->animController.Get() : nullptr;
    // All three baselines are taken together, and only when the controller exists; the hooks below
    // do nothing without one.
    if (auto* animation = animationController.Get()) {
        originalSpeedMults = animation->SpeedMults();
        originalAirSpeed = animation->airSpeed;
        originalClimbeSpeed = animation->climbingSpeed;
    }
}

void SpeedBurstCombo::AddStackEffect() {
    auto* animation = animationController.Get();
    if (!animation) return;
    // Both multiplier components, the air speed and the climbing speed rise by the same
    // percentage, so their proportions to each other stay as they were.
    animation->SetSpeedMults({Raised(originalSpeedMults.x, SpeedPercentPerStack, currStacks),
                              Raised(originalSpeedMults.y, SpeedPercentPerStack, currStacks)});
    animation->airSpeed = Raised(originalAirSpeed, SpeedPercentPerStack, currStacks);
    animation->climbingSpeed = Raised(originalClimbeSpeed, SpeedPercentPerStack, currStacks);
}

void SpeedBurstCombo::ClearStacksEffects() {
    auto* animation = animationController.Get();
    if (!animation) return;
    animation->SetSpeedMults(originalSpeedMults);
    animation->airSpeed = originalAirSpeed;
    animation->climbingSpeed = originalClimbeSpeed;
}

void ImuneToFallCombo::Start() {
    BaseComboEffect::Start();
    player = Hero();
}

void ImuneToFallCombo::AddStackEffect() {
    Game::Character::CharacterController::Player* hero = player.Get();
    if (!hero) return;
    // The counter moves together with the call, so a stop releases what was really taken even if
    // the flag has been switched in between.
    if (CollisionInvul) {
        hero->SetRDCollInvul(true);
        ++collisionHolds;
    }
    if (ExplosionInvul) {
        hero->SetRDExpInvul(true);
        ++explosionHolds;
    }
}

void ImuneToFallCombo::ClearStacksEffects() {
    // Holds taken on a hero who is gone went with him.
    Game::Character::CharacterController::Player* hero = player.Get();
    // BaseBuff has zeroed currStacks by now, hence the separate counters. They run down to 0 even
    // without a hero, so the next start counts afresh.
    for (; collisionHolds > 0; --collisionHolds)
        if (hero) hero->SetRDCollInvul(false);
    for (; explosionHolds > 0; --explosionHolds)
        if (hero) hero->SetRDExpInvul(false);
}

void ExperienceBurstCombo::Start() { player = Hero(); }

// Does not go on to the base start, so no stack, end time or active flag is set; the reward is
// complete when this returns.
void ExperienceBurstCombo::StartEffect(const ComboManager::ComboInfo& comboInfo) {
    const HitEntity* victim = comboInfo.LastVictim.Get();
    LevelManager* levels = LevelManager::Instance();
    if (!victim || !levels) return;
    // With the default values a multiplier of 4 gives a share of 0.2, and the cap of 1 holds from
    // 20 on. The cast below drops the fraction: 0.2 of 52 experience pays 10.
    const float share = std::min(PerKillExpMult * static_cast<float>(comboInfo.ComboMultiplier), MaxAdditionalExpMult);
    levels->AddExperience(static_cast<int>(share * victim->ExperienceForAKill), false);
}

void HPRegenCombo::Start() { player = Hero(); }

void HPRegenCombo::StartEffect(const ComboManager::ComboInfo& comboInfo) {
    Game::Character::CharacterController::Player* hero = player.Get();
    if (!hero) return;
    // By default a multiplier of 4 gives 0.2, so a maximum of 200 passes on 40; from a multiplier
    // of 10 the share stays at 0.5.
    const float share = std::min(PerKillHPRegen * static_cast<float>(comboInfo.ComboMultiplier), MaxAdditionalHPRegen);
    // Through the stat's clamped write, so the health never passes the maximum and its display follows.
    hero->Health.SetAmount(share * hero->Health.Max);
}

}  // namespace Game::Weapons
