/*
 * Widens the shared bar scales by each weapon item's template and matches items by weapon.
 */
#include "game/economy/GameItemWeapon.h"

namespace Game::Items {

void GameItemWeapon::Init() {
    const Game::Weapons::Weapon* weapon = Weapon.Get();
    if (!weapon) return;
    if (weapon->Damage > maxDamage) maxDamage = weapon->Damage;
    if (maxDamage > DamageLimit) maxDamage = DamageLimit;
    // Zero means no delay recorded yet; delays of 0.5, 0.2 and 0.9 leave 0.2.
    if (minAttackDelay == 0.0f || minAttackDelay > weapon->AttackDelay) minAttackDelay = weapon->AttackDelay;
}

bool GameItemWeapon::SameParametrWithOther(const std::vector<std::any>& parametrs) const {
    if (parametrs.empty()) return false;
    return ItemParameter<Game::Weapons::Weapon*>(parametrs[0]) == Weapon.Get();
}

}  // namespace Game::Items
