/*
 * Borrows a pooled gun for a mount point, hands it back, and works out where a shot along the
 * camera's line should go. Nothing is stored here, so the caller keeps the pointer from Take,
 * passes it to CameraShot while the gun is mounted, and gives it to Return at the end.
 */
#include "game/vehicles/controllers/VehicleGuns.h"

#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/TargetManager.h"
#include "game/foundation/PoolManager.h"

using Game::Character::CharacterController::HitEntity;

namespace Game::Vehicle::VehicleGuns {

Game::Weapons::RangedWeapon* Take(Engine::GameObject* prefab, Engine::Transform* parent, Engine::Transform* muzzle,
                                  HitEntity* owner) {
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    if (!prefab || !pools || !parent) return nullptr;
    Engine::GameObject* taken = pools->GetFromPool(prefab);
    auto* gun = taken ? taken->GetComponent<Game::Weapons::RangedWeapon>() : nullptr;
    // An object without the component goes straight back, so a failed Take keeps nothing out of
    // the pool.
    if (!gun) {
        if (taken) pools->ReturnToPool(taken);
        return nullptr;
    }
    taken->transform()->SetParent(parent, false);
    taken->transform()->SetLocalPositionAndRotation(Engine::Vector3::zero, Engine::Quaternion::identity);
    if (muzzle) gun->Muzzle = muzzle;
    // Shots leave the gun itself, not the driver's hold position.
    if (!gun->Muzzle.Get()) gun->Muzzle = taken->transform();
    gun->Init();
    gun->SetWeaponOwner(owner);
    gun->SetScatterCalculateFromMuzzle();
    return gun;
}

void Return(Game::Weapons::RangedWeapon* gun) {
    if (!gun) return;
    gun->DeInit();
    if (auto* pools = Game::GlobalComponent::PoolManager::TryInstance()) pools->ReturnToPool(gun->gameObject());
}

Engine::Vector3 CameraShot(Game::Weapons::RangedWeapon* gun, HitEntity* owner, Game::Weapons::CastResult* result) {
    const Engine::Transform* muzzle = gun->Muzzle.Get() ? gun->Muzzle.Get() : gun->transform();
    auto* targeting = Game::Weapons::TargetManager::Instance();
    if (!targeting) return muzzle->forward();
    Engine::Vector3 direction;
    // ShootFromCamera fills direction as an output argument and returns the cast, which is copied
    // only if the caller asked for it.
    const Game::Weapons::CastResult& cast =
        targeting->ShootFromCamera(owner, gun->ScatterVector(), direction, gun->AttackDistance, gun, false);
    if (result) *result = cast;
    // A zero vector has no unit form, so the muzzle's forward stands in for it.
    return direction.sqrMagnitude() > 0.0f ? direction.normalized() : muzzle->forward();
}

}  // namespace Game::Vehicle::VehicleGuns
