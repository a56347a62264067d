// The hub's queries, the vehicle on offer, the two buttons and the teleport.
#include "game/hero/PlayerInteractionsManager.h"

#include "game/camera/Controls.h"
#include "game/city/world/MetroManager.h"
#include "game/foundation/Hook.h"
#include "game/foundation/SearchProcessing.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/quests/GameEventManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleStatus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

using Game::World::MetroManager;

using Game::Vehicle::VehicleType;

namespace Game::Character::CharacterController {

using Game::GlobalComponent::SearchMarks;
using Game::Vehicle::DrivableVehicle;

namespace {

// Reads as null once the object is destroyed, which makes Instance search again.
Engine::Ref<PlayerInteractionsManager> g_instance;

// Measured between the two transform positions, not between surfaces, so a long vehicle may count
// as farther off than it looks.
float DistanceTo(const Game::Character::CharacterController::Player& hero, DrivableVehicle& vehicle) {
    return Engine::Vector3::Distance(hero.transform()->position(), vehicle.transform()->position());
}

// A vehicle that can no longer be offered: gone, pooled away or burnt out.
bool Gone(const Engine::Ref<DrivableVehicle>& ref) {
    DrivableVehicle* vehicle = ref.Get();
    if (!vehicle || !vehicle->gameObject()->activeInHierarchy()) return true;
    // A vehicle that has no status object is not counted as dead and stays on offer.
    const Game::Vehicle::VehicleStatus* status = vehicle->GetVehicleStatus();
    return status && status->Dead;
}

void Show(const Engine::Ref<Engine::UI::Button>& button, bool shown) {
    if (Engine::UI::Button* b = button.Get()) b->gameObject()->SetActive(shown);
}

// False also when a parent of the button is hidden, so the desktop key in Update does not work
// while the whole panel is off.
bool Shown(const Engine::Ref<Engine::UI::Button>& button) {
    const Engine::UI::Button* b = button.Get();
    return b && b->gameObject()->activeInHierarchy();
}

}  // namespace

PlayerInteractionsManager* PlayerInteractionsManager::Instance() {
    // May search the scene, so it can find the hub before Awake has run.
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<PlayerInteractionsManager>();
    return g_instance.Get();
}

// Never searches, so it can say false at a moment when Instance would still find a hub.
bool PlayerInteractionsManager::HasInstance() { return g_instance.Get() != nullptr; }

// The strings are the keys by which these methods are called as messages; a renamed method must
// keep its string.
void PlayerInteractionsManager::DeclareMessages(Engine::MessageTable& messages) {
    messages.Add("GetIntoVehicle", &PlayerInteractionsManager::GetIntoVehicle);
    messages.Add("GetOutFromVehicle", &PlayerInteractionsManager::GetOutFromVehicle);
    messages.Add("log_enter", &PlayerInteractionsManager::log_enter);
}

void PlayerInteractionsManager::Awake() {
    // The first hub to register keeps the place, and a later one does not replace it.
    if (!g_instance.Get()) g_instance = this;
}

void PlayerInteractionsManager::Start() {
    // The timer moves only when FixedUpdate feeds it, so the offer is refreshed in physics time.
    slowUpdateProc = Game::GlobalComponent::SlowUpdateProc([this] { SlowUpdate(); }, SlowUpdatePeriod);
    defoultTic = TweakingTic;
}

void PlayerInteractionsManager::OnDestroy() {
    // Only the registered hub clears the reference; destroying a duplicate leaves the real one in
    // place.
    if (g_instance == this) g_instance = nullptr;
}

// Looked up anew on each call and null while there is no player manager or hero, which is why
// callers test it.
Game::Character::CharacterController::Player* PlayerInteractionsManager::Player() const {
    auto* players = Game::Character::CharacterController::PlayerManager::Instance();
    return players ? players->Player.Get() : nullptr;
}

Game::Character::CharacterController::AnimationController* PlayerInteractionsManager::animationController() const {
    Game::Character::CharacterController::Player* hero = Player();
    return hero ? hero->animController.Get() : nullptr;
}

bool PlayerInteractionsManager::IsPlayerInMetro() const {
    return MetroManager::InstanceExists() && MetroManager::Instance()->InMetro;
}

// An absent manager forbids nothing. When this says no, ChooseNearestVehicle hides both buttons
// but keeps its candidates.
bool PlayerInteractionsManager::InteractionsAllowed() const {
    using Game::GlobalComponent::Qwest::GameEventManager;
    if (GameEventManager::HasInstance() && GameEventManager::Instance().MassacreTaskActive) return false;
    const auto* players = Game::Character::CharacterController::PlayerManager::Instance();
    return !(players && players->WeaponIsRecharging());
}

bool PlayerInteractionsManager::IsDrivingAVehicle() const {
    const DrivableVehicle* vehicle = LastDrivableVehicle.Get();
    // The controller is what tells driving from a mere offer: ChooseNearestVehicle also stores a
    // vehicle in LastDrivableVehicle while the hero still stands beside it.
    return (vehicle && vehicle->Controller()) || rccRB.Get();
}

Engine::RigidBody* PlayerInteractionsManager::getDrivableRB() const {
    // The rccRB body wins over the last vehicle. That vehicle may be only on offer, so a result
    // here does not prove that he is driving.
    if (Engine::RigidBody* rcc = rccRB.Get()) return rcc;
    DrivableVehicle* vehicle = LastDrivableVehicle.Get();
    return vehicle ? vehicle->MainRigidbody() : nullptr;
}

Engine::Vector3 PlayerInteractionsManager::GetPlayerPosition() const {
    if (IsDrivingAVehicle()) {
        if (DrivableVehicle* vehicle = LastDrivableVehicle.Get()) return vehicle->transform()->position();
        // Reached only with no last vehicle, and then IsDrivingAVehicle can have been true only
        // through rccRB, so it is not null.
        return rccRB->transform()->position();
    }
    Game::Character::CharacterController::Player* hero = Player();
    if (!hero) return Engine::Vector3();
    // Ragdoll hips come first, because the body can lie away from the hero's own transform.
    if (Engine::Transform* hips = hero->GetRagdollHips()) return hips->position();
    return hero->transform()->position();
}

void PlayerInteractionsManager::ResetStamina() {
    if (Game::Character::CharacterController::Player* hero = Player()) hero->stats.stamina.Setup();
}

void PlayerInteractionsManager::afterSitRoutine_rccO() {
    inVehicle = true;
    sitInVehicle = true;
    // Asks for no delay, yet the buttons still wait if outFromCar is up from a recent exit.
    SwitchInOutVehicleButtons(false, true, false);
}

// --- the offer --------------------------------------------------------------------------------------------------

void PlayerInteractionsManager::NewNearestVehicle(DrivableVehicle* vehicle) {
    // Duplicates must stay out: the same vehicle listed twice would make the size 2 and miss the
    // single-candidate branch in ChooseNearestVehicle.
    if (vehicle && std::find(nearestVehicles.begin(), nearestVehicles.end(), vehicle) == nearestVehicles.end())
        nearestVehicles.emplace_back(vehicle);
}

void PlayerInteractionsManager::AddObstacle(DrivableVehicle* vehicle) {
    // Listed only when the vehicle reports that it took an obstacle, so RemoveObstacles undoes
    // just those.
    if (vehicle && vehicle->AddObstacle()) vehiclesWithObstacles.emplace_back(vehicle);
}

void PlayerInteractionsManager::RemoveObstacles() {
    for (const auto& ref : vehiclesWithObstacles)
        if (DrivableVehicle* vehicle = ref.Get()) vehicle->RemoveObstacle();
    vehiclesWithObstacles.clear();
}

void PlayerInteractionsManager::SlowUpdate() {
    // No choice is made while he rides, which keeps LastDrivableVehicle on the vehicle he sits in.
    if (!inVehicle) ChooseNearestVehicle();
}

void PlayerInteractionsManager::ChooseNearestVehicle() {
    // A pooled, destroyed or burnt-out vehicle is no candidate, however near it stood.
    std::erase_if(nearestVehicles, Gone);
    Game::Character::CharacterController::Player* hero = Player();
    if (nearestVehicles.empty() || !InteractionsAllowed() || !hero) {
        SwitchInOutVehicleButtons(false, false, false);
        return;
    }
    // The purge above left only live references, so those below are used without null checks. A
    // lone vehicle that cannot be entered falls through to the general loop.
    if (nearestVehicles.size() == 1 && nearestVehicles.front()->IsAbleToEnter()) {
        DrivableVehicle* only = nearestVehicles.front().Get();
        if (DistanceTo(*hero, *only) < distanceForDisableGetIn) {
            LastDrivableVehicle = only;
            SwitchInOutVehicleButtons(true, false, false);
        } else {
            // Out of range, the vehicle is forgotten, and it must come through NewNearestVehicle
            // again to be offered.
            nearestVehicles.clear();
            SwitchInOutVehicleButtons(false, false, false);
        }
        return;
    }
    if (hero->MoveToCar) return;
    const float reference = DistanceTo(*hero, *nearestVehicles.front());
    DrivableVehicle* taken = nullptr;
    // Far vehicles are gathered first and erased after the loop, since erasing from the vector
    // while walking it would invalidate the iteration.
    std::vector<DrivableVehicle*> farAway;
    for (const auto& ref : nearestVehicles) {
        DrivableVehicle* vehicle = ref.Get();
        const float distance = DistanceTo(*hero, *vehicle);
        if (distance >= distanceForDisableGetIn) {
            farAway.push_back(vehicle);
        } else if (distance <= reference && vehicle->IsAbleToEnter()) {
            taken = vehicle;
        }
    }
    std::erase_if(nearestVehicles, [&](const Engine::Ref<DrivableVehicle>& ref) {
        return std::find(farAway.begin(), farAway.end(), ref.Get()) != farAway.end();
    });
    if (!taken) return;
    LastDrivableVehicle = taken;
    SwitchInOutVehicleButtons(true, false, false);
}

// Does nothing for a transformer hero or when either button is missing. LastDrivableVehicle should
// be set beforehand, because the picture and the marker are taken from it.
void PlayerInteractionsManager::SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait) {
    if (const Game::Character::CharacterController::Player* hero = Player(); hero && hero->IsTransformer) return;
    if (!GetInVehicleButton.Get() || !GetOutVehicleButton.Get()) {
        Engine::Log::Warning("GetOutButton or GetInButton is not set");
        return;
    }
    // Kept in a member so that a waiting InVehicleButton shows the newest wish. If get-in is
    // requested with true and then, during the wait, with false, the first routine also hides the
    // button when it wakes. The get-out state travels as a parameter, so each routine applies its
    // own.
    currentStateForGetInButton = vehicleIn;
    if (DrivableVehicle* vehicle = LastDrivableVehicle.Get()) {
        const VehicleType kind = vehicle->GetVehicleType();
        SwitchSpriteOnGetInButton(kind);
        if (Engine::GameObject* marker = vehicleAD_Icon.Get()) marker->SetActive(kind == VehicleType::Car && !vehicle->adPlayedForV);
    }
    if (wait || outFromCar) {
        StartRoutine(InVehicleButton());
        StartRoutine(OutVehicleButton(vehicleOut));
        return;
    }
    Show(GetInVehicleButton, vehicleIn);
    Show(GetOutVehicleButton, vehicleOut);
}

