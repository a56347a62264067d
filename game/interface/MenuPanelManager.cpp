#include "game/interface/MenuPanelManager.h"

namespace Game::UI {

namespace {
void SetOpen(Engine::Animator* animator, bool open) {
    if (animator->isInitialized() && animator->runtimeAnimatorController()) animator->SetBool("Open", open);
}
}  // namespace

void MenuPanelManager::Start() {
    if (!currentPanelAnimator.Get()) OpenPanel(FirstOpen.Get());
}

void MenuPanelManager::OpenPanel(Engine::Animator* panel) {
    if (!panel || panel == currentPanelAnimator.Get()) return;
    if (Engine::Animator* current = currentPanelAnimator.Get()) {
        SetOpen(current, false);
        current->gameObject()->SetActive(false);
    }
    panel->gameObject()->SetActive(true);
    SetOpen(panel, true);
    currentPanelAnimator = panel;
}

}  // namespace Game::UI
