#pragma once
// The in-game interface root. Only what the foundation calls exists so far; completed with the interface
// subsystem.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Game::UI {

class UIGameController : public Engine::Behaviour {
    ENGINE_COMPONENT(UIGameController)
public:
    // The play scene's interface root, or null before it exists.
    static UIGameController* Instance();

    // Raised by Pause before the game is paused.
    Engine::Event<> OnPausePanelOpen;

    // Opens the pause panel: raises OnPausePanelOpen, then pauses the game.
    void Pause(bool fromRewardButton = false);
    // Resumes the paused game.
    void Resume();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::UI
