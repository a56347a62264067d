#include "game/hero/PlayerSurfaceSensor.h"

#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/quality/UnderwaterEffect.h"

using Game::GlobalComponent::UnderwaterEffect;

namespace Game::Character::CharacterController {

void PlayerSurfaceSensor::Awake() {
    SurfaceSensor::Awake();
    underwaterEffect = UnderwaterEffect::Instance();
}

void PlayerSurfaceSensor::FixedUpdate() {
    CheckSurface();
    // His own step, which checks drowning, does not run while he sits in a vehicle.
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    if (hub && hub->inVehicle) {
        if (Player* hero = player.Get()) hero->CheckDrowning();
    }
    UnderwaterEffect* effect = underwaterEffect.Get();
    if (effect && (AboveWater() || InWater())) effect->depth = waterHeight;
}

}  // namespace Game::Character::CharacterController
