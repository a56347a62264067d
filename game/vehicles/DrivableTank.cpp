/*
 * Checks the wheel rows before a tank may be driven, then equips it with a pooled gun, and deals
 * heavy damage to vehicles it touches. The gun is taken only after the base class has attached a
 * controller; GetOut and DeInit both give it back.
 */
#include "game/vehicles/DrivableTank.h"

#include "game/foundation/PoolManager.h"
#include "game/hero/Player.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/controllers/TankGunController.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

using Game::Character::CharacterController::HitEntity;

namespace Game::Vehicle {

using Game::GlobalComponent::PoolManager;

// The left row is reported first; a fault in the right one shows only when the left is complete.
std::string DrivableTank::SetupProblem() const {
    auto rowProblem = [](const char* side, const std::vector<Engine::Ref<Engine::WheelCollider>>& row) -> std::string {
        std::size_t present = 0;
        for (const auto& wheel : row) present += wheel.Get() ? 1 : 0;
        // An empty entry fails the row even if enough wheels remain: five entries with four
        // colliders are refused.
        if (present >= MinWheelsPerRow && present == row.size()) return {};
        return fmt::format("the {} wheel row has {} of the {} wheel colliders it needs", side, present, MinWheelsPerRow);
    };
    if (std::string left = rowProblem("left", WheelCollidersLeft); !left.empty()) return left;
    return rowProblem("right", WheelCollidersRight);
}

void DrivableTank::Drive(Game::Character::CharacterController::Player* driver) {
    // Tested before the base Drive, so a refused tank takes nothing from the pool and its state is
    // untouched.
    if (const std::string problem = SetupProblem(); !problem.empty()) {
        Engine::Log::Error("Tank {} cannot be driven: {}", gameObject()->name(), problem);
        return;
    }
    DrivableVehicle::Drive(driver);
    PoolManager* pools = PoolManager::TryInstance();
    // The base Drive can end without a controller, and a gun is then of no use. A gun already held
    // is kept.
    if (!Controller() || !GunController.Get() || gunControll.Get() || !pools) return;
    Engine::GameObject* taken = pools->GetFromPool(GunController.Get());
    auto* gun = taken ? taken->GetComponent<TankGunController>() : nullptr;
    if (!gun) return;
    gunControll = gun;
    pools->AddBeforeReturnEvent(taken, [ref = Engine::Ref<TankGunController>(gun)](Engine::GameObject*) {
        if (TankGunController* returning = ref.Get()) returning->DeInit();
    });
    taken->transform()->SetParent(transform(), false);
    taken->transform()->SetLocalPositionAndRotation(Engine::Vector3::zero, Engine::Quaternion::identity);
    gun->Init(this, driver);
}

void DrivableTank::ReturnGun() {
    TankGunController* gun = gunControll.Get();
    // Emptied first, so GetOut followed by DeInit returns the gun once.
    gunControll = nullptr;
    if (!gun) return;
    if (PoolManager* pools = PoolManager::TryInstance()) pools->ReturnToPool(gun->gameObject());
}

void DrivableTank::GetOut() {
    DrivableVehicle::GetOut();
    ReturnGun();
}

void DrivableTank::DeInit() {
    DrivableVehicle::DeInit();
    ReturnGun();
}

// Does not call the base version, so the ordinary contact handling is skipped for tanks.
void DrivableTank::OnCollisionEnter(const Engine::Collision& collision) {
    Engine::Collider* other = collision.collider();
    Engine::GameObject* object = other ? other->gameObject() : nullptr;
    DrivableVehicle* vehicle = object ? object->GetComponentInParent<DrivableVehicle>() : nullptr;
    // Written before the tests below, so touching anything but a vehicle sets it back to null.
    hitTarget = vehicle;
    // The search through parents finds the tank itself when the other collider is one of its own
    // parts.
    if (!vehicle || vehicle == this || collision.contactCount() == 0) return;
    VehicleStatus* status = vehicle->GetVehicleStatus();
    if (!status) return;
    const Engine::ContactPoint contact = collision.GetContact(0);
    // No hitter is passed with the blow.
    status->OnHit(HitEntity::DamageType::Explosion, nullptr, CrushDamage, contact.point(), contact.normal(), 0.0f);
}

}  // namespace Game::Vehicle
