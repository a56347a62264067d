// Getting out: the exit by vehicle kind with its jump-outs, the swim-out in deep water, what is restored after
// every exit, death at the wheel, the instant entry and exit of the robot-car transformation, the package-car
// exit and the button reset after an explosion.
#include "game/ads/analytics/GameUtils.h"
#include "game/camera/CameraManager.h"
#include "game/camera/Controls.h"
#include "game/camera/ControlsPanelManager.h"
#include "game/combat/weapons/ThrowController.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerDieManager.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/hud/MiniMap.h"
#include "game/interface/audio/MusicManager.h"
#include "game/interface/audio/RadioManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/FCarManager.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/controllers/VehicleController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using Game::Ads::GameUtils;
using Game::UI::MiniMap;
using Game::GlobalComponent::MusicManager;
using Game::GlobalComponent::RadioManager;
using Game::Vehicle::VehicleType;
using Game::Vehicle::VehicleTypeName;

namespace Game::Character::CharacterController {

using Game::Vehicle::DrivableVehicle;

namespace {

Game::Character::CameraManager* Cameras() { return Game::Character::CameraManager::Instance(); }

// A vehicle with no main rigidbody reads as speed 0, so with a jump threshold above zero its rider
// takes the ordinary exit and not the jump.
float BodySpeed(DrivableVehicle& vehicle) {
    const Engine::RigidBody* body = vehicle.MainRigidbody();
    return body ? body->velocity().magnitude() : 0.0f;
}

// Does nothing when the camera manager or its current mode is absent, so callers need no check of
// their own.
void SetCurrentCameraSet(const char* set) {
    auto* cameras = Cameras();
    if (auto* mode = cameras ? cameras->GetCurrentCameraMode() : nullptr) mode->SetCameraConfigMode(set);
}

}  // namespace

// Four things must hold: a last vehicle, no skeleton tweak under way, inVehicle set and no move to
// a seat in progress. A missing animation controller does not block the exit. DieInCar clears
// MovePlayerToVehicle and stops the tweaking before it asks for the exit, since this test would
// otherwise refuse it.
bool PlayerInteractionsManager::IsPossibleGetOut() const {
    const auto* controller = animationController();
    return LastDrivableVehicle.Get() && !(controller && controller->tweakStart) && inVehicle && !MovePlayerToVehicle;
}

// The hero is first taken out of the vehicle, by water or by kind, and only then are radio,
// camera, controls and map handed back to him. The flags change last. With isRaggdol set, a
// motorbike is left without the jump-out and the camera keeps the target it has.
void PlayerInteractionsManager::GetOutFromVehicle(bool isRaggdol) {
    Engine::Log::Debug("get out button pressed:  ");
    Game::Character::CharacterController::Player* hero = Player();
    if (!IsPossibleGetOut() || !hero) return;
    Engine::Log::Debug("possible to get out true:  ");
    // The package car's manager puts the car back and the hero out itself, and clears the flags after its exit.
    if (Game::Vehicle::FCarManager* package = Game::Vehicle::FCarManager::instance.Get(); package && package->rccCar.Get()) {
        package->exitCar();
        return;
    }
    // IsPossibleGetOut has just tested this reference, so the pointer is used below without
    // another null check.
    DrivableVehicle* vehicle = LastDrivableVehicle.Get();
    const VehicleType kind = vehicle->GetVehicleType();
    // Deep water takes precedence over the vehicle kind: the speed is not looked at, no jump-out
    // is played and the exit is not logged.
    if (vehicle->DeepInWater) {
        // He swims out where he sits.
        hero->transform()->SetParent(nullptr, true);
        ResetCharacterHipsParent();
        SetHeroRootModelActive(true);
        hero->GetInOutVehicle(false, false, vehicle, true);
        YawOnly();
        if (kind == VehicleType::Motorbike) precautionaryMeasure();
    } else {
        ExitByKind(vehicle, isRaggdol);
        GameUtils::Log_VehicleEnterExit(VehicleTypeName(kind), false);
    }
    RadioOffMusicOn(vehicle);
    if (auto* cameras = Cameras()) {
        cameras->ResetCameraMode();
        SetCurrentCameraSet("Default");
        if (!isRaggdol) cameras->SetCameraTarget(hero->transform());
    }
    if (ControlsPanelManager::Instance()) Controls::SetControlsSubPanel(ControlsType::Character, 0);
    if (MiniMap* map = MiniMap::Instance()) map->Target = map->firstTarget();
    vehicle->GetOut();
    hero->ProceedDriverStatus(vehicle, false, 0.0f);
    // The third argument delays both buttons, so the get-in button does not come up at once under
    // the finger that pressed get-out. A vehicle that cannot be entered again is not offered here;
    // the buttons are then left to the next SlowUpdate.
    if (vehicle->IsAbleToEnter()) SwitchInOutVehicleButtons(true, false, true);
    // From here on IsPossibleGetOut refuses a second exit, because inVehicle is down.
    // LastDrivableVehicle is not cleared, so it still names the vehicle he left.
    LeftVehicle();
}

// Only moves the hero out; the steps common to all kinds stay in GetOutFromVehicle, which runs
// them afterwards even for a kind that has no case here.
void PlayerInteractionsManager::ExitByKind(DrivableVehicle* vehicle, bool isRaggdol) {
    Game::Character::CharacterController::Player* hero = Player();
    switch (vehicle->GetVehicleType()) {
        case VehicleType::Car: ExitCar(vehicle); break;
        case VehicleType::Motorbike: ExitMotorbike(vehicle, isRaggdol); break;
        case VehicleType::Bicycle:
            ResetCharacterHipsParent();
            SwitchSkeletons(false, true);
            hero->GetInOutVehicle(false, false, vehicle, false);
            break;
        case VehicleType::Tank: ExitTank(vehicle); break;
        case VehicleType::Copter: ExitHelicopter(vehicle); break;
        case VehicleType::Mech:
            ExitTank(vehicle);
            SetCurrentCameraSet("Default");
            break;
        default: break;
    }
}

// The speed decides before the car is stopped, so a jump leaves it rolling, while the ordinary
// exit brakes it first. If DropFromSpeedCar were 8, a car at 8 with an exit animation is jumped
// from, one at 7.9 is stopped and left normally. A fast car without an exit animation also takes
// the ordinary way.
void PlayerInteractionsManager::ExitCar(DrivableVehicle* vehicle) {
    Engine::Log::Info("GET IN CAR or OUT  False");
    // The package car leaves through its own manager, which calls exitRoutineRcOveride.
    if (customVehicleControlOverride) {
        if (Game::Vehicle::FCarManager* package = Game::Vehicle::FCarManager::instance.Get()) package->exitCar();
        return;
    }
    Game::Vehicle::VehicleController* controller = vehicle->Controller();
    // A car with no controller, or one whose controller does not permit an exit, sets this flag.
    // It matters only to the ordinary exit, which passes it on as the last argument; the jump does
    // not read it.
    const bool crash = !controller || !controller->EnabledToExit();
    if (BodySpeed(*vehicle) >= DropFromSpeedCar && vehicle->HasExitAnimation()) {
        ResetCharacterHipsParent();
        Player()->JumpOutFromVehicle(true, JumpOutFromCarAnimationLenght, true, true, false, false, vehicle);
        return;
    }
    if (controller) controller->StopVehicle(true);
    ResetCharacterHipsParent();
    Player()->GetInOutVehicle(false, false, vehicle, crash);
    YawOnly();
}

// Two thresholds apply. If they were 5 for the jump and 15 for the fast one, a bike at 3 is
// stopped and left normally, at 10 the rider jumps with the third argument false, and at 20 he
// jumps with it true. A ragdoll exit takes the ordinary branch at any speed.
void PlayerInteractionsManager::ExitMotorbike(DrivableVehicle* vehicle, bool isRaggdol) {
    Game::Character::CharacterController::Player* hero = Player();
    hero->setHPosZ();
    // Read before anything touches the bike, because both thresholds must judge the speed it had
    // while he was still riding.
    const float speed = BodySpeed(*vehicle);
    if (speed >= DropFromSpeedMoto && !isRaggdol) {
        hero->transform()->SetParent(nullptr, true);
        ResetCharacterHipsParent();
        hero->ResetRotation();
        hero->JumpOutFromVehicle(true, JumpOutFromMotoAnimationLenght, speed >= DropFromSpeedFastMoto, true, false, false, vehicle);
        // With its constraints lifted the riderless bike is free to move and turn on every axis,
        // so it can fall over. The stopped bike in the other branch keeps its constraints.
        if (Engine::RigidBody* body = vehicle->MainRigidbody()) body->SetConstraints(Engine::RigidbodyConstraints::None);
    } else {
        ResetCharacterHipsParent();
        hero->ResetRotation();
        vehicle->StopVehicle();
        hero->GetInOutVehicle(false, false, vehicle, isRaggdol);
    }
    hero->setHPosZ();
    if (auto* controller = animationController()) controller->moto_sitting(false);
}

// Speed plays no part here: OnGround alone chooses between stepping out and jumping.
void PlayerInteractionsManager::ExitHelicopter(DrivableVehicle* vehicle) {
    ResetCharacterHipsParent();
    // The helicopter's ground flag (true without its flight controller).
    if (vehicle->OnGround) {
        Player()->GetInOutVehicle(false, false, vehicle, false);
    } else {
        // The last four flags are the exact reverse of those in the car's jump: the first two are
        // off and the last two on.
        Player()->JumpOutFromVehicle(true, JumpOutFromHelicopterAnimationLenght, false, false, true, true, vehicle);
    }
}

// Serves both Tank and Mech. The hero's root model is switched on before he is moved out, a step
// the other kinds on land do not take.
void PlayerInteractionsManager::ExitTank(DrivableVehicle* vehicle) {
    ResetCharacterHipsParent();
    SetHeroRootModelActive(true);
    Player()->GetInOutVehicle(false, false, vehicle, false);
}

// Switched on, the hero's skeleton goes under the parent of the vehicle's seat skeleton; switched
// off, it returns under his own model. The rebind flag acts on a different animator each way: the
// bicycle's when on, the hero's when off. Asking for it when on requires LastDrivableVehicle to be
// a bicycle, otherwise it throws.
void PlayerInteractionsManager::SwitchSkeletons(bool on, bool isAnimatorRebind) {
    Game::Character::CharacterController::Player* hero = Player();
    Engine::Transform* skeleton = skeletonOfCharacter.Get();
    if (!hero || !skeleton) return;
    if (on) {
        Engine::Transform* seat = skeletonInVehicleYXC.Get();
        Engine::Transform* holder = seat ? seat->parent() : nullptr;
        if (!holder) return;
        skeleton->SetParent(holder, true);
        // The seat leaves its holder and returns to it in the next line. The two calls belong
        // together: after the first alone the seat would hang under this object instead of the
        // vehicle.
        seat->SetParent(transform(), true);
        seat->SetParent(holder, true);
        if (isAnimatorRebind) {
            DrivableVehicle* bike = LastDrivableVehicle.Get();
            if (!bike || bike->GetVehicleType() != VehicleType::Bicycle) throw Engine::Error("SwitchSkeletons: the vehicle is not a bicycle");
            if (auto* animator = bike->GetComponent<Engine::Animator>()) animator->Rebind();
        }
        return;
    }
    Engine::GameObject* model = hero->rootModel.Get();
    // A hero whose model is his skeleton root has nothing to move back.
    if (model && model->transform() != skeleton) skeleton->SetParent(model->transform(), true);
    if (!isAnimatorRebind) return;
    auto* controller = animationController();
    if (Engine::Animator* animator = controller ? controller->MainAnimator() : nullptr) animator->Rebind();
    // Done after the rebind so that the skeleton ends exactly at the model's origin. Without the
    // rebind flag this line is not reached, and the skeleton is only reparented.
    if (model && model->transform() != skeleton) skeleton->SetLocalPositionAndRotation(Engine::Vector3::zero, Engine::Quaternion::identity);
}

// --- death and the instant ways in and out ----------------------------------------------------------------------

void PlayerInteractionsManager::DieInCar() {
    // The death is reported first, while he still counts as seated. The exit comes after it and
    // needs inVehicle to be set, so nothing before it may clear that flag.
    if (!inVehicle) return;
    using Game::Character::CharacterController::PlayerDieManager;
    if (PlayerDieManager* deaths = PlayerDieManager::Instance()) {
        // Set ahead of the call so that it is already true while OnPlayerDie runs.
        deaths->dieInCar = true;
        deaths->OnPlayerDie();
    }
    if (auto* cameras = Cameras()) {
        try {
            cameras->SetMode(Game::Character::Modes::Type::Dead);
        } catch (const Engine::Error& error) {
            // A camera that cannot change mode is only logged; the dead hero must still be taken
            // out of the vehicle below.
            Engine::Log::Error("{}", error.what());
        }
    }
    MovePlayerToVehicle = false;
    doorTarget_ = nullptr;
    StopTweakingSkeleton();
    Game::Character::CharacterController::Player* hero = Player();
    if (!hero) return;
    if (hero->IsTransformer) {
        InstantExitVehicle();
        return;
    }
    // Kept as a reference and read again after the exit, because a plain pointer would not show
    // that the vehicle had gone in the meantime.
    const Engine::Ref<DrivableVehicle> vehicle = LastDrivableVehicle.Get();
    GetOutFromVehicle(false);
    DrivableVehicle* from = vehicle.Get();
    if (!from) return;
    switch (from->GetVehicleType()) {
        // The car finishes with a jump-out call whose first argument is false, where the other
        // exits pass true, and returns before the ragdoll replacement. With no exit animation the
        // length is 0.
        case VehicleType::Car:
            ResetCharacterHipsParent();
            hero->JumpOutFromVehicle(false, from->HasExitAnimation() ? JumpOutFromCarAnimationLenght : 0.0f, true, false, false,
                                     false, from);
            return;
        case VehicleType::Motorbike:
        case VehicleType::Copter:
            hero->transform()->SetParent(nullptr, true);
            ResetCharacterHipsParent();
            break;
        case VehicleType::Bicycle:
            SwitchSkeletons(false, true);
            break;
        default:
            // Kinds without a case, such as Tank and Mech, stop here, and their driver is not
            // replaced by a ragdoll.
            return;
    }
    hero->ReplaceOnRagdoll(false, false);
}

void PlayerInteractionsManager::InstantExitVehicle() {
    Game::Character::CharacterController::Player* hero = Player();
    Engine::Transform* parent = hero ? hero->transform()->parent() : nullptr;
    if (!parent) return;
    // The vehicle comes from the hero's place in the hierarchy, not from LastDrivableVehicle,
    // which is overwritten with the result. The search must therefore run before he is detached
    // below.
    DrivableVehicle* vehicle = parent->GetComponentInParent<DrivableVehicle>();
    LastDrivableVehicle = vehicle;
    if (!vehicle) return;
    if (Game::Vehicle::VehicleController* controller = vehicle->Controller()) controller->StopVehicle(true);
    ResetCharacterHipsParent();
    hero->transform()->SetParent(nullptr, true);
    SwitchSkeletons(false, true);
    hero->GetInOutVehicle(false, false, vehicle, false);
    hero->ResetRotation();
    RadioOffMusicOn(vehicle);
    if (auto* cameras = Cameras()) {
        // Returns to the mode named as the starting one. With none set, the mode stays as it is,
        // but the camera still follows the hero.
        if (auto* start = cameras->ActivateModeOnStart.Get()) {
            try {
                cameras->SetMode(start->Type());
            } catch (const Engine::Error& error) {
                Engine::Log::Error("{}", error.what());
            }
        }
        cameras->SetCameraTarget(hero->transform());
    }
    if (ControlsPanelManager::Instance()) Controls::SetControlsByType(ControlsType::Character);
    if (MiniMap* map = MiniMap::Instance()) map->Target = hero->gameObject();
    vehicle->GetOut();
    hero->ProceedDriverStatus(vehicle, false, 0.0f);
    LeftVehicle();
    precautionaryMeasure();
}

void PlayerInteractionsManager::InstantEnterVehicle(DrivableVehicle* vehicle, bool isTransformer) {
    Game::Character::CharacterController::Player* hero = Player();
    if (!hero || !vehicle) return;
    precautionaryMeasure();
    LastDrivableVehicle = vehicle;
    // A civilian car may go to the car-physics package, whose manager seats him itself.
    customVehicleControlOverride = vehicle->GetVehicleType() == VehicleType::Car && !vehicle->isPoliceCar &&
                                   Game::Vehicle::FCarManager::rccOverride;
    if (customVehicleControlOverride) {
        // The override flag is up while Drive runs. If no controller appears, the method ends with
        // the flag still set; if one does, the flag is dropped and the ordinary seating below
        // follows, with its own Drive call.
        vehicle->Drive(hero);
        if (!vehicle->Controller()) return;
        customVehicleControlOverride = false;
    }
    RadioOnMusicOff(vehicle);
    skeletonOfCharacter = hero->rootModel.Get() ? hero->rootModel->transform() : nullptr;
    characterHipsX23X = hero->hipsNew1.Get() ? hero->hipsNew1.Get() : hero->transform()->Find("Model/mixamorig:Hips");
    // The seat pose comes with the driving controller: it drives first, then he is seated in it at once. A
    // vehicle that could not take its controller leaves him outside.
    vehicle->Drive(hero);
    if (!vehicle->Controller()) return;
    // A transformer skips the parenting and the hip placement; the entry state after this block is
    // set for him just the same.
    if (!isTransformer) {
        hero->transform()->SetParent(vehicle->transform(), true);
        // While this is set, Update calls MovePlayerToDoorPoint each frame and IsPossibleGetOut
        // refuses the exit.
        MovePlayerToVehicle = true;
        driverHips = GetDriverHips(vehicle);
        newDriverHips = driverHips.Get();
        MoveCharacterToSitPosition(characterHipsX23X.Get(), driverHips.Get(), 1.0f);
        hero->MoveToCarTimer = Player::MoveToCarTimeout;
    }
    hero->GetInOutVehicle(true, forceEnter, vehicle, false);
    hero->ProceedDriverStatus(vehicle, true, 0.0f);
    ClearNearestVehicle();
    SwitchInOutVehicleButtons(false, true, true);
    if (MiniMap* map = MiniMap::Instance()) map->Target = vehicle->gameObject();
    inVehicle = true;
    // LeftVehicle sets this back to true.
    if (auto* throws = Game::Weapons::ThrowController::Instance()) throws->isAxe = false;
}

void PlayerInteractionsManager::InstantEnterVehicle_motorbike(DrivableVehicle* vehicle, bool dealWithHipsNSitting) {
    // The flag is inverted on purpose of meaning: dealWithHipsNSitting true becomes isTransformer
    // false, which is the way that parents him and places his hips.
    InstantEnterVehicle(vehicle, !dealWithHipsNSitting);
}

void PlayerInteractionsManager::exitRoutineRcOveride() {
    // Covers only the hero's own movement out of the car; radio, camera, buttons and flags are not
    // touched here. Unlike ExitCar it does not stop the vehicle, and its ordinary exit passes true
    // as the last argument in each case.
    Game::Character::CharacterController::Player* hero = Player();
    DrivableVehicle* vehicle = LastDrivableVehicle.Get();
    if (!hero || !vehicle) return;
    ResetCharacterHipsParent();
    if (BodySpeed(*vehicle) >= DropFromSpeedCar && vehicle->HasExitAnimation()) {
        hero->JumpOutFromVehicle(true, JumpOutFromCarAnimationLenght, true, true, false, false, vehicle);
        return;
    }
    hero->GetInOutVehicle(false, false, vehicle, true);
    YawOnly();
}

void PlayerInteractionsManager::ResetGetInOutButtons() {
    // His hips may sit in a seat pose that goes back to its pool with the wreck.
    ResetCharacterHipsParent();
    SetHeroRootModelActive(true);
    SwitchInOutVehicleButtons(true, false, true);
    inVehicle = false;
    sitInVehicle = false;
    // Stays up until the delayed OutVehicleButton clears it, so a button switch made in between
    // waits as well.
    outFromCar = true;
}

// --- shared steps -----------------------------------------------------------------------------------------------

void PlayerInteractionsManager::LeftVehicle() {
    inVehicle = false;
    // Makes the next SwitchInOutVehicleButtons call wait even if it asks for no delay.
    outFromCar = true;
    if (auto* throws = Game::Weapons::ThrowController::Instance()) throws->isAxe = true;
    sitInVehicle = false;
}

void PlayerInteractionsManager::RadioOffMusicOn(DrivableVehicle* vehicle) {
    // A null vehicle or one without its parts skips the radio only; the music is enabled in either
    // case.
    const Game::Vehicle::VehicleSpecific* parts = vehicle ? vehicle->VehicleSpecificPrefab.Get() : nullptr;
    if (parts && parts->HasRadio) {
        if (RadioManager* radio = RadioManager::Instance()) radio->DisableRadio();
    }
    if (MusicManager* music = MusicManager::Instance()) music->EnableMusic();
}

void PlayerInteractionsManager::YawOnly() {
    if (Game::Character::CharacterController::Player* hero = Player()) hero->ResetRotation();
}

}  // namespace Game::Character::CharacterController