Engine::Routine PlayerInteractionsManager::InVehicleButton() {
    co_await Engine::WaitSeconds(waitingTimeForVehicleButtons);
    Show(GetInVehicleButton, currentStateForGetInButton);
}

Engine::Routine PlayerInteractionsManager::OutVehicleButton(bool vehicleOut) {
    co_await Engine::WaitSeconds(waitingTimeForVehicleButtons);
    Show(GetOutVehicleButton, vehicleOut);
    // Ends the period after an exit in which each switch is delayed.
    outFromCar = false;
}

void PlayerInteractionsManager::SwitchSpriteOnGetInButton(VehicleType kind) {
    Engine::UI::Image* logo = vehicleLogo.Get();
    if (!logo) return;
    const std::shared_ptr<Engine::Sprite>* sprite = nullptr;
    switch (kind) {
        case VehicleType::Car: sprite = &GetInSprites.Car; break;
        case VehicleType::Motorbike: sprite = &GetInSprites.Motorbike; break;
        case VehicleType::Bicycle: sprite = &GetInSprites.Bicycle; break;
        case VehicleType::Tank: sprite = &GetInSprites.Tank; break;
        case VehicleType::Copter: sprite = &GetInSprites.Copter; break;
        case VehicleType::Boat: sprite = &GetInSprites.Boat; break;
        case VehicleType::Mech: sprite = &GetInSprites.Mech; break;
        default: return;
    }
    // An unset sprite, like a kind without a case, leaves the previous picture showing.
    if (*sprite) logo->SetSprite(*sprite);
}

