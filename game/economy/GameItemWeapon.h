#pragma once
// Face of the items and shop for the floors below: the weapon item the weapon holder equips.
// A weapon item: the weapon template the loadout places in a slot, and the shop's shared bar scales.
#include "game/combat/weapons/Weapon.h"
#include "game/economy/GameItem.h"

#include "engine/core/Ref.h"

namespace Game::Items {

class GameItemWeapon : public GameItem {
    ENGINE_COMPONENT(GameItemWeapon)
public:
    static constexpr float DamageLimit = 300.0f;
    // The shop's damage and attack-speed bars, over every weapon item seen this run; only ever raised
    // (damage, to DamageLimit at most) or lowered (delay).
    static inline float maxDamage = 0.0f;
    static inline float minAttackDelay = 0.0f;

    Engine::Ref<Game::Weapons::Weapon> Weapon;

    void Init() override;
    // The first parameter is a weapon.
    bool SameParametrWithOther(const std::vector<std::any>& parametrs) const override;
};

}  // namespace Game::Items
