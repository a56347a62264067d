#pragma once
// The play scene's interface root: the panel switcher with the game, pause, win and lose panels, the timer, score
// and bars, pause and resume for other panels, the end of a level with its stars, the way back to the menu, the
// restart, and the interface hidden during cutscenes.
#include "game/interface/MenuPanelManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Game::Character {
class ControlsPanelManager;
}

namespace Game::UI {

class UIGameController : public Engine::Behaviour {
    ENGINE_COMPONENT(UIGameController)
public:
    // The play scene's interface root, or null before it exists.
    static UIGameController* Instance();
    // The level has ended (won or lost) since this scene's root was created.
    static bool IsCompleted() { return _isCompleted; }

    Engine::KeyCode ScreenshotKey = Engine::KeyCode::Keypad0;
    Engine::KeyCode PauseKey = Engine::KeyCode::KeypadPeriod;
    Engine::Ref<MenuPanelManager> PanelManager;
    // Where the achievement pop-up appears.
    Engine::Ref<Engine::GameObject> achievmentUI;
    Engine::Ref<Engine::Animator> GamePanel;
    // Hidden during cutscenes.
    Engine::Ref<Engine::GameObject> GamePanelObject;
    Engine::Ref<Engine::GameObject> navigationsPObj;
    Engine::Ref<Engine::Animator> PausePanel;
    Engine::Ref<Engine::Animator> LoosePanel;
    // While it is shown, dialog lines wait for a tap.
    Engine::Ref<Engine::Animator> WinPanel;
    Engine::Ref<Engine::UI::Text> Timer;
    Engine::Ref<Engine::UI::Text> Score;
    Engine::Ref<Engine::UI::Slider> ProgeressBar;
    Engine::Ref<Engine::UI::Slider> HpBar;
    bool HDScreenshots = false;
    // The in-game interface's control panels.
    Engine::Ref<Game::Character::ControlsPanelManager> controlsPM;
    // The transformation button and the vehicle get-in button, shown by the hero's set-up.
    Engine::Ref<Engine::GameObject> transformation;
    Engine::Ref<Engine::GameObject> getInButton;

    // Raised by Pause before the game is paused.
    Engine::Event<> OnPausePanelOpen;
    // For those that must act when the player leaves for the menu; nothing here raises it.
    Engine::Event<> OnExitInMenu;

    void SetProgress(float value);
    void SetHP(float value);
    // "mm:ss.f" of the time of day in seconds: minutes within the hour, seconds, tenths.
    void SetTime(double secondsOfDay);
    static std::string FormatTime(double secondsOfDay);
    void SetScore(int score);
    // Raises OnPausePanelOpen, then pauses the game. The flag (a reward button asked) changes nothing.
    void Pause(bool fromRewardButton = false);
    void Resume();
    // The back key's toggle: from the game panel to the pause panel and paused, or back and running; nothing
    // while another panel (the win panel, a dialog's) is shown.
    void TogglePause();
    void zShortPause();
    void zShortResume();
    // Ends the level once: pauses, opens the win or lose panel, and for a win keeps the better star count and
    // opens the next level.
    void Complete(bool won, int starsCount);
    void Win() { Complete(true, 2); }
    void Loose() { Complete(false, 0); }
    void ExitInMenu();
    void RestartScene();
    void cutsceneStart();
    void cutsceneEnd();

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    // Hands its control panels to the controls.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void PlayPanelSound(Engine::Animator* panel);
    void commonSceneChangeFunc();

    static inline bool _isCompleted = false;
};

}  // namespace Game::UI
