/*
 * Carries a driving controller through one ride. Init borrows the model parts, records what it
 * needs of the vehicle, hands over camera and controls, and sets IsInitialized last. Each physics
 * step then lets the hero recover and decides anew whether the engine runs or the vehicle is
 * drowning. DeInit gives the parts back and forgets the vehicle, so that the controller can serve
 * another one.
 */
#include "game/vehicles/controllers/VehicleController.h"

#include "game/camera/CameraManager.h"
#include "game/camera/Controls.h"
#include "game/camera/ControlsPanelManager.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/StatsList.h"
#include "game/hero/WaterSensor.h"
#include "game/interface/hud/DangerIndicator.h"
#include "game/interface/audio/RadioManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleSound.h"
#include "game/vehicles/VehicleSpecific.h"

#include "engine/core/Log.h"

#include <exception>

using Game::UI::DangerIndicator;
using Game::GlobalComponent::RadioManager;

using Game::Character::Controls;
using Game::Character::ControlsPanelManager;
using Game::Character::CharacterController::PlayerInteractionsManager;
using Game::Character::Stats::StatsList;

namespace Game::Vehicle {

using Game::GlobalComponent::PoolManager;

void VehicleController::Init(Game::Vehicle::DrivableVehicle* vehicle) {
    if (!vehicle) return;
    if (Game::Vehicle::VehicleSpecific* parts = vehicle->VehicleSpecificPrefab.Get()) {
        if (PoolManager* pools = PoolManager::TryInstance()) {
            Game::Vehicle::VehicleSpecific* copy = pools->GetFromPool(parts);
            VehicleSpecific = copy;
            if (copy) {
                copy->transform()->SetParent(transform(), false);
                copy->transform()->SetLocalPositionAndRotation(Engine::Vector3::zero, Engine::Quaternion::identity);
                // A motorcycle model hands its seat and limb points to the hero.
                copy->gameObject()->SendMessage("registerIKS");
            }
        }
    }
    MainRigidbody = vehicle->MainRigidbody();
    // Must be read before ApplyCenterOfMass below changes it, or the body's own centre would be
    // lost. The base only records it.
    if (Engine::RigidBody* body = MainRigidbody.Get()) primordialCenterOfMass = body->centerOfMass();
    DrivableVehicle = vehicle;
    // The on-screen panel of the kind, in a scene that shows panels.
    if (ControlsPanelManager::Instance()) Controls::SetControlsByVehicle(GetVehicleType());
    SetCameraFollowTarget(vehicle);
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    player = hub ? hub->Player() : nullptr;
    vehicle->ApplyCenterOfMass(vehicle->VehiclePoints.CenterOfMass.Get());

    Engine::AudioSource* engine = EngineAudioSource.Get();
    VehicleSound* sounds = vehicle->SoundsPrefab.Get();
    auto* car = dynamic_cast<CarSpecific*>(VehicleSpecific.Get());
    // The clip played comes from the model's list; the vehicle's sound list only decides whether
    // there is one. A model that is not a CarSpecific starts no sound here.
    if (engine && sounds && !sounds->EngineSounds.empty() && sounds->EngineSounds.front() && car &&
        !car->EngineSounds.empty()) {
        engine->SetClip(car->EngineSounds.front());
        engine->Play();
    }
    IsInitialized = true;
    vehicle->playerDriving = true;
}

namespace {

// The result is used as a factor, so it is never zero or negative: 1.2 stays 1.2, while 0, a
// negative value or a missing hero gives 1.
float DrivingUpgrade(const Game::Character::CharacterController::Player* hero, StatsList stat) {
    const float value = hero ? hero->stats.GetPlayerStat(stat) : 0.0f;
    return value > 0.0f ? value : 1.0f;
}

}  // namespace

float VehicleController::DrivingMaxSpeedUpgrade() const { return DrivingUpgrade(player.Get(), StatsList::DrivingMaxSpeed); }

float VehicleController::CarAccelerationUpgrade() const { return DrivingUpgrade(player.Get(), StatsList::CarAcceleration); }

void VehicleController::SetCameraFollowTarget(Game::Vehicle::DrivableVehicle* vehicle) {
    auto* cameras = Game::Character::CameraManager::Instance();
    if (!cameras || !vehicle) return;
    // The target is set before the mode, so the camera follows the vehicle even when SetMode
    // throws; only the configuration is then skipped.
    cameras->SetCameraTarget(vehicle->transform());
    try {
        cameras->SetMode(CameraModeType, false);
    } catch (const std::exception& e) {
        // A scene without this camera mode keeps the camera it has.
        Engine::Log::Error("{}", e.what());
        return;
    }
    if (Game::Character::Modes::CameraMode* mode = cameras->GetCurrentCameraMode()) mode->SetCameraConfigMode(ConfigName);
}

// An exception costs the rest of this step only: it is logged, and the next step starts afresh.
void VehicleController::FixedUpdate() {
    try {
        StepWhileDriving();
    } catch (const std::exception& e) {
        Engine::Log::Error("{}", e.what());
    }
}

// Recovery comes before the water test, so it goes on while the vehicle drowns. Without a hero the
// engine is still switched, but the warning and the radio are left alone.
void VehicleController::StepWhileDriving() {
    Game::Character::CharacterController::Player* hero = player.Get();
    if (hero) {
        if (RecoversRiderStamina()) hero->stats.stamina.DoFixedUpdate();
        hero->Health.DoFixedUpdate();
    }
    Game::Vehicle::DrivableVehicle* vehicle = DrivableVehicle.Get();
    Game::Character::CharacterController::WaterSensor* sensor = vehicle ? vehicle->WaterSensor.Get() : nullptr;
    // Touching water is not enough; the vehicle must also be marked as deep. Drowning runs again
    // on each such step, so overrides must bear repeated calls.
    if (sensor && sensor->InWater() && vehicle->DeepInWater) {
        Drowning();
        if (hero) {
            if (DangerIndicator* danger = DangerIndicator::Instance()) danger->Activate(DrowningMessage);
            if (RadioManager* radio = RadioManager::Instance()) radio->DisableRadio();
        }
        // Leaving here keeps EnableEngine below from undoing Drowning in the same step.
        return;
    }
    // Called on every step out of deep water, so an engine switched off elsewhere comes back on at
    // the next one.
    EnableEngine();
    if (hero) {
        if (DangerIndicator* danger = DangerIndicator::Instance()) danger->Deactivate();
    }
}

// Leaves playerDriving as it is; the overload without a callback clears it.
void VehicleController::DeInit(const Callback& callbackAfterDeInit) {
    IsInitialized = false;
    if (Engine::AudioSource* engine = EngineAudioSource.Get()) {
        engine->Stop();
        engine->SetClip(nullptr);
    }
    MainRigidbody = nullptr;
    DrivableVehicle = nullptr;
    if (Game::Vehicle::VehicleSpecific* parts = VehicleSpecific.Get()) {
        // The parts go back before the reference is dropped; with no pool manager they are merely
        // forgotten.
        if (PoolManager* pools = PoolManager::TryInstance()) pools->ReturnToPool(parts->gameObject());
    }
    VehicleSpecific = nullptr;
    // Comes last because the callback may hand this controller to the pool, and by then it must
    // hold nothing of the old vehicle.
    if (callbackAfterDeInit) callbackAfterDeInit();
}

void VehicleController::DeInit() {
    // The flag is cleared first because the call below forgets the vehicle. That call is virtual,
    // so a derived controller's own teardown runs, and the empty callback is skipped by the base.
    if (Game::Vehicle::DrivableVehicle* vehicle = DrivableVehicle.Get()) vehicle->playerDriving = false;
    DeInit(Callback());
}

}  // namespace Game::Vehicle
