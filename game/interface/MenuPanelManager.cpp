/*
 * Keeps one current panel and swaps panels by deactivating the old one's object and activating the
 * new one's. OpenPanel and SwitchPanel both record the result in currentPanelAnimator, which
 * CloseCurrentPanel clears. The animator's bool is set alongside, through SetOpen.
 */
#include "game/interface/MenuPanelManager.h"

#include "game/foundation/BaseProfile.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace Game::UI {

namespace {
// An animator that is missing, not initialized or without a controller is skipped; the panel still
// shows or hides through its object.
void SetOpen(Engine::Animator* animator, bool open) {
    if (animator && animator->isInitialized() && animator->runtimeAnimatorController())
        animator->SetBool(MenuPanelManager::AnimKey, open);
}
}  // namespace

void MenuPanelManager::Start() {
    // A panel that is already current when Start runs is kept, and FirstOpen is not opened over
    // it.
    if (FirstOpen.Get() && !currentPanelAnimator.Get()) OpenPanel(FirstOpen.Get());
}

void MenuPanelManager::Click() {
    auto* click = GetComponent<Engine::AudioSource>();
    if (click && click->isActiveAndEnabled()) click->Play();
}

void MenuPanelManager::OpenPanel(Engine::Animator* panel) {
    if (panel == currentPanelAnimator.Get()) return;
    if (Engine::Animator* current = currentPanelAnimator.Get()) {
        SetOpen(current, false);
        current->gameObject()->SetActive(false);
    }
    if (panel) {
        // Activated before SetOpen, which would skip an animator that is not initialized yet.
        panel->gameObject()->SetActive(true);
        SetOpen(panel, true);
    }
    currentPanelAnimator = panel;
    Click();
}

void MenuPanelManager::CloseCurrentPanel() {
    if (Engine::Animator* current = currentPanelAnimator.Get()) {
        SetOpen(current, false);
        current->gameObject()->SetActive(false);
    }
    currentPanelAnimator = nullptr;
}

void MenuPanelManager::SwitchPanel(Engine::Animator* panel) {
    if (!panel) return;
    if (panel == currentPanelAnimator.Get()) {
        CloseCurrentPanel();
        // If FirstOpen is itself the current panel, it is closed and shown again at once, so
        // toggling it does not leave the screen empty.
        if (Engine::Animator* first = FirstOpen.Get()) {
            first->gameObject()->SetActive(true);
            SetOpen(first, false);
            currentPanelAnimator = first;
        }
    } else {
        CloseCurrentPanel();
        SetOpen(panel, false);
        panel->gameObject()->SetActive(true);
        currentPanelAnimator = panel;
    }
    Click();
}

void MenuPanelManager::ResetSaves() { Game::GlobalComponent::BaseProfile::ClearBaseProfileWithoutSystemSettings(); }

void MenuPanelManager::ExitApplication() { Engine::Application::Quit(); }

}  // namespace Game::UI
