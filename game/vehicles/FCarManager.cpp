/*
 * Swaps the hero's car for a pooled one and back again, with rccCar, orignalCar_ and originalTag_
 * as the state the two halves share. sitOnCar fills these and starts SeatingRoutine; exitCar reads
 * them, undoes the swap and starts ExitRoutine. The routines hold the steps that have to wait a
 * moment, so PlayerInteractionsManager hears of a finished entry or exit some time after the call
 * itself has returned.
 */
#include "game/vehicles/FCarManager.h"

#include "game/camera/CameraManager.h"
#include "game/camera/Controls.h"
#include "game/camera/ControlsPanelManager.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/PackageCarController.h"
#include "game/vehicles/PackageFollowCamera.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/rccExF.h"

#include "engine/core/Log.h"

using Game::Character::Controls;
using Game::Character::ControlsPanelManager;
using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Game::Vehicle {

using Game::GlobalComponent::PoolManager;

void FCarManager::Awake() {
    instance = this;
    rccOverride = true;
}

// Only the manager that still holds instance clears the two statics, so destroying an older one
// after a newer one has run Awake leaves the newer in charge.
void FCarManager::OnDestroy() {
    // Without the manager the game's own controller drives every car again.
    if (instance == this) {
        instance = nullptr;
        rccOverride = false;
    }
}

// A null target is ignored and the cameras keep the one they have.
void FCarManager::SetCameraFollowTarget(Engine::Transform* target) {
    if (auto* cameras = Game::Character::CameraManager::Instance(); cameras && target) cameras->SetCameraTarget(target);
}

// The refusals all come before the first change to the game's car, the hero or the cameras. A new
// check belongs among them, or a false result would leave a half-made swap behind.
bool FCarManager::sitOnCar(DrivableVehicle* orignalCar) {
    PoolManager* pools = PoolManager::TryInstance();
    Engine::GameObject* prefab = orignalCar ? orignalCar->VehicleRccPrefab.Get() : nullptr;
    if (!pools || !prefab) return false;
    Engine::Transform* carTransform = orignalCar->transform();
    auto* package = pools->GetFromPool(prefab->GetComponent<PackageCarController>(), carTransform->position(),
                                       carTransform->rotation());
    if (!package) return false;
    rccCar = package->gameObject();
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    if (hub) hub->rccRB = package->Body();

    orignalCar_ = orignalCar->gameObject();
    // Read before the tag is overwritten, because exitCar gives back whatever is stored here.
    originalTag_ = orignalCar_->tag();
    orignalCar_->SetTag("Untagged");
    orignalCar_->SetActive(false);
    rccCar->SetActive(true);

    if (Engine::GameObject* rig = rccCamera.Get()) rig->SetActive(true);
    if (PackageFollowCamera* follow = rccCameraScript.Get()) follow->SetTarget(rccCar.Get());
    SetCameraFollowTarget(rccCar->transform());
    if (Engine::GameObject* camera = origCamera.Get()) camera->SetActive(false);

    // The holder goes under the car and the hero under the holder, both with a zero local pose, so
    // he ends up at the car's origin and moves with it.
    if (Engine::GameObject* hero = playerGO.Get()) {
        if (auto* player = hero->GetComponent<Game::Character::CharacterController::Player>())
            player->playerRccSitFunc(true);
        if (Engine::GameObject* holder = playerContainer.Get()) {
            holder->transform()->SetParent(rccCar->transform(), false);
            holder->transform()->SetLocalPositionAndRotation(Engine::Vector3::zero, Engine::Quaternion::identity);
            hero->transform()->SetParent(holder->transform(), false);
            hero->transform()->SetLocalPositionAndRotation(Engine::Vector3::zero, Engine::Quaternion::identity);
        }
    }
    StartRoutine(SeatingRoutine());
    return true;
}

// Runs on after sitOnCar has returned: sitInCarF comes after 1 s and the car controls after 1.5 s
// (1 + 0.5). rccCar is looked up after the wait, not before, since exitCar may have emptied it in
// the meantime.
Engine::Routine FCarManager::SeatingRoutine() {
    if (ControlsPanelManager* panels = ControlsPanelManager::Instance()) panels->closeActivePanel();
    co_await Engine::WaitSeconds(SitDelay);
    if (Engine::GameObject* car = rccCar.Get()) {
        if (auto* seat = car->GetComponent<rccExF>()) seat->sitInCarF();
    }
    co_await Engine::WaitSeconds(SeatedDelay);
    if (PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance()) hub->afterSitRoutine_rccO();
    if (ControlsPanelManager::Instance()) Controls::SetControlsByVehicle(VehicleType::Car);
}

// The order matters: the pose is copied while the package car is still held, and the hero and his
// holder are taken off it before it goes back to the pool.
void FCarManager::exitCar() {
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    // Done ahead of the early return, so the reference is dropped even when there is no swap to
    // undo.
    if (hub) hub->rccRB = nullptr;
    Engine::GameObject* original = orignalCar_.Get();
    Engine::GameObject* package = rccCar.Get();
    if (!original || !package) return;
    original->transform()->SetPositionAndRotation(package->transform()->position(), package->transform()->rotation());
    // The hero's holder leaves with him, not with the pooled car.
    if (Engine::GameObject* hero = playerGO.Get()) hero->transform()->SetParent(nullptr, true);
    // The hero is already detached at this point; moving the holder first would carry him along
    // with it.
    reset_rcContainer();
    package->SetActive(false);
    if (PoolManager* pools = PoolManager::TryInstance()) pools->ReturnToPool(package, false);
    // With this empty, a second exitCar stops at the check near the top.
    rccCar = nullptr;
    original->SetActive(true);
    original->SetTag(originalTag_);

    auto* vehicle = original->GetComponent<DrivableVehicle>();
    if (auto* own = original->GetComponent<VehicleController>()) own->DeInit();
    if (vehicle) vehicle->exitVehicle_R();

    if (Engine::GameObject* rig = rccCamera.Get()) rig->SetActive(false);
    if (Engine::GameObject* manager = origCamManager.Get()) manager->SetActive(true);
    if (Engine::GameObject* camera = origCamera.Get()) camera->SetActive(true);

    if (Engine::GameObject* hero = playerGO.Get()) {
        // The exit position is asked for only now that the vehicle has taken over the package
        // car's pose.
        if (vehicle) hero->transform()->SetPosition(vehicle->GetExitPosition(true));
        hero->SetActive(true);
        if (auto* player = hero->GetComponent<Game::Character::CharacterController::Player>())
            player->playerRccSitFunc(false);
        SetCameraFollowTarget(hero->transform());
    }
    StartRoutine(ExitRoutine());
}

// Two equal waits in a row: exitRoutineRcOveride runs after 0.5 s and the button reset after 1 s.
Engine::Routine FCarManager::ExitRoutine() {
    co_await Engine::WaitSeconds(ExitDelay);
    if (PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance()) hub->exitRoutineRcOveride();
    co_await Engine::WaitSeconds(ExitDelay);
    if (PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance()) hub->ResetGetInOutButtons();
}

// Passing false keeps the holder's local pose, which sitOnCar has set to zero, so after a ride it
// lands on the manager's own origin.
void FCarManager::reset_rcContainer() {
    if (Engine::GameObject* holder = playerContainer.Get()) holder->transform()->SetParent(transform(), false);
}

}  // namespace Game::Vehicle
