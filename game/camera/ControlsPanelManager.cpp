/*
 * Finds the panel manager, indexes its panels by kind and moves the open state from one panel to
 * another. Awake fills the index and takes the starting panel from the menu switcher chain; later
 * switches look the target up in the index, close the old panel, run the switcher's animator and
 * open the new one. References may outlive their objects, so each is tested through Get before
 * use.
 */
#include "game/camera/ControlsPanelManager.h"

#include "game/interface/MenuPanelManager.h"
#include "game/interface/UIGameController.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <string>

namespace Game::Character {

namespace {

Engine::Ref<ControlsPanelManager> g_instance;

std::string KindText(ControlsType type) { return std::to_string(static_cast<int>(type)); }

}  // namespace

ControlsPanelManager* ControlsPanelManager::Instance() {
    if (ControlsPanelManager* m = g_instance.Get()) return m;
    ControlsPanelManager* found = nullptr;
    if (Game::UI::UIGameController* root = Game::UI::UIGameController::Instance()) found = root->controlsPM.Get();
    if (!found) {
        if (Engine::GameObject* go = Engine::GameObject::Find(ScenePath)) found = go->GetComponent<ControlsPanelManager>();
    }
    if (!found) found = Engine::FindObjectOfType<ControlsPanelManager>();
    // A failed search is not remembered, so a later call can still find a manager that appears
    // afterwards.
    if (found) g_instance = found;
    return found;
}

void ControlsPanelManager::setInstance(ControlsPanelManager* manager) { g_instance = manager; }

void ControlsPanelManager::Awake() {
    // A live instance registered earlier keeps its place.
    if (!g_instance.Get()) g_instance = this;
    SetUpPanels();
    activePanel = GetControlPanel(PanelManager());
    if (ControlPanel* panel = activePanel.Get()) panel->OnOpen();
}

Game::UI::MenuPanelManager* ControlsPanelManager::PanelManager() {
    if (!panelManager.Get()) panelManager = GetComponent<Game::UI::MenuPanelManager>();
    return panelManager.Get();
}

void ControlsPanelManager::SetUpPanels() {
    // Starting empty lets this run again; otherwise the panels already indexed would count as
    // duplicates.
    panels.clear();
    for (ControlPanel* panel : GetComponentsInChildren<ControlPanel>(true)) {
        // Sub-panels left at the default kind None would collide with each other in the map.
        if (dynamic_cast<SubPanel*>(panel)) continue;
        if (!panels.emplace(panel->GetPanelType(), panel).second)
            throw Engine::Error("An item with the same key has already been added. Key: " + KindText(panel->GetPanelType()));
    }
}

// Separates two cases: a kind never indexed raises an error, while an indexed panel that has since
// been destroyed comes back as null.
ControlPanel* ControlsPanelManager::Registered(ControlsType type) const {
    const auto it = panels.find(type);
    if (it == panels.end()) throw Engine::Error("The given key '" + KindText(type) + "' was not present in the dictionary.");
    return it->second.Get();
}

void ControlsPanelManager::SwitchPanel(ControlsType type) {
    ControlPanel* panel = Registered(type);
    if (!panel || panel == activePanel.Get()) return;
    if (ControlPanel* open = activePanel.Get()) open->OnClose();
    if (Game::UI::MenuPanelManager* switcher = PanelManager()) switcher->OpenPanel(panel->GetPanelAnimator());
    panel->OnOpen();
    // Set last, so activePanelNow still names the old panel while OnClose and OnOpen run.
    activePanel = panel;
}

void ControlsPanelManager::SwitchSubPanel(ControlsType type, int index) {
    SwitchPanel(type);
    // Runs even when SwitchPanel changed nothing, so the sub-panel can change within a panel that
    // is already open.
    if (auto* controller = dynamic_cast<SubPanelsController*>(activePanel.Get())) controller->OnOpen(index);
}

void ControlsPanelManager::closeActivePanel() {
    ControlPanel* open = activePanel.Get();
    if (!open) return;
    open->OnClose();
    open->gameObject()->SetActive(false);
}

ControlPanel* ControlsPanelManager::GetControlPanel(Game::UI::MenuPanelManager* switcher) {
    Engine::GameObject* last = gameObject();
    // Each step goes to the object of the switcher's FirstOpen animator: a ControlPanel there ends
    // the search, and a nested switcher there continues it.
    for (Game::UI::MenuPanelManager* m = switcher; m;) {
        Engine::Animator* first = m->FirstOpen.Get();
        if (!first) break;
        last = first->gameObject();
        if (ControlPanel* panel = last->GetComponent<ControlPanel>()) return panel;
        Game::UI::MenuPanelManager* next = last->GetComponent<Game::UI::MenuPanelManager>();
        // A switcher whose first animator sits on its own object would otherwise repeat this step
        // forever.
        if (next == m) break;
        m = next;
    }
    // Names the object where the chain stopped, which is this manager's own object when there was
    // no switcher or no first animator.
    Engine::Log::Error("Check {} for a ControlPanel or MenuPanelManager component", last->name());
    throw Engine::Error("Can't find ControlPanel component or MenuPanelManager");
}

Engine::Transform* ControlsPanelManager::GetControlPanel(ControlsType type) {
    // Indexing afresh makes this usable before Awake and picks up panels added since.
    SetUpPanels();
    ControlPanel* panel = Registered(type);
    if (!panel) throw Engine::Error("the control panel of kind " + KindText(type) + " is destroyed");
    return panel->transform();
}

}  // namespace Game::Character
