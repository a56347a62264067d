/*
 * Keeps track of the current cutscene panel and switches the menu manager between it and the main
 * panel, closing being done by opening the main one.
 */
#include "game/quests/story/CutscenePanel.h"

#include "game/interface/MenuPanelManager.h"

namespace Game::Cutscenes {

namespace {
Engine::Ref<CutscenePanel> g_instance;
}

CutscenePanel* CutscenePanel::Instance() { return g_instance.Get(); }

void CutscenePanel::Awake() { g_instance = this; }

void CutscenePanel::OnDestroy() {
    // A panel destroyed after a newer one has awoken must leave the newer registration in place.
    if (g_instance == this) g_instance = nullptr;
}

void CutscenePanel::Open() {
    if (UI::MenuPanelManager* menu = MenuManager.Get()) menu->OpenPanel(CutsceneAnimator.Get());
}

void CutscenePanel::Close() {
    if (UI::MenuPanelManager* menu = MenuManager.Get()) menu->OpenPanel(mainAnimator.Get());
}

}  // namespace Game::Cutscenes
