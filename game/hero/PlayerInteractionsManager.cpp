#include "game/hero/PlayerInteractionsManager.h"

#include "game/camera/CameraManager.h"
#include "game/camera/Controls.h"
#include "game/camera/ControlsPanelManager.h"
#include "game/city/DriverStatus.h"
#include "game/city/MetroManager.h"
#include "game/city/RoadSideMainManager2.h"
#include "game/foundation/GameFlowManagerExp.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerDieManager.h"
#include "game/hero/PlayerManager.h"
#include "game/quests/GameEventManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/FCarManager.h"
#include "game/vehicles/controllers/VehicleController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"

#include <array>

#include <algorithm>

namespace {
Engine::Ref<PlayerInteractionsManager> g_instance;

void AddOnce(std::vector<Engine::Ref<Game::Vehicle::DrivableVehicle>>& list, Game::Vehicle::DrivableVehicle* vehicle) {
    if (vehicle && std::find(list.begin(), list.end(), vehicle) == list.end()) list.emplace_back(vehicle);
}
}  // namespace

PlayerInteractionsManager* PlayerInteractionsManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<PlayerInteractionsManager>();
    return g_instance.Get();
}

bool PlayerInteractionsManager::HasInstance() { return g_instance.Get() != nullptr; }

void PlayerInteractionsManager::Awake() {
    if (!g_instance.Get()) g_instance = this;
}

void PlayerInteractionsManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

Player* PlayerInteractionsManager::Player() const {
    auto* players = Game::Character::CharacterController::PlayerManager::Instance();
    return players ? players->Player.Get() : nullptr;
}

bool PlayerInteractionsManager::IsPlayerInMetro() const {
    const MetroManager* metro = MetroManager::Instance();
    return metro && metro->InMetro;
}

bool PlayerInteractionsManager::InteractionsAllowed() const {
    using Game::GlobalComponent::Qwest::GameEventManager;
    if (GameEventManager::HasInstance() && GameEventManager::Instance().MassacreTaskActive) return false;
    const auto* players = Game::Character::CharacterController::PlayerManager::Instance();
    return !(players && players->WeaponIsRecharging());
}

Engine::Vector3 PlayerInteractionsManager::GetPlayerPosition() const {
    if (inVehicle) {
        if (Game::Vehicle::DrivableVehicle* vehicle = LastDrivableVehicle.Get()) return vehicle->transform()->position();
    }
    ::Player* hero = Player();
    if (!hero) return Engine::Vector3();
    if (Engine::Transform* hips = hero->GetRagdollHips()) return hips->position();
    return hero->transform()->position();
}

void PlayerInteractionsManager::NewNearestVehicle(Game::Vehicle::DrivableVehicle* vehicle) { AddOnce(nearestVehicles, vehicle); }

void PlayerInteractionsManager::AddObstacle(Game::Vehicle::DrivableVehicle* vehicle) {
    AddOnce(vehiclesWithObstacles, vehicle);
}

void PlayerInteractionsManager::DieInCar() {
    if (auto* deaths = Game::Character::CharacterController::PlayerDieManager::Instance()) {
        deaths->dieInCar = true;
        deaths->OnPlayerDie();
    }
}

void PlayerInteractionsManager::InteractionWithVehicle() {
    Game::Vehicle::DrivableVehicle* vehicle = LastDrivableVehicle.Get();
    if (!vehicle) return;
    vehicle->gameObject()->SetTag("Untagged");
    if (GameFlowManagerExp* flow = GameFlowManagerExp::instance()) {
        if (RoadSideMainManager2* roadside = flow->roadSideManager.Get()) roadside->removeThisVehicle(vehicle->gameObject());
    }
}

void PlayerInteractionsManager::RemoveObstacles() {
    for (const auto& ref : vehiclesWithObstacles)
        if (Game::Vehicle::DrivableVehicle* vehicle = ref.Get()) vehicle->RemoveObstacle();
    vehiclesWithObstacles.clear();
}

void PlayerInteractionsManager::Update() {
    if (IsPlayerInMetro() || !InteractionsAllowed()) return;
    // One key may press both buttons: whichever fits the hero's state acts.
    if (inVehicle) {
        if (Controls::GetButtonDown(Controls::GetOut)) GetOutFromVehicle(false);
    } else if (Controls::GetButtonDown(Controls::GetIn)) {
        InstantEnterVehicle(NearestEnterableVehicle());
    }
}

