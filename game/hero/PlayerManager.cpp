#include "game/hero/PlayerManager.h"

#include "game/city/RagdollStatus.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/vehicles/DrivableVehicle.h"

namespace Game::Character::CharacterController {

namespace {
Engine::Ref<PlayerManager> g_instance;
}

PlayerManager* PlayerManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<PlayerManager>();
    return g_instance.Get();
}

void PlayerManager::Awake() { g_instance = this; }

void PlayerManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

Engine::GameObject* PlayerManager::PlayerRagdoll() {
    if (!playerRagdollInstance.Get()) {
        ::Player* hero = Player.Get();
        Engine::GameObject* prefab = hero ? hero->Ragdoll.Get() : nullptr;
        if (!prefab) return nullptr;
        Engine::GameObject* copy = Engine::Object::Instantiate(prefab);
        copy->SetActive(false);
        playerRagdollInstance = copy;
    }
    return playerRagdollInstance.Get();
}

bool PlayerManager::PlayerIsDefault() const { return Player.Get() == DefaulPlayer.Get(); }

bool PlayerManager::WeaponIsRecharging() const {
    const Weapons::WeaponController* weapons = WeaponController.Get();
    const auto* gun = weapons ? dynamic_cast<const Weapons::RangedWeapon*>(weapons->CurrentWeapon()) : nullptr;
    return gun && gun->IsRecharging;
}

HitEntity* PlayerManager::PlayerAsTarget() {
    ::Player* hero = Player.Get();
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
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

}  // namespace Game::Character::CharacterController