// --- teleport ---------------------------------------------------------------------------------------------------

bool PlayerInteractionsManager::TeleportPlayerToPosition(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    if (!Player()) return false;
    // A teleport still waiting is cancelled, so the latest request wins. The true returned below
    // means that the move was started, not that it has happened.
    StopRoutine(m_TeleportCoroutine);
    m_TeleportCoroutine = StartRoutine(PlayerToPosition(position, rotation));
    return true;
}

bool PlayerInteractionsManager::TeleportPlayerToPosition(const Engine::Vector3& position) {
    return TeleportPlayerToPosition(position, Engine::Quaternion::identity);
}

bool PlayerInteractionsManager::TeleportPlayerToPosition(const Engine::Transform& target) {
    // The target is read now; if it moves while the teleport waits, the hero still goes to the old
    // spot.
    return TeleportPlayerToPosition(target.position(), target.rotation());
}

// Position and rotation are taken by value because the routine outlives its caller across the
// waits, and references could dangle.
Engine::Routine PlayerInteractionsManager::PlayerToPosition(Engine::Vector3 position, Engine::Quaternion rotation) {
    const Engine::Ref<Game::Character::CharacterController::Player> hero = Player();
    // He is not moved while he rides, is getting in or out, or lies as a ragdoll. The routine asks
    // again every TeleportRetryPeriod and gives up if the hero is gone.
    auto busy = [this, &hero] {
        const auto* players = Game::Character::CharacterController::PlayerManager::Instance();
        return inVehicle || (players && players->IsGettingInOrOut()) || (hero.Get() && hero->GetCurrentRagdoll());
    };
    while (hero.Get() && busy()) co_await Engine::WaitSeconds(TeleportRetryPeriod);
    Game::Character::CharacterController::Player* player = hero.Get();
    if (!player) co_return;
    Engine::GameObject* body = player->gameObject();
    // He is switched off while he is placed. No wait stands between the two SetActive calls, so he
    // cannot be left inactive if the routine is stopped.
    body->SetActive(false);
    player->transform()->SetPositionAndRotation(position, rotation);
    body->SetActive(true);
}

