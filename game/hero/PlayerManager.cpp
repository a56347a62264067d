/*
 * Keeps track of who the hero is: the default one found at start-up or, after a switch, a clone
 * that stands in for him, along with his weapons, animation controller, looks and ragdoll copy.
 * Awake records the default hero. SwitchPlayer and ResetPlayer first free the current hero from
 * his vehicle and ragdoll, then swap the object, the references to his parts and the ragdoll, and
 * last set up managers, UI and camera. During a switch the default hero and his ragdoll are
 * hidden, not destroyed, which is what lets ResetPlayer bring them back. The hooks at the end tie
 * this to the gameplay bootstrap and to quitting.
 */
#include "game/hero/PlayerManager.h"

#include "game/camera/CameraCollision.h"
#include "game/camera/CameraManager.h"
#include "game/city/npc/RagdollStatus.h"
#include "game/combat/powers/HeroRuvoPowerUps.h"
#include "game/combat/powers/SuperKick.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/Hook.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/foundation/gpStarter.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInitializer.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerSetuper.h"
#include "game/hero/PlayerSetuperHelper.h"
#include "game/hero/StuffHelper.h"
#include "game/vehicles/DrivableVehicle.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

#include <algorithm>

using Game::Character::CharacterController::HeroRuvoPowerUps;
using Game::Enemy::RagdollStatus;
using Game::Character::CharacterController::Transformer;

using Game::Character::CharacterController::StuffHelper;
using Game::GlobalComponent::AppPreferences;
using Game::GlobalComponent::gpStarter;

