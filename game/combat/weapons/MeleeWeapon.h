#pragma once
// A melee weapon (fists, knife, bat, battle axe): its damage lands through trigger colliders that open for a
// window of each attack animation. The attack decision asks it for a random attack move; when the animator
// starts that move, the weapon opens the matching trigger from a fifth of the move's length to its end.
#include "game/combat/weapons/Weapon.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <optional>
#include <vector>

namespace Game::Character::CharacterController {
class Player;
}

namespace Game::Character::CharacterController::Enums {

// The melee animation states; the animator's integer "Melee" carries them.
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

class MeleeDamageTrigger;

class MeleeWeapon : public Weapon {
    ENGINE_COMPONENT(MeleeWeapon)
public:
    using MeleeAttackState = Game::Character::CharacterController::Enums::MeleeAttackState;

    enum class MeleeWeaponType { Hand = 0, Knife = 1, DoubleHand = 2, BattleAxe = 3 };

    class MeleeAnim {
    public:
        MeleeAttackState AnimationState = MeleeAttackState::PunchLeft1;
        Engine::Ref<MeleeDamageTrigger> DamageTrigger;
        // Seconds; divided by the attack speed.
        float AnimationLength = 1.0f;
    };

    // Radius of the hit alarm.
    static constexpr int AlarmRange = 5;

    MeleeWeaponType MeleeType = MeleeWeaponType::Hand;
    std::vector<MeleeAnim> MeleeAnimations;
    // The hero's attack speed last applied.
    float meleeWeaponPlayerAttackSpeed = 1.0f;
    // AttackDelay as the editor set it.
    float baseDelay = 0.0f;
    // The editor lengths of the animations, once the upgrades are set up.
    std::optional<std::vector<float>> animationsLength;
    Engine::Ref<Game::Character::CharacterController::Player> player;

    MeleeWeapon() {
        Archetype = WeaponArchetype::Melee;
        WeaponDamageType = DamageType::MeleeHit;
    }

    void Start() override;
    void Init() override;
    void DeInit() override;
    // Melee weapons strike through their triggers only.
    void Attack(Game::Character::CharacterController::HitEntity*) override {}
    void Attack(Game::Character::CharacterController::HitEntity*, const Engine::Vector3&) override {}
    void Attack(Game::Character::CharacterController::HitEntity*,
                Game::Character::CharacterController::HitEntity*) override {}

    // Idle on cooldown, None without animations, else a random animation's move.
    MeleeAttackState GetMeleeAttackState();
    // Opens the damage window of every animation of that move and raises the attack event; the hero's swing
    // also alarms the NPCs nearby.
    void MeleeAttack(int attackState);
    // Applies the hero's melee attack speed when it is higher than the last one applied.
    void UpdateStats(Game::Character::CharacterController::Player* hero);
    void SetDamage(float newDamage);
    void InitUpgrades();
    // Cooldown and damage windows shortened by the attack speed.
    void UpdateDelay(float attackSpeed);
    void DamageTriggerActivator(bool activate);
    void HitAlarm();

private:
    Engine::Routine TriggerController(Engine::Ref<MeleeDamageTrigger> trigger, float timer, bool status);
    static float HeroAttackSpeed(const Game::Character::CharacterController::Player* hero);
};

}  // namespace Game::Weapons
