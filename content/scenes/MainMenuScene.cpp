// "MainMenu": a placeholder until the menus exist. Its loader already holds "GamePlay" at 90 %, waiting for
// the menu's play button (its StartLoading).
#include "content/scenes/StartupScenes.h"

#include "game/foundation/ADV_Async_Load.h"
#include "game/foundation/UIManager.h"

#include "engine/core/GameObject.h"

namespace Content {

void BuildMainMenuScene() {
    auto* menu = Engine::GameObject::Create("MainMenu");
    auto* panel = Engine::GameObject::Create("PanelMenu", menu->transform());
    menu->AddComponent<UIManager>()->panelMenu = panel;
    auto* loader = Engine::GameObject::Create("GamePlayLoader", menu->transform())->AddComponent<ADV_Async_Load>();
    loader->SceneIndex = "GamePlay";
}

}  // namespace Content
