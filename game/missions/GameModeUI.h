#pragma once
// The arena's interface root: opens the result panel at every end of a run, and the mode selection on demand.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Animator;
}
namespace Game::UI {
class MenuPanelManager;
}

namespace Vorbek::GameModes::UI {

class GameModeUI : public Engine::Behaviour {
    ENGINE_COMPONENT(GameModeUI)
public:
    Engine::Ref<Game::UI::MenuPanelManager> m_ParrentPanelManager;
    Engine::Ref<Game::UI::MenuPanelManager> m_PanelManager;
    Engine::Ref<Engine::Animator> m_ChoosePanelAnimator;
    Engine::Ref<Engine::Animator> m_ResultPanelAnimator;
    Engine::Ref<Engine::Animator> myAnimator;

    void ShowChoosePanel();
    void ShowResultPanel();

    static void DeclareMessages(Engine::MessageTable& m) {
        m.Add("ShowChoosePanel", &GameModeUI::ShowChoosePanel);
        m.Add("ShowResultPanel", &GameModeUI::ShowResultPanel);
    }

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Vorbek::GameModes::UI
