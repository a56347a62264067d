/*
 * Adds a tilt lock and a pooled gun to the base vehicle's driving cycle. Drive sets up both after
 * the base class has attached a controller, and GetOut undoes both; DeInit also returns the gun,
 * for a mech that is put away while driven.
 */
#include "game/vehicles/DrivableMech.h"

#include "game/foundation/PoolManager.h"
#include "game/hero/Player.h"
#include "game/vehicles/controllers/MechAnimationController.h"
#include "game/vehicles/controllers/MechGunController.h"

#include "engine/core/Log.h"

namespace Game::Mech {

using Game::GlobalComponent::PoolManager;
using Engine::RigidbodyConstraints;

MechGunController* DrivableMech::GunController() const { return gunControll.Get(); }

void DrivableMech::Init() {
    DrivableVehicle::Init();
    CalculateInertiaTensor();
    if (!AnimationController.Get()) AnimationController = GetComponent<MechAnimationController>();
}

void DrivableMech::DeInit() {
    DrivableVehicle::DeInit();
    ReturnGun();
    // Besides recomputing the inertia this clears the angular velocity, so the mech does not keep
    // its spin.
    CalculateInertiaTensor();
}

void DrivableMech::FreezeRotation(bool freeze) {
    Engine::RigidBody* body = MainRigidbody();
    if (!body) return;
    if (freeze) {
        // This replaces the whole constraint set, so position locks set earlier are dropped too.
        // Turning about y stays free, which the mech needs to change heading.
        body->SetConstraints(static_cast<RigidbodyConstraints>(static_cast<int>(RigidbodyConstraints::FreezeRotationX) |
                                                               static_cast<int>(RigidbodyConstraints::FreezeRotationZ)));
        return;
    }
    // Only the rotation bits are cleared; position locks survive.
    const int kept = static_cast<int>(body->constraints()) & ~static_cast<int>(RigidbodyConstraints::FreezeRotation);
    body->SetConstraints(static_cast<RigidbodyConstraints>(kept));
}

void DrivableMech::Drive(Game::Character::CharacterController::Player* driver) {
    // Looked up again so that driving does not depend on Init having found the component.
    if (!AnimationController.Get()) AnimationController = GetComponent<MechAnimationController>();
    if (!AnimationController.Get()) {
        Engine::Log::Error("Mech {} cannot be driven: it has no MechAnimationController", gameObject()->name());
        return;
    }
    DrivableVehicle::Drive(driver);
    // The base Drive can end without a controller, for instance with no pool or when a package car
    // takes over. The mech then gets neither the tilt lock nor a gun.
    if (!Controller()) return;
    FreezeRotation(true);
    PoolManager* pools = PoolManager::TryInstance();
    // The test of gunControll keeps a repeated Drive from taking a second gun.
    if (!GunControllerPrefab.Get() || gunControll.Get() || !pools) return;
    Engine::GameObject* taken = pools->GetFromPool(GunControllerPrefab.Get());
    auto* gun = taken ? taken->GetComponent<MechGunController>() : nullptr;
    if (!gun) return;
    gunControll = gun;
    pools->AddBeforeReturnEvent(taken, [ref = Engine::Ref<MechGunController>(gun)](Engine::GameObject*) {
        if (MechGunController* returning = ref.Get()) returning->DeInit();
    });
    taken->transform()->SetParent(transform(), false);
    taken->transform()->SetLocalPositionAndRotation(Engine::Vector3::zero, Engine::Quaternion::identity);
    gun->Init(this, driver);
}

void DrivableMech::ReturnGun() {
    MechGunController* gun = gunControll.Get();
    // Emptied first, so DeInit after GetOut finds no gun and returns nothing twice.
    gunControll = nullptr;
    if (!gun) return;
    if (PoolManager* pools = PoolManager::TryInstance()) pools->ReturnToPool(gun->gameObject());
}

void DrivableMech::GetOut() {
    DrivableVehicle::GetOut();
    FreezeRotation(false);
    ReturnGun();
}

}  // namespace Game::Mech
