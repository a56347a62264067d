#pragma once
// The menu's benchmark guard: while the profile says no performance was detected, it hides the menu's first
// panel and starts its own loader (the benchmark scene); otherwise, with loadMainMenuIfNot, it loads "MainMenu"
// behind the loading screen 1 s later.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

namespace Game::UI {
class MenuPanelManager;
}

namespace Game::GlobalComponent {

class PerformanceSceneManager : public Engine::Behaviour {
    ENGINE_COMPONENT(PerformanceSceneManager)
public:
    static constexpr float MenuDelay = 1.0f;

    bool loadMainMenuIfNot = false;
    Engine::Ref<Game::UI::MenuPanelManager> MenuPanelManager;

    void Start() override;
    void LoadMainMenu();

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("LoadMainMenu", &PerformanceSceneManager::LoadMainMenu); }
};

}  // namespace Game::GlobalComponent
