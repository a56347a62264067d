#pragma once
// One humanoid's attack decision for the current physics step; its owner refills it in place every step.
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/RangedWeapon.h"

namespace Game::Character::CharacterController {

class AttackState {
public:
    Enums::MeleeAttackState MeleeAttackState = Enums::MeleeAttackState::None;
    Weapons::RangedAttackState RangedAttackState = Weapons::RangedAttackState::None;
    Weapons::RangedWeaponType RangedWeaponType = Weapons::RangedWeaponType::None;
    Weapons::MeleeWeapon::MeleeWeaponType MeleeWeaponType = Weapons::MeleeWeapon::MeleeWeaponType::Hand;
    bool Aim = false;
    bool CanAttack = false;
};

}  // namespace Game::Character::CharacterController
