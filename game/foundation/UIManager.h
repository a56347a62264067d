#pragma once
// Menu panel buttons of the start scenes.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::GlobalComponent {

class UIManager : public Engine::Behaviour {
    ENGINE_COMPONENT(UIManager)
public:
    Engine::Ref<Engine::GameObject> panelMenu;

    void ShowMenu();
    void HideMenu();
    // Loads "MainMenu" at once, replacing the current scene.
    void openGame();

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override { HideMenu(); }
};

}  // namespace Game::GlobalComponent
