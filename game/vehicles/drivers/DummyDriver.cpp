#include "game/vehicles/drivers/DummyDriver.h"

#include "game/city/traffic/TrafficDriver.h"
#include "game/foundation/PoolManager.h"
#include "game/vehicles/Autopilot.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleSpecific.h"

namespace Game::Vehicle {

using Game::GlobalComponent::PoolManager;

void DummyDriver::InitDriver(DrivableVehicle* vehicle) {
    PoolManager* pools = PoolManager::TryInstance();
    if (!DriverModel.Get() || !vehicle || !pools) return;
    driverOnVehicle = true;
    Engine::Transform* seat = vehicle->transform();
    Engine::GameObject* model = pools->GetFromPool(DriverModel.Get(), seat->position(), seat->rotation());
    initedDriverModel = model;
    if (model) model->transform()->SetParent(transform(), true);
    localDrivableVehicle = vehicle;
    VehicleSpecific* parts = vehicle->VehicleSpecificPrefab.Get();
    if (!driverStatusGO.Get() && DriverVehStatusPrefab.Get()) {
        Engine::GameObject* status = pools->GetFromPool(DriverVehStatusPrefab.Get());
        driverStatusGO = status;
        if (status) {
            status->transform()->SetParent(model ? model->transform() : transform(), false);
            if (parts) {
                status->transform()->SetLocalPosition(parts->DriverStatusPosition);
                status->transform()->SetLocalEulerAngles(parts->DriverStatusRotation);
            }
            pools->AddBeforeReturnEvent(status, [self = Engine::Ref<DummyDriver>(this)](Engine::GameObject*) {
                if (DummyDriver* driver = self.Get()) driver->driverStatusGO = nullptr;
            });
        }
    }
    if (Engine::GameObject* status = driverStatusGO.Get()) {
        DriverStatus = status->GetComponent<::DriverStatus>();
        if (::DriverStatus* hitTarget = DriverStatus.Get()) hitTarget->Init(gameObject(), vehicle->DriverIsVulnerable());
    }
    vehicle->SetDummyDriver(this);
    pools->AddBeforeReturnEvent(gameObject(), [self = Engine::Ref<DummyDriver>(this)](Engine::GameObject*) {
        DummyDriver* driver = self.Get();
        PoolManager* pools = PoolManager::TryInstance();
        if (driver && pools && driver->driverStatusGO.Get()) pools->ReturnToPool(driver->driverStatusGO.Get());
    });
    DriverDead = false;
    driverIdeal = parts ? parts->Skeleton.Get() : nullptr;
}

void DummyDriver::InitOutOfVehicle(bool force, HitEntity* disturber, bool isReplaceOnRagdoll) {
    (void)force;
    (void)disturber;
    (void)isReplaceOnRagdoll;
    if (!HaveDriver() || !driverOnVehicle) return;
    Leave();
}

void DummyDriver::DropRagdoll(HitEntity* disturber, const Engine::Vector3& direction, bool canWakeUp, bool isOnWater,
                              float waterHight) {
    (void)disturber;
    (void)direction;
    (void)canWakeUp;
    (void)isOnWater;
    (void)waterHight;
    if (!HaveDriver() || !driverOnVehicle) return;
    Leave();
}

void DummyDriver::DriverDie() {
    DriverDead = true;
    DeInitTrafficDriver();
    DrivableVehicle* vehicle = localDrivableVehicle.Get();
    if (!vehicle) return;
    if (auto* autopilot = vehicle->GetComponentInChildren<Autopilot>(true)) autopilot->DropPassangers();
    vehicle->StopVehicle();
}

void DummyDriver::DeInitDriver() {
    PoolManager* pools = PoolManager::TryInstance();
    if (!HaveDriver() || !pools) return;
    pools->ReturnToPool(initedDriverModel.Get());
    initedDriverModel = nullptr;
    driverIdeal = nullptr;
    if (Engine::GameObject* status = driverStatusGO.Get()) pools->ReturnToPool(status);
}

void DummyDriver::DeInitTrafficDriver() {
    DrivableVehicle* vehicle = localDrivableVehicle.Get();
    PoolManager* pools = PoolManager::TryInstance();
    if (!vehicle || !pools) return;
    if (auto* traffic = vehicle->GetComponentInChildren<Game::Traffic::TrafficDriver>(true)) pools->ReturnToPool(traffic->gameObject());
}

void DummyDriver::Leave() {
    driverOnVehicle = false;
    DummyExitEvent.Invoke();
    DummyExitEvent.Clear();
    if (DrivableVehicle* vehicle = localDrivableVehicle.Get()) vehicle->StopVehicle();
    DeInitTrafficDriver();
    DeInitDriver();
    if (PoolManager* pools = PoolManager::TryInstance()) pools->ReturnToPool(gameObject());
}

}  // namespace Game::Vehicle
