#pragma once
// The weapon layer of a smart NPC: it takes the NPC's weapon case from the pool, hangs it on the hands, equips
// one weapon and reports every frame what the weapon can do; the animator's shooting and melee states make the
// actual attack through it.
#include "game/combat/AttackState.h"
#include "game/combat/weapons/Weapon.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Game::Enemy {

class BaseNPC;
class WeaponForSmartHumanoidNPC;

class SmartHumanoidWeaponController : public Engine::Behaviour {
    ENGINE_COMPONENT(SmartHumanoidWeaponController)
public:
    using HitEntity = Game::Character::CharacterController::HitEntity;
    using Weapon = Game::Weapons::Weapon;

    // The victim and the way of the next attack.
    struct AttackTargetParameters {
        Game::Weapons::AttackMethod AttackMethod = Game::Weapons::AttackMethod::None;
        Engine::Ref<HitEntity> Victim;
    };

    bool DebugLog = false;
    Engine::Ref<Engine::AudioSource> WeaponAudio;
    std::vector<Engine::Ref<Weapon>> Weapons;
    Engine::Ref<HitEntity> controllerOwner;
    Engine::Ref<WeaponForSmartHumanoidNPC> usingWeapons;
    Engine::Ref<WeaponForSmartHumanoidNPC> currentInitedWeapons;
    Engine::Ref<Weapon> currentWeapon;
    AttackTargetParameters attackTargetParameters;
    Game::Character::CharacterController::AttackState attackState;

    void Init(BaseNPC* npc);
    void DeInit();
    // This frame's attack state; without attack only the weapon type is told.
    const Game::Character::CharacterController::AttackState& UpdateAttackState(bool attack);
    void Attack(HitEntity* victim);
    void InvokedAttack();
    void AttackWithWeapon() { InvokedAttack(); }
    void MeleeWeaponAttack(int meleeAttackState);
    // Equips a weapon of that archetype (a ranged one only with ammunition left); false when there is none or
    // the case holds a single weapon.
    bool ActivateWeaponByType(Game::Weapons::WeaponArchetype archetype);
    void ChangeWeapon(Weapon* weapon);
    void InitWeapon(Weapon* weapon);
    void DeInitWeapon();
    void HideWeapon();
    void ShowWeapon();
    // False only for a ranged weapon without any ammunition.
    bool CheckCurrentWeaponAmmoExist() const;
    void CheckReloadOnWakeUp();
    // Unarmed: no archetype.
    bool HasWeapon() const { return currentWeapon.Get() != nullptr; }
    Game::Weapons::WeaponArchetype CurrentArchetype() const;
    Weapon* CurrentWeapon() const { return currentWeapon.Get(); }

    void PerformAttackEvent(Weapon* weapon);
    void InflictDamageEvent(Weapon* weapon, HitEntity* owner, HitEntity* victim, const Engine::Vector3& hitPosition,
                            const Engine::Vector3& hitVector, float defenceReduction);
    void RechargeStartedEvent(Weapon* weapon);
    void MakeShotFlash(Engine::Transform* muzzle, Game::Weapons::ShotSFXType type);

    void OnEnable() override { CheckReloadOnWakeUp(); }
};

}  // namespace Game::Enemy
