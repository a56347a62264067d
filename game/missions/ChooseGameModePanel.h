#pragma once
// The arena's mode selection: one button per mode (icon, name, progress badge), the chosen mode's description and
// score table, and the start, restart and end controls that drive the game-mode facade.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI
namespace Game::UI {
class ScalableElement;
}
namespace Game::Missions {
class ResultTable;
}
namespace Vorbek::GameModes {
class GameMode;
}
namespace Vorbek::GameModes::UI {
class ResultTableShower;
class VisualGameMode;

class GameModeButton : public Engine::Behaviour {
    ENGINE_COMPONENT(GameModeButton)
public:
    Engine::Ref<Engine::UI::Button> m_Button;
    Engine::Ref<Engine::UI::Image> m_ModeIcon;
    Engine::Ref<Engine::UI::Text> m_NameText;
    Engine::Ref<Engine::UI::Image> m_ProgressIcon;
    VisualGameMode* m_visualGameMode = nullptr;
    Engine::Ref<Game::UI::ScalableElement> m_ScalableElement;

    GameMode* Mode() const;
    VisualGameMode* VisualMode() const { return m_visualGameMode; }
    void SetVisualMode(VisualGameMode* mode);
    Engine::UI::Button* Button() const { return m_Button.Get(); }
    void UpdateVisual();
    void SetSelecteStatus(bool selected);

    void OnEnable() override;
};

}  // namespace Vorbek::GameModes::UI

namespace Game::Missions {

class ChooseGameModePanel : public Engine::Behaviour {
    ENGINE_COMPONENT(ChooseGameModePanel)
public:
    Engine::Ref<Engine::UI::Text> m_Description;
    Engine::Ref<Vorbek::GameModes::UI::ResultTableShower> m_ResultTableShower;
    std::vector<Vorbek::GameModes::UI::VisualGameMode*> m_VisualGameModes;
    std::vector<Engine::Ref<Vorbek::GameModes::UI::GameModeButton>> m_GameModeButtons;
    Engine::Ref<Vorbek::GameModes::UI::GameModeButton> lastSelected;

    void SelectGameModeButton(Vorbek::GameModes::UI::GameModeButton* button);
    // Restarts a running mode, else activates it.
    void StartGame();
    void RestartGame();
    void EndGame();

    static void DeclareMessages(Engine::MessageTable& m) {
        m.Add("StartGame", &ChooseGameModePanel::StartGame);
        m.Add("RestartGame", &ChooseGameModePanel::RestartGame);
        m.Add("EndGame", &ChooseGameModePanel::EndGame);
    }

    void Awake() override;
    void OnEnable() override;
};

}  // namespace Game::Missions
