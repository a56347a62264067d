#pragma once
// ControlsPanelManager: owns the on-screen control panels of the in-game interface, one per ControlsType,
// and keeps exactly one of them open through its MenuPanelManager.
#include "game/camera/ControlPanel.h"
#include "game/camera/ControlsType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <map>

namespace Game::UI {
class MenuPanelManager;
}

namespace Game::Character {

class ControlsPanelManager : public Engine::Behaviour {
    ENGINE_COMPONENT(ControlsPanelManager)
public:
    static constexpr const char* ScenePath = "UI/Canvas/Game/Controls";

    // The registered manager when it is live; else the interface root's controlsPM; else the component at
    // "UI/Canvas/Game/Controls"; else the first one in the scene; each found one is kept. Null when none.
    static ControlsPanelManager* Instance();
    static void setInstance(ControlsPanelManager* manager);

    void Awake() override;

    // Collects every panel under this object (inactive ones included), sub-panels excepted; two panels of
    // one kind raise Engine::Error.
    void SetUpPanels();
    // Closes the open panel and opens the one of the kind; nothing when it is open already or destroyed. A
    // kind without a panel raises Engine::Error.
    void SwitchPanel(ControlsType type);
    // SwitchPanel, then the sub-panel of the index when the open panel has sub-panels.
    void SwitchSubPanel(ControlsType type, int index);
    // Closes the open panel and hides its object (it stays the open one for the next switch).
    void closeActivePanel();
    // The first panel the switcher chain opens; raises Engine::Error when the chain holds none.
    ControlPanel* GetControlPanel(Game::UI::MenuPanelManager* switcher);
    // SetUpPanels, then the transform of the panel of the kind (Engine::Error when there is none).
    Engine::Transform* GetControlPanel(ControlsType type);

    ControlPanel* activePanelNow() const { return activePanel.Get(); }

private:
    Game::UI::MenuPanelManager* PanelManager();
    ControlPanel* Registered(ControlsType type) const;

    Engine::Ref<ControlPanel> activePanel;
    std::map<ControlsType, Engine::Ref<ControlPanel>> panels;
    Engine::Ref<Game::UI::MenuPanelManager> panelManager;
};

}  // namespace Game::Character
