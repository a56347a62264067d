#pragma once
// A panel switcher: at most one of its panels is shown. A panel is known by the animator on its root object;
// opening one hides the current one at once and sets the new one's animator bool "Open", and an audio source
// on the switcher's object clicks.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

namespace Game::UI {

class MenuPanelManager : public Engine::Behaviour {
    ENGINE_COMPONENT(MenuPanelManager)
public:
    static constexpr const char* AnimKey = "Open";

    // Opened when the switcher starts; the panel SwitchPanel falls back to.
    Engine::Ref<Engine::Animator> FirstOpen;
    Engine::Ref<Engine::Animator> currentPanelAnimator;

    // Nothing (and no click) when that panel is current already; none only closes the current panel.
    void OpenPanel(Engine::Animator* panel);
    // Closes the current panel, silently.
    void CloseCurrentPanel();
    // A button's toggle: the current panel goes back to FirstOpen, any other panel is shown. A panel shown this
    // way starts in its animator's default state ("Open" is never set true).
    void SwitchPanel(Engine::Animator* panel);
    Engine::Animator* GetCurrentPanel() const { return currentPanelAnimator.Get(); }
    // Erases the player's progress, keeping the system settings.
    void ResetSaves();
    void ExitApplication();

    void Start() override;

    static void DeclareMessages(Engine::MessageTable& m) {
        m.Add("OpenPanel", &MenuPanelManager::OpenPanel);
        m.Add("SwitchPanel", &MenuPanelManager::SwitchPanel);
        m.Add("CloseCurrentPanel", &MenuPanelManager::CloseCurrentPanel);
        m.Add("ResetSaves", &MenuPanelManager::ResetSaves);
        m.Add("ExitApplication", &MenuPanelManager::ExitApplication);
    }

private:
    void Click();
};

}  // namespace Game::UI
