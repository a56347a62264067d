/*
 * Switches the weapon chooser on and off and, when a UI controller exists, calls its Pause on
 * opening and its Resume on closing.
 */
#include "game/economy/ChooseWeaponPanel.h"

#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/UIGameController.h"

#include "engine/core/GameObject.h"

namespace Game::Shop {

void ChooseWeaponPanel::OpenPanel() {
    using Game::Character::CharacterController::PlayerInteractionsManager;
    // Only a hub that reports a vehicle blocks the opening; with no hub at all the panel still
    // opens.
    if (PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance(); hub && hub->inVehicle) return;
    gameObject()->SetActive(true);
    if (Game::UI::UIGameController* ui = Game::UI::UIGameController::Instance()) ui->Pause();
}

void ChooseWeaponPanel::ClosePanel() {
    gameObject()->SetActive(false);
    if (Game::UI::UIGameController* ui = Game::UI::UIGameController::Instance()) ui->Resume();
}

}  // namespace Game::Shop
