/*
 * Switches the listed objects when the hub's sitInVehicle flag differs from isHiden, the state
 * applied last, so SetActive is not repeated each frame.
 */
#include "game/hero/HideMe.h"

#include "game/hero/PlayerInteractionsManager.h"

namespace Game::Character::CharacterController {

void HideMe::Update() {
    const PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    if (!hub || Models.empty()) return;
    const bool seated = hub->sitInVehicle;
    if (isHiden == seated) return;
    for (const auto& model : Models)
        if (Engine::GameObject* object = model.Get()) object->SetActive(!seated);
    isHiden = seated;
}

}  // namespace Game::Character::CharacterController