// --- frame hooks ------------------------------------------------------------------------------------------------

void PlayerInteractionsManager::FixedUpdate() { slowUpdateProc.ProceedOnFixedUpdate(); }

void PlayerInteractionsManager::Update() {
    // The desktop key stands in for a touch on whichever button is shown (either when the scene has none).
    const bool noButtons = !GetInVehicleButton.Get() && !GetOutVehicleButton.Get();
    // One branch runs per frame, chosen by the state at its start, so a single press cannot take
    // him out and put him back in. The keys work without buttons only when both are absent; if
    // just one is missing, its key does nothing.
    if (inVehicle) {
        if (Controls::GetButtonDown(Controls::GetOut) && (noButtons || Shown(GetOutVehicleButton))) GetOutFromVehicle(false);
    } else if (Controls::GetButtonDown(Controls::GetIn) && (noButtons || Shown(GetInVehicleButton))) {
        GetIntoVehicle();
    }
    // Comes after the keys, so a move that a key press begins takes its first step in the same
    // frame.
    if (MovePlayerToVehicle) MovePlayerToDoorPoint();
}

void PlayerInteractionsManager::LateUpdate() { SeatTweak(); }

namespace {
// The searches that mark pooled objects sort them from the hero.
const Game::GlobalComponent::HookInstaller heroPosition(SearchMarks::HeroPosition, [](Engine::Vector3& position) {
    // The hub is looked up when the hook is called, not when it is installed. With no hub the
    // position is left untouched and false is returned.
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    if (hub) position = hub->GetPlayerPosition();
    return hub != nullptr;
});
}  // namespace

}  // namespace Game::Character::CharacterController
