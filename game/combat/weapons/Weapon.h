#pragma once
// Base of every hand weapon: fists, melee weapons, guns, projectile launchers, the fire-eyes beam. It knows
// its owner, its damage and damage type, its cooldown and its sounds, and attacks in three ways: straight
// ahead, in a direction, or at a victim. Whoever makes a weapon current connects its two events (one
// receiver each) and clears them when it puts the weapon away.
#include "game/combat/weapons/WeaponEnums.h"
#include "game/hero/damage/WeaponNameList.h"
#include "game/hero/damage/DamageType.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Weapons {

class Weapon : public Engine::Behaviour {
    ENGINE_COMPONENT(Weapon)
public:
    using DamageType = Game::Character::CharacterController::DamageType;
    // (weapon)
    using AttackEvent = Engine::Event<Weapon*>;
    // (weapon, owner, victim, hit position, hit vector, defence reduction)
    using DamageEvent = Engine::Event<Weapon*, Game::Character::CharacterController::HitEntity*,
                                      Game::Character::CharacterController::HitEntity*, const Engine::Vector3&,
                                      const Engine::Vector3&, float>;

    bool DebugLog = false;
    WeaponArchetype Archetype = WeaponArchetype::Ranged;
    WeaponTypes Type = WeaponTypes::None;
    AmmoTypes AmmoType = AmmoTypes::None;
    Game::Character::CharacterController::WeaponNameList WeaponNameInList =
        Game::Character::CharacterController::WeaponNameList::None;
    std::string Name;
    // Metres; 0 or less is replaced when the weapon starts.
    float AttackDistance = 0.0f;
    // One hit before multipliers; 0 or less becomes 1 when the weapon starts.
    float Damage = 1.0f;
    DamageType WeaponDamageType = DamageType::Bullet;
    // Handed to OnHit with every hit.
    float DefenceIgnorence = 0.0f;
    // Seconds between two attacks; 0 or less becomes 1 when the weapon starts.
    float AttackDelay = 1.0f;
    std::shared_ptr<Engine::AudioClip> SoundAttack;
    std::shared_ptr<Engine::AudioClip> SoundHit;
    std::shared_ptr<Engine::Sprite> image;
    bool Unique = false;
    std::vector<Engine::Ref<Engine::GameObject>> WeaponObjects;
    // Shifts the hero's look-at point while he aims or attacks with this weapon.
    Engine::Vector2 AimOffset;
    // Game time of the last performed attack.
    float lastAttackTime = 0.0f;
    AttackEvent PerformAttackEvent;
    DamageEvent InflictDamageEvent;

    Game::Character::CharacterController::HitEntity* WeaponOwner() const { return weaponOwner.Get(); }
    void SetWeaponOwner(Game::Character::CharacterController::HitEntity* owner) { weaponOwner = owner; }
    bool IsOnCooldown() const;

    // Fills in the range, damage and cooldown left at 0 or less in the editor.
    void Start() override;
    // Taken into use: the owner is the nearest hit entity at or above the weapon (a body part stands for the
    // entity it reroutes to).
    virtual void Init();
    virtual void DeInit() {}
    virtual void Attack(Game::Character::CharacterController::HitEntity* owner) = 0;
    virtual void Attack(Game::Character::CharacterController::HitEntity* owner, const Engine::Vector3& direction) = 0;
    virtual void Attack(Game::Character::CharacterController::HitEntity* owner,
                        Game::Character::CharacterController::HitEntity* victim) = 0;

    // Plays the clip once on the source when both exist.
    static void PlaySound(Engine::AudioSource* source, const std::shared_ptr<Engine::AudioClip>& clip);
    void PlayAttackSound(Engine::AudioSource* source) const { PlaySound(source, SoundAttack); }
    // SoundHit once at that point.
    void PlayHitSound(const Engine::Vector3& position) const;

protected:
    // The range that 0 or less stands for: the game camera's far clip distance.
    static float GameCameraFarClip();

    Engine::Ref<Game::Character::CharacterController::HitEntity> weaponOwner;
};

}  // namespace Game::Weapons
