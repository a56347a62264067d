#pragma once
// A melee weapon: fists, knife, bat, axe. Only its type and attack state exist so far; completed with the
// combat subsystem.
#include "game/combat/Weapon.h"

namespace Game::Character::CharacterController::Enums {

enum class MeleeAttackState {
    None = -2,
    Idle = -1,
    PunchLeft1 = 0,
    PunchLeft2 = 1,
    PunchLeft3 = 2,
    PunchRight1 = 3,
    PunchRight2 = 4,
    PunchRight3 = 5,
    PunchRight4 = 6,
    StabRight1 = 20,
    StabRight2 = 21,
    StabRight3 = 22,
    DoubleArmHit1 = 30,
    DoubleArmHit2 = 31,
    DoubleArmHit3 = 32,
    BattleAxeHit1 = 40,
    BattleAxeHit2 = 41,
    LowKickLeft1 = 100,
    LowKickRight1 = 101,
    HighKickLeft1 = 102,
    HighKickRight1 = 103,
    HighKickRight2 = 104,
    HighKick360Right1 = 105,
    GroundSmash = 125,
};

}  // namespace Game::Character::CharacterController::Enums

namespace Game::Weapons {

class MeleeWeapon : public Weapon {
    ENGINE_COMPONENT(MeleeWeapon)
public:
    enum class MeleeWeaponType { Hand = 0, Knife = 1, DoubleHand = 2, BattleAxe = 3 };

    MeleeWeaponType MeleeType = MeleeWeaponType::Hand;

    MeleeWeapon() { Archetype = WeaponArchetype::Melee; }

    // The attack move to play now (a random one in the full weapon; the first punch here).
    virtual Character::CharacterController::Enums::MeleeAttackState GetMeleeAttackState() {
        return Character::CharacterController::Enums::MeleeAttackState::PunchLeft1;
    }
};

}  // namespace Game::Weapons
