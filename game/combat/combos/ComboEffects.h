#pragma once
// The combo effects a SpecialWeaponComboController starts: buffs that raise weapon damage, defence or speed or
// grant ragdoll immunity while they run (each stack adds to the values remembered when it started, a stop puts
// them back), a buff with only a duration and a visual, and two instant rewards.
#include "game/hero/damage/Defence.h"
#include "game/combat/combos/ComboManager.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Game::Character::CharacterController {
class Player;
class AnimationController;
}  // namespace Game::Character::CharacterController
namespace Game::Weapons {
class Weapon;
}

namespace Game::Weapons {

// Damage of the linked weapon of the combo controller on the same object.
class DamageBurstCombo : public ComboManager::BaseComboEffect {
    ENGINE_COMPONENT(DamageBurstCombo)
public:
    float DamagePercentPerStack = 10.0f;
    Engine::Ref<Game::Weapons::Weapon> linkedWeapon;
    float originalDamage = 0.0f;

    void AddStackEffect() override;
    void ClearStacksEffects() override;
    void Start() override;

private:
    void SetWeaponDamage(float damage);
};

// The hero's defence: the remembered defence plus DefencePerStack for each stack.
class DefenceBurstCombo : public ComboManager::BaseComboEffect {
    ENGINE_COMPONENT(DefenceBurstCombo)
public:
    Game::Character::CharacterController::Defence DefencePerStack;
    Game::Character::CharacterController::Defence originalDefence;
    Engine::Ref<Game::Character::CharacterController::Player> player;

    void AddStackEffect() override;
    void ClearStacksEffects() override;
    void Start() override;
};

// The hero's move and animation speed multipliers, air speed and climbing speed.
class SpeedBurstCombo : public ComboManager::BaseComboEffect {
    ENGINE_COMPONENT(SpeedBurstCombo)
public:
    float SpeedPercentPerStack = 10.0f;
    Engine::Ref<Game::Character::CharacterController::AnimationController> animationController;
    Engine::Vector2 originalSpeedMults;
    float originalAirSpeed = 0.0f;
    float originalClimbeSpeed = 0.0f;

    void AddStackEffect() override;
    void ClearStacksEffects() override;
    void Start() override;
};

// The hero cannot be thrown into his ragdoll by collisions and/or explosions. Each stack takes one hold of
// each immunity switched on; a stop releases exactly the holds this buff took, so other holders keep theirs.
class ImuneToFallCombo : public ComboManager::BaseComboEffect {
    ENGINE_COMPONENT(ImuneToFallCombo)
public:
    bool CollisionInvul = false;
    bool ExplosionInvul = false;
    Engine::Ref<Game::Character::CharacterController::Player> player;
    // Holds taken and not yet released.
    int collisionHolds = 0;
    int explosionHolds = 0;

    void AddStackEffect() override;
    void ClearStacksEffects() override;
    void Start() override;
};

// A duration and a visual only.
class EnrageCombo : public ComboManager::BaseComboEffect {
    ENGINE_COMPONENT(EnrageCombo)
};

// Extra experience for the victim: a share of its experience that grows with the multiplier.
class ExperienceBurstCombo : public ComboManager::BaseComboEffect {
    ENGINE_COMPONENT(ExperienceBurstCombo)
public:
    float PerKillExpMult = 0.05f;
    float MaxAdditionalExpMult = 1.0f;
    Engine::Ref<Game::Character::CharacterController::Player> player;

    void StartEffect(const ComboManager::ComboInfo& comboInfo) override;
    void StopEffect(const ComboManager::ComboInfo&) override {}
    void Start() override;
};

// Heals the hero by a share of his maximum health that grows with the multiplier (never above the maximum).
class HPRegenCombo : public ComboManager::BaseComboEffect {
    ENGINE_COMPONENT(HPRegenCombo)
public:
    float PerKillHPRegen = 0.05f;
    float MaxAdditionalHPRegen = 0.5f;
    Engine::Ref<Game::Character::CharacterController::Player> player;

    void StartEffect(const ComboManager::ComboInfo& comboInfo) override;
    void StopEffect(const ComboManager::ComboInfo&) override {}
    void Start() override;
};

}  // namespace Game::Weapons
