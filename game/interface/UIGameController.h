#pragma once
// The in-game interface root: its control panels and buttons, the win panel, and the pause panel with its
// events.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::Character {
class ControlsPanelManager;
}

namespace Game::UI {

class UIGameController : public Engine::Behaviour {
    ENGINE_COMPONENT(UIGameController)
public:
    // The play scene's interface root, or null before it exists.
    static UIGameController* Instance();

    // The in-game interface's control panels.
    Engine::Ref<Game::Character::ControlsPanelManager> controlsPM;
    // The transformation button and the vehicle get-in button, shown by the hero's set-up.
    Engine::Ref<Engine::GameObject> transformation;
    Engine::Ref<Engine::GameObject> getInButton;
    // The win panel's animator; while it is shown, dialog lines wait for a tap.
    Engine::Ref<Engine::Animator> WinPanel;

    // Raised by Pause before the game is paused.
    Engine::Event<> OnPausePanelOpen;
    // Raised when the player leaves the game for the menu.
    Engine::Event<> OnExitInMenu;

    // Opens the pause panel: raises OnPausePanelOpen, then pauses the game.
    void Pause(bool fromRewardButton = false);
    // Resumes the paused game.
    void Resume();

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    // Hands its control panels to the controls.
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Game::UI
