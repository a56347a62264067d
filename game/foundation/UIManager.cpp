/*
 * Shows and hides the menu panel and opens the main menu scene, with each action registered by
 * name so it can be called as a message; without a panel, showing and hiding do nothing.
 */
#include "game/foundation/UIManager.h"

#include "engine/core/SceneManager.h"

namespace Game::GlobalComponent {

void UIManager::DeclareMessages(Engine::MessageTable& table) {
    table.Add("ShowMenu", &UIManager::ShowMenu);
    table.Add("HideMenu", &UIManager::HideMenu);
    table.Add("openGame", &UIManager::openGame);
}

void UIManager::ShowMenu() {
    if (Engine::GameObject* panel = panelMenu.Get()) panel->SetActive(true);
}

void UIManager::HideMenu() {
    if (Engine::GameObject* panel = panelMenu.Get()) panel->SetActive(false);
}

void UIManager::openGame() { Engine::SceneManager::LoadScene("MainMenu"); }

}  // namespace Game::GlobalComponent
