#pragma once
// A character's weapon holder. Only what the foundation and the hero's body call exists so far; completed
// with the combat subsystem (slots, the damage hand-off, sounds, the ammunition text).
#include "game/combat/Weapon.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

class HitEntity;

enum class AttackMethod { None = -1, Attack = 0, AttackByDirection = 1, AttackEntity = 2 };

// The recorded attack request.
class AttackTargetParameters {
public:
    ::AttackMethod AttackMethod = ::AttackMethod::None;
    Engine::Ref<HitEntity> Victim;
    Engine::Vector3 Direction;
};

class WeaponController : public Engine::Behaviour {
    ENGINE_COMPONENT(WeaponController)
public:
    // Weapons for selection by kind; the fists are the one listed as Fists.
    std::vector<Engine::Ref<Weapon>> Weapons;
    // The weapon in hand, or none.
    Engine::Ref<Weapon> currentWeapon;
    AttackTargetParameters attackTargetParameters;
    bool Locked = false;

    Weapon* CurrentWeapon() const { return currentWeapon.Get(); }

    // De-initialises the current weapon when there is one.
    void Deinitialization() {
        if (Weapon* weapon = currentWeapon.Get()) weapon->DeInit();
    }

    // Hooks of the humanoid's aim input.
    void Aim() {}
    void Hold() {}
    // Record what the next animation-timed trigger attacks (only while a weapon is in hand).
    void Attack();
    void Attack(HitEntity* victim);
    void Attack(const Engine::Vector3& direction);
    // Makes the first listed weapon of that kind current; false when none is listed.
    bool ActivateWeaponByType(WeaponArchetype archetype);
    // Makes the fists current unless the weapon set is locked.
    void ActivateFists();
    // A gun with an empty cartridge finishes its reload at once.
    void CheckReloadOnWakeUp();
    bool CheckIsThisWeaponControllerWeapon(const Weapon* weapon) const { return weapon && weapon == currentWeapon.Get(); }

private:
    void MakeCurrent(Weapon* weapon);
};
