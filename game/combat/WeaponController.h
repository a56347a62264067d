#pragma once
// A character's weapon holder. Only what the foundation calls exists so far; completed with the combat
// subsystem.
#include "game/combat/Weapon.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class WeaponController : public Engine::Behaviour {
    ENGINE_COMPONENT(WeaponController)
public:
    // The weapon in hand, or none.
    Engine::Ref<Weapon> currentWeapon;

    // De-initialises the current weapon when there is one.
    void Deinitialization() {
        if (Weapon* weapon = currentWeapon.Get()) weapon->DeInit();
    }
};
