/*
 * Brings up a hero's components: it first fills the references left unset, then initialises
 * whatever was found, in a fixed order. The lookups finish before the first initialisation starts.
 * A component that cannot be found is skipped, and calling it again initialises them again.
 */
#include "game/hero/PlayerInitializer.h"

#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"
#include "game/hero/SurfaceSensor.h"

namespace Game::Character::CharacterController {

void PlayerInitializer::Initialaize() {
    if (!PlayerAm.Get()) PlayerAm = GetComponent<Game::Character::CharacterController::AnimationController>();
    if (!PlayerWc.Get()) PlayerWc = GetComponent<Game::Weapons::WeaponController>();
    if (!PlayerStatus.Get()) PlayerStatus = GetComponent<Player>();
    if (!WaterSensor.Get()) WaterSensor = GetComponentInChildren<SurfaceSensor>(true);
    if (auto* controller = PlayerAm.Get()) controller->Initialization();
    if (Game::Weapons::WeaponController* weapons = PlayerWc.Get()) weapons->Initialization();
    if (Player* hero = PlayerStatus.Get()) hero->Initialization(true);
    if (SurfaceSensor* sensor = WaterSensor.Get()) sensor->Init();
}

}  // namespace Game::Character::CharacterController