Game::Vehicle::DrivableVehicle* PlayerInteractionsManager::NearestEnterableVehicle() const {
    ::Player* hero = Player();
    if (!hero) return nullptr;
    const Engine::Vector3 at = hero->transform()->position();
    std::array<Engine::Collider*, 64> found{};
    const int count = Engine::Physics::OverlapSphereNonAlloc(at, EnterDistance, found, Engine::Physics::AllLayers,
                                                             Engine::QueryTriggerInteraction::Collide);
    Game::Vehicle::DrivableVehicle* best = nullptr;
    float bestDistance = 0.0f;
    auto consider = [&](Game::Vehicle::DrivableVehicle* vehicle) {
        if (!vehicle || !vehicle->isActiveAndEnabled() || !vehicle->IsAbleToEnter()) return;
        const float distance = Engine::Vector3::Distance(at, vehicle->transform()->position());
        if (best && distance >= bestDistance) return;
        best = vehicle;
        bestDistance = distance;
    };
    for (int i = 0; i < count; ++i) consider(found[static_cast<std::size_t>(i)]->GetComponentInParent<Game::Vehicle::DrivableVehicle>());
    for (const auto& reported : nearestVehicles) {
        Game::Vehicle::DrivableVehicle* vehicle = reported.Get();
        if (vehicle && Engine::Vector3::Distance(at, vehicle->transform()->position()) <= EnterDistance + 3.0f) consider(vehicle);
    }
    return best;
}

void PlayerInteractionsManager::SetSeated(::Player* hero, bool seated) {
    if (seated) {
        switchedOff_.clear();
        for (Engine::Behaviour* behaviour : hero->GetComponentsInChildren<Engine::Behaviour>()) {
            if (dynamic_cast<HitEntity*>(behaviour) || !behaviour->enabled()) continue;
            behaviour->SetEnabled(false);
            switchedOff_.emplace_back(behaviour);
        }
        for (Engine::Collider* collider : hero->GetComponentsInChildren<Engine::Collider>()) {
            if (!collider->enabled()) continue;
            collider->SetEnabled(false);
            switchedOff_.emplace_back(collider);
        }
        for (Engine::Renderer* renderer : hero->GetComponentsInChildren<Engine::Renderer>()) {
            if (!renderer->enabled()) continue;
            renderer->SetEnabled(false);
            switchedOff_.emplace_back(renderer);
        }
        if (auto* body = hero->GetComponent<Engine::RigidBody>()) {
            heroBodyWasKinematic_ = body->isKinematic();
            body->SetIsKinematic(true);
        }
        // The car's speed is not his: no knock-down while he sits.
        hero->SetRDCollInvul(true);
        seatedHold_ = true;
        return;
    }
    if (!seatedHold_) return;
    hero->SetRDCollInvul(false);
    seatedHold_ = false;
    for (const auto& ref : switchedOff_) {
        Engine::Component* component = ref.Get();
        if (auto* behaviour = dynamic_cast<Engine::Behaviour*>(component)) behaviour->SetEnabled(true);
        if (auto* collider = dynamic_cast<Engine::Collider*>(component)) collider->SetEnabled(true);
        if (auto* renderer = dynamic_cast<Engine::Renderer*>(component)) renderer->SetEnabled(true);
    }
    switchedOff_.clear();
    if (auto* body = hero->GetComponent<Engine::RigidBody>()) body->SetIsKinematic(heroBodyWasKinematic_);
}

