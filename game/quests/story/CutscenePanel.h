#pragma once
// The cutscene panel of the game's interface: its animator and the main panel's share the menu manager, so
// opening one closes the other.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::UI {
class MenuPanelManager;
}

namespace Game::Cutscenes {

class CutscenePanel : public Engine::Behaviour {
    ENGINE_COMPONENT(CutscenePanel)
public:
    Engine::Ref<Engine::Animator> CutsceneAnimator;
    Engine::Ref<Engine::Animator> mainAnimator;
    Engine::Ref<Game::UI::MenuPanelManager> MenuManager;

    // The panel created last in the loaded scenes, or null.
    static CutscenePanel* Instance();

    void Open();
    void Close();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Cutscenes