namespace Game::Character::CharacterController {

namespace {

// Set by Awake, or by the first Instance() call that has to search the scene.
Engine::Ref<PlayerManager> g_instance;

// Tolerates a null helper and a helper without an initializer, so callers pass on what they found
// unchecked.
void Initialise(PlayerSetuperHelper* helper) {
    if (PlayerInitializer* initializer = helper ? helper->Initializer.Get() : nullptr) initializer->Initialaize();
}

// A ragdoll copy of a hero's template, kept inactive.
Engine::GameObject* RagdollOf(const Game::Character::CharacterController::Player* hero) {
    // A null hero or a hero without a ragdoll template gives null, so callers check the result
    // before use.
    Engine::GameObject* prefab = hero ? hero->Ragdoll.Get() : nullptr;
    if (!prefab) return nullptr;
    Engine::GameObject* copy = Engine::Object::Instantiate(prefab);
    copy->SetActive(false);
    return copy;
}

}  // namespace

PlayerManager* PlayerManager::Instance() {
    // The scene is searched only while nothing is registered; the result is still null when the
    // scene holds no manager.
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<PlayerManager>();
    return g_instance.Get();
}

void PlayerManager::Awake() {
    g_instance = this;
    SetDefualtPlayer();
}

void PlayerManager::OnDestroy() {
    // Clears the registration only if it is still this object's, so destroying an older manager
    // does not unregister a newer one.
    if (g_instance == this) g_instance = nullptr;
}

// Takes whoever Player points at as the default hero, so it has to run before any switch. The
// default and the current references start out equal; later switches change only the current ones.
// A part that is not found leaves its earlier reference in place.
void PlayerManager::SetDefualtPlayer() {
    Game::Character::CharacterController::Player* hero = Player.Get();
    if (!hero) return;
    DefaulPlayer = hero;
    if (auto* controller = hero->GetComponent<Game::Character::CharacterController::AnimationController>()) {
        defaulAnimationController_ = controller;
        AnimationController = controller;
    }
    if (auto* weapons = hero->GetComponent<Game::Weapons::WeaponController>()) {
        defaultWeaponController = weapons;
        WeaponController = weapons;
    }
    if (auto* looks = hero->GetComponentInChildren<Game::Character::CharacterController::StuffHelper>(true)) {
        defaultStuffHelper_ = looks;
        CurrentStuffHelper = looks;
    }
    defaultPlayerInstance = hero->gameObject();
    currPlayerInstance = hero->gameObject();
    // A repeated call, as from GetDefaultHelper, keeps an existing ragdoll instead of making a
    // second copy.
    if (!playerRagdollInstance.Get()) {
        defaultRagdollInstance = RagdollOf(hero);
        playerRagdollInstance = defaultRagdollInstance;
        if (Engine::GameObject* ragdoll = defaultRagdollInstance.Get()) {
            defaultRagdollStuffHelper_ =
                ragdoll->GetComponentInChildren<Game::Character::CharacterController::StuffHelper>(true);
            // The ragdoll gets the hero's default clothes, so that it matches him when it takes
            // his place.
            if (Game::Character::CharacterController::StuffHelper* ragdollLooks = defaultRagdollStuffHelper_.Get();
                ragdollLooks && defaultStuffHelper_.Get())
                ragdollLooks->DefaultClotheses = defaultStuffHelper_->DefaultClotheses;
        }
    }
    if (Engine::GameObject* ragdoll = playerRagdollInstance.Get()) ragdoll->SetActive(false);
    defaultHelper = hero->GetComponent<PlayerSetuperHelper>();
    Initialise(defaultHelper.Get());
    // Remembered now because SetUpCamera overwrites ActivateModeOnStart for other heroes and needs
    // this value to go back.
    if (auto* cameras = Game::Character::CameraManager::Instance()) defaulCameraMode = cameras->ActivateModeOnStart;
}

AnimationController* PlayerManager::DefaulAnimationController() const { return defaulAnimationController_.Get(); }

PlayerSetuperHelper* PlayerManager::GetDefaultHelper() {
    // Covers a call made before the default hero was recorded; the result can still be null when
    // he has no helper component.
    if (!defaultHelper.Get()) SetDefualtPlayer();
    return defaultHelper.Get();
}

Engine::GameObject* PlayerManager::PlayerRagdoll() {
    // Makes the ragdoll again if it is gone. This copy is not recorded as the default one, so the
    // next switch destroys it rather than hiding it.
    if (!playerRagdollInstance.Get()) playerRagdollInstance = RagdollOf(Player.Get());
    return playerRagdollInstance.Get();
}

// Compares the Player components, while IsOriginalPlayer compares the hero objects. The two can
// differ, since the bootstrap hook below changes Player without touching currPlayerInstance.
bool PlayerManager::PlayerIsDefault() const { return Player.Get() == DefaulPlayer.Get(); }

bool PlayerManager::IsOriginalPlayer() const { return currPlayerInstance.Get() == defaultPlayerInstance.Get(); }

bool PlayerManager::IsGettingInOrOut() const {
    const auto* controller = AnimationController.Get();
    return controller && controller->IsGettingInOrOut();
}

bool PlayerManager::WeaponIsRecharging() const {
    const Game::Weapons::WeaponController* weapons = WeaponController.Get();
    // The cast gives null for a weapon that is not ranged as well as for no weapon, and both count
    // as not recharging.
    const auto* gun = weapons ? dynamic_cast<const Weapons::RangedWeapon*>(weapons->CurrentWeapon()) : nullptr;
    return gun && gun->IsRecharging;
}

// Picks what stands for the hero at the moment: the driver of his vehicle, else the status on his
// current ragdoll, else the hero himself. Callers must expect null, either without a hero or in a
// vehicle that has no current driver.
HitEntity* PlayerManager::PlayerAsTarget() {
    Game::Character::CharacterController::Player* hero = Player.Get();
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    driverChaipi = nullptr;
    if (hub && hub->inVehicle) {
        Game::Vehicle::DrivableVehicle* vehicle = hub->LastDrivableVehicle.Get();
        return vehicle ? vehicle->CurrentDriver.Get() : nullptr;
    }
    if (hero) {
        if (Engine::GameObject* ragdoll = hero->GetCurrentRagdoll()) {
            if (auto* status = ragdoll->GetComponentInChildren<RagdollStatus>(true)) return status;
        }
    }
    return hero;
}

bool PlayerManager::OnPlayerSignline(const Engine::Transform* target) const {
    const Game::Character::CharacterController::Player* hero = Player.Get();
    if (!hero || !target) return false;
    // The line is clear when nothing on the mask lies between the two positions; trigger colliders
    // do not block it.
    return !Engine::Physics::Linecast(hero->transform()->position(), target->position(), PlayerSignlineMask,
                                      Engine::QueryTriggerInteraction::Ignore);
}

bool PlayerManager::OnPlayerSignline(const HitEntity* target, float radius) const {
    const Game::Character::CharacterController::Player* hero = Player.Get();
    if (!hero || !target) return false;
    const Engine::Vector3 from = hero->transform()->position() + hero->NPCShootVectorOffset();
    const Engine::Vector3 to = target->transform()->position() + target->NPCShootVectorOffset();
    const Engine::Vector3 towards = to - from;
    // The radius shortens the ray but does not reject distant targets. With a target 30 units away
    // and a radius of 20, only the first 20 units are tested, and the answer is true if those are
    // clear.
    const float length = std::min(towards.magnitude(), radius);
    // Coinciding points or a radius of zero leave no ray to cast and count as a clear view.
    if (length <= 0.0f) return true;
    return !Engine::Physics::Raycast(from, towards.normalized(), length, PlayerSignlineMask,
                                     Engine::QueryTriggerInteraction::Ignore);
}

// --- switching heroes -------------------------------------------------------------------------------------------

void PlayerManager::ReleaseCurrentHero() {
    Game::Character::CharacterController::Player* hero = Player.Get();
    if (!hero) return;
    if (hero->IsTransformer) {
        // A transformer in car form goes back to robot form before the vehicle exit and the
        // ragdoll reset below.
        if (::Transformer* transformer = hero->Transformer.Get(); transformer && transformer->currentForm == TransformerForm::Car)
            transformer->ResetToRobotForm();
    }
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    if (hub && hub->inVehicle) hub->InstantExitVehicle();
    hero->ResetRagdoll();
}

void PlayerManager::SwitchPlayer(Engine::GameObject* newPlayer) {
    Game::Character::CharacterController::Player* hero = Player.Get();
    if (!newPlayer || !hero) return;
    // Must come before the position is read, so that the new hero appears where the old one stands
    // after leaving his vehicle.
    ReleaseCurrentHero();
    const Engine::Vector3 position = hero->transform()->position();
    const Engine::Quaternion rotation = hero->transform()->rotation();
    Engine::GameObject* old = currPlayerInstance.Get();
    // An earlier clone is no longer needed, but the default hero is only hidden because
    // ResetPlayer reactivates that same object.
    if (old && old != defaultPlayerInstance.Get()) {
        Engine::Destroy(old);
    } else if (old) {
        old->SetActive(false);
    }

    Engine::GameObject* fresh = Engine::Object::Instantiate(newPlayer, position, rotation);
    fresh->SetActive(true);
    currPlayerInstance = fresh;
    CurrentStuffHelper = fresh->GetComponentInChildren<Game::Character::CharacterController::StuffHelper>(true);
    auto* helper = fresh->GetComponent<PlayerSetuperHelper>();
    // Managers, UI and camera are all set up from the helper, so a hero prefab passed here must
    // carry one. Without it only Player is taken from the new object and the switch ends here.
    if (!helper) {
        Engine::Log::Error("PlayerManager: the hero \"{}\" has no PlayerSetuperHelper", fresh->name());
        Player = fresh->GetComponent<Game::Character::CharacterController::Player>();
        return;
    }
    Player = helper->PlayerScript;
    WeaponController = helper->WeaponController;
    AnimationController = helper->AnimationController;

    Engine::GameObject* ragdoll = playerRagdollInstance.Get();
    // Same rule as for the hero objects: a clone's ragdoll is destroyed, the default one is kept
    // hidden for the return.
    if (ragdoll && ragdoll != defaultRagdollInstance.Get()) {
        Engine::Destroy(ragdoll);
    } else if (ragdoll) {
        ragdoll->SetActive(false);
    }
    // Has to follow the assignment of Player above, since the template comes from the new hero.
    playerRagdollInstance = RagdollOf(Player.Get());

    PlayerSetuper::SetUpManagers(helper);
    PlayerSetuper::SetUpUI(helper, defaultHelper.Get());
    Initialise(helper);
    SetUpCamera(*helper, false);
    ResetDefaultSuperKick();
}

void PlayerManager::ResetPlayer() {
    Engine::GameObject* original = defaultPlayerInstance.Get();
    Engine::GameObject* current = currPlayerInstance.Get();
    // Nothing to do when the default hero is already the current one or was never recorded.
    if (!original || current == original) return;
    ReleaseCurrentHero();
    if (current) {
        original->transform()->SetPosition(current->transform()->position());
        // Built from the forward direction alone, so any roll of the outgoing hero is not carried
        // over.
        original->transform()->SetRotation(Engine::Quaternion::LookRotation(current->transform()->forward()));
        Engine::Destroy(current);
    }
    currPlayerInstance = original;
    original->SetActive(true);
    PlayerSetuperHelper* helper = defaultHelper.Get();
    if (helper) {
        Player = helper->PlayerScript;
        WeaponController = helper->WeaponController;
        AnimationController = helper->AnimationController;
    } else {
        Player = DefaulPlayer;
    }
    // Runs before playerRagdollInstance is overwritten below, as that is the reference through
    // which the clone's ragdoll is reached.
    if (Engine::GameObject* ragdoll = playerRagdollInstance.Get(); ragdoll && ragdoll != defaultRagdollInstance.Get())
        Engine::Destroy(ragdoll);
    playerRagdollInstance = defaultRagdollInstance;
    if (Engine::GameObject* ragdoll = playerRagdollInstance.Get()) ragdoll->SetActive(false);
    if (helper) {
        PlayerSetuper::SetUpManagers(helper);
        PlayerSetuper::SetUpUI(helper, helper);
        Initialise(helper);
        SetUpCamera(*helper, true);
    }
    ResetDefaultSuperKick();
}

void PlayerManager::SetUpCamera(const PlayerSetuperHelper& helper, bool backToDefault) {
    auto* cameras = Game::Character::CameraManager::Instance();
    if (!cameras) return;
    if (backToDefault) {
        cameras->ActivateModeOnStart = defaulCameraMode;
    } else {
        const Modes::CameraMode* start = cameras->ActivateModeOnStart.Get();
        // A start mode that already has the wanted type is kept, which avoids the lookup.
        if (!start || start->Type() != helper.CameraModeType) {
            // The lookup can throw when it fails. Catching it here leaves the previous start mode
            // in place and still lets the collision settings and the mode reset below run.
            try {
                cameras->ActivateModeOnStart = cameras->GetCameraModeByType(helper.CameraModeType);
            } catch (const Engine::Error& error) {
                Engine::Log::Error("PlayerManager: {}", error.what());
            }
        }
    }
    if (auto* collision = Game::Character::CameraCollision::Instance())
        collision->SetCollisionConfig(backToDefault ? std::string("Default") : helper.CollisionConfigName);
    // Comes last, once the start mode and the collision settings for this hero are chosen.
    cameras->ResetCameraMode();
}

void PlayerManager::ResetDefaultSuperKick() {
    if (Engine::GameObject* original = defaultPlayerInstance.Get()) {
        // The search includes inactive objects, which matters after SwitchPlayer, when the default
        // hero is hidden.
        if (auto* kick = original->GetComponentInChildren<Game::Character::SuperKick>(true)) kick->Reset();
    }
}

}  // namespace Game::Character::CharacterController

