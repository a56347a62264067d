/*
 * Shows the arena's panels by opening the root through the parent manager first, then the wanted
 * panel through its own manager. The result panel also opens from the static end-of-run event,
 * subscribed from Awake to OnDestroy.
 */
#include "game/missions/GameModeUI.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/interface/MenuPanelManager.h"
#include "game/missions/Manager.h"

namespace Vorbek::GameModes::UI {

void GameModeUI::Awake() {
    Game::Missions::Manager::OnFinal += Engine::Bind(this, &GameModeUI::ShowResultPanel);
    myAnimator = gameObject()->GetComponent<Engine::Animator>();
}

// The event is static and can outlive this component, so the binding must go or a later run end
// would call a destroyed object.
void GameModeUI::OnDestroy() { Game::Missions::Manager::OnFinal -= Engine::Bind(this, &GameModeUI::ShowResultPanel); }

void GameModeUI::ShowResultPanel() {
    if (!gameObject()->activeSelf()) {
        // Without an animator or a parent manager the root is just switched on.
        if (myAnimator && m_ParrentPanelManager)
            m_ParrentPanelManager->OpenPanel(myAnimator.Get());
        else
            gameObject()->SetActive(true);
    }
    if (m_PanelManager && m_ResultPanelAnimator) m_PanelManager->OpenPanel(m_ResultPanelAnimator.Get());
}

void GameModeUI::ShowChoosePanel() {
    if (!gameObject()->activeSelf() && m_ParrentPanelManager) {
        if (myAnimator)
            m_ParrentPanelManager->OpenPanel(myAnimator.Get());
        else
            gameObject()->SetActive(true);
    }
    if (m_PanelManager && m_ChoosePanelAnimator) m_PanelManager->OpenPanel(m_ChoosePanelAnimator.Get());
}

}  // namespace Vorbek::GameModes::UI
