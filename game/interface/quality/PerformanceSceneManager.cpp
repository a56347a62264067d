/*
 * Chooses between benchmark and menu when its scene starts, by the profile flag that
 * PerformanceScene::MarkDone sets.
 */
#include "game/interface/quality/PerformanceSceneManager.h"

#include "game/foundation/BaseProfile.h"
#include "game/foundation/LoadSceneController.h"
#include "game/foundation/SceneLoader.h"
#include "game/interface/MenuPanelManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace Game::GlobalComponent {

void PerformanceSceneManager::Start() {
    if (!BaseProfile::ResolveValueOrDefault("PerformanceDetected", false)) {
        if (Game::UI::MenuPanelManager* menu = MenuPanelManager.Get()) {
            if (Engine::Animator* first = menu->FirstOpen.Get()) first->gameObject()->SetActive(false);
            // The reference is cleared as well as the panel hidden, so the menu's manager no
            // longer points at it.
            menu->FirstOpen = nullptr;
        }
        if (auto* loader = GetComponent<LoadSceneController>()) loader->Load();
        return;
    }
    // The string must match the name registered in DeclareMessages.
    if (loadMainMenuIfNot) Invoke("LoadMainMenu", MenuDelay);
}

void PerformanceSceneManager::LoadMainMenu() { SceneLoader::LoadScene("MainMenu"); }

}  // namespace Game::GlobalComponent