namespace {
using Game::Character::CharacterController::PlayerManager;
using Game::GlobalComponent::HookInstaller;
// The gameplay bootstrap's activated hero: the camera follows him and the player manager takes his parts.
const HookInstaller pointAtHero(gpStarter::PointAtHero, [](gpStarter& starter, Engine::Transform& hero) {
    // The camera and the player manager are handled independently, so either may be absent. Only
    // the current references change here; the default hero's stay as SetDefualtPlayer recorded
    // them.
    if (Game::Character::CameraManager* cameras = starter.CM.Get()) cameras->SetCameraTarget(&hero);
    if (PlayerManager* players = starter.PM.Get()) {
        players->Player = hero.GetComponent<Game::Character::CharacterController::Player>();
        players->WeaponController = hero.GetComponent<Game::Weapons::WeaponController>();
        players->AnimationController = hero.GetComponent<Game::Character::CharacterController::AnimationController>();
        players->CurrentStuffHelper = hero.GetComponentInChildren<StuffHelper>(true);
    }
});
// Quitting ends the default weapons' hold before the counters are saved.
const HookInstaller beforeQuitSave(Game::Character::PlayerInfoManager::BeforeQuitSave, [] {
    if (auto* playerManager = Engine::FindObjectOfType<PlayerManager>()) {
        if (auto* weapons = playerManager->DefaultWeaponController()) weapons->Deinitialization();
    }
});
// His maximum health from the remote setting (the current health stays), then his power-ups.
const HookInstaller setUpHero(gpStarter::SetUpHero, [](gpStarter& starter, Engine::Transform& hero) {
    // The maximum is set before the power-ups are initialised, so anything they read from it is
    // already the remote value.
    if (auto* player = hero.GetComponent<Game::Character::CharacterController::Player>())
        player->Health.Max = static_cast<float>(
            gpStarter::PlayerHealthFrom(AppPreferences::GetString(gpStarter::RemoteConfigPlayerHealthKey)));
    if (HeroRuvoPowerUps* powers = starter.ruvoPowerUpManager.Get()) powers->Init(hero.gameObject());
});
}  // namespace