void PlayerInteractionsManager::InstantEnterVehicle(Game::Vehicle::DrivableVehicle* vehicle, bool isTransformer) {
    ::Player* hero = Player();
    if (!hero || !vehicle || inVehicle || !vehicle->IsAbleToEnter()) return;
    LastDrivableVehicle = vehicle;
    vehicle->AnimateGetInOut = false;
    customVehicleControlOverride = vehicle->GetVehicleType() == VehicleType::Car && !vehicle->isPoliceCar &&
                                   Game::Vehicle::FCarManager::rccOverride;
    vehicle->Drive(hero);
    if (!vehicle->Controller()) return;
    if (!isTransformer) {
        SetSeated(hero, true);
        hero->transform()->SetParent(vehicle->transform(), false);
        Engine::Transform* seat = vehicle->VehiclePoints.TrafficDriverPosition.Get();
        hero->transform()->SetPosition(seat ? seat->position() : vehicle->transform()->position());
        hero->transform()->SetRotation(vehicle->transform()->rotation());
    }
    if (!playerDriverStatus.Get()) {
        Engine::GameObject* seatObject = Engine::GameObject::Create("PlayerDriverStatus", transform());
        playerDriverStatus = seatObject->AddComponent<::DriverStatus>();
    }
    ::DriverStatus* status = playerDriverStatus.Get();
    status->Init(hero->gameObject(), vehicle->DriverIsVulnerable());
    status->Health.Setup(hero->Health.Current, hero->Health.Max);
    status->Faction = hero->Faction;
    vehicle->CurrentDriver = status;
    inVehicle = true;
    sitInVehicle = true;
    if (hero->PlayerGetInOutVehicleEvent) hero->PlayerGetInOutVehicleEvent(true);
}

bool PlayerInteractionsManager::IsPossibleGetOut() const { return LastDrivableVehicle.Get() && inVehicle; }

bool PlayerInteractionsManager::IsDrivingAVehicle() const {
    Game::Vehicle::DrivableVehicle* vehicle = LastDrivableVehicle.Get();
    return vehicle && vehicle->Controller();
}

void PlayerInteractionsManager::GetOutFromVehicle(bool isRaggdol) {
    (void)isRaggdol;
    if (!IsPossibleGetOut()) return;
    if (Game::Vehicle::FCarManager* package = Game::Vehicle::FCarManager::instance.Get(); package && package->rccCar.Get()) {
        package->exitCar();
        return;
    }
    InstantExitVehicle();
}

void PlayerInteractionsManager::InstantExitVehicle() {
    ::Player* hero = Player();
    Game::Vehicle::DrivableVehicle* vehicle = LastDrivableVehicle.Get();
    if (!hero || !vehicle) {
        ResetGetInOutButtons();
        return;
    }
    if (auto* controller = vehicle->Controller()) controller->StopVehicle(true);
    Engine::Vector3 offset;
    const bool blocked = vehicle->IsDoorBlockedOffset(ExitBlockingLayerMask, hero->transform(), offset, false);
    const Engine::Vector3 out = blocked ? vehicle->transform()->position() + offset
                                        : vehicle->GetExitPosition(vehicle->PointOnTheLeft(hero->transform()->position() + offset));
    hero->transform()->SetParent(nullptr, true);
    hero->transform()->SetPosition(out);
    const Engine::Vector3 heading = vehicle->transform()->forward();
    hero->transform()->SetRotation(Engine::Quaternion::LookRotation({heading.x, 0.0f, heading.z}));
    SetSeated(hero, false);
    vehicle->AnimateGetInOut = false;
    vehicle->GetOut();
    if (auto* cameras = Game::Character::CameraManager::Instance()) {
        cameras->SetCameraTarget(hero->transform());
        cameras->ResetCameraMode();
    }
    if (ControlsPanelManager::Instance()) Controls::SetControlsByType(ControlsType::Character);
    ResetGetInOutButtons();
    if (hero->PlayerGetInOutVehicleEvent) hero->PlayerGetInOutVehicleEvent(false);
}

void PlayerInteractionsManager::ResetGetInOutButtons() {
    // A hero thrown out of his seat (an explosion) gets his on-foot self back.
    if (::Player* hero = Player(); hero && seatedHold_) SetSeated(hero, false);
    inVehicle = false;
    sitInVehicle = false;
}

void PlayerInteractionsManager::afterSitRoutine_rccO() {
    inVehicle = true;
    sitInVehicle = true;
}

void PlayerInteractionsManager::exitRoutineRcOveride() {
    ::Player* hero = Player();
    if (!hero) return;
    const Engine::Vector3 heading = hero->transform()->forward();
    hero->transform()->SetRotation(Engine::Quaternion::LookRotation({heading.x, 0.0f, heading.z}));
}
