/*
 * Listens to the gun on the same object while enabled and answers its finished attacks with an
 * explosion taken from the pool.
 */
#include "game/vehicles/controllers/LauncherBlast.h"

#include "game/combat/effects/Explosion.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/foundation/PoolManager.h"

namespace Game::Vehicle {

void LauncherBlast::OnEnable() {
    if (auto* gun = GetComponent<Game::Weapons::RangedWeapon>())
        subscription = gun->AfterAttackEvent.Add(Engine::Bind(this, &LauncherBlast::OnShot));
}

// Unsubscribing here keeps a gun that is disabled and enabled again from setting off two
// explosions per shot.
void LauncherBlast::OnDisable() {
    if (auto* gun = GetComponent<Game::Weapons::RangedWeapon>()) gun->AfterAttackEvent.Remove(subscription);
    subscription = {};
}

void LauncherBlast::OnShot(Game::Weapons::Weapon* weapon) {
    auto* gun = dynamic_cast<Game::Weapons::RangedWeapon*>(weapon);
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    if (!gun || !pools || !ExplosionPrefab.Get()) return;
    Engine::GameObject* taken = pools->GetFromPool(ExplosionPrefab.Get(), gun->LastHitPosition, Engine::Quaternion::identity);
    auto* blast = taken ? taken->GetComponent<Game::Effects::Explosion>() : nullptr;
    if (!blast) return;
    // Counted only once an Explosion was obtained; a missing pool, template or component leaves
    // the count unchanged.
    ++blasts;
    blast->Init(gun->WeaponOwner(), MaxDamage, ExplosionRange, {});
}

}  // namespace Game::Vehicle
