#pragma once
// The arena's interface on the HUD: the arena panel on the panel switcher (the mode selection and the result
// panel on a switcher of its own, the two roulette buttons under both, the roulette over them), the in-game
// strip on the game panel and the waiting panel. Only the
// layout and the panel-local wiring live here; what the controls act on is linked by the arena step.
namespace Engine {
class Animator;
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI
namespace Game::Missions {
class ChooseGameModePanel;
}
namespace Game::Shop {
class RoulettePanel;
}
namespace Game::UI {
class MenuPanelManager;
}
namespace Vorbek::GameModes::UI {
class GameModeButton;
class GameModeInfo;
class GameModeResultPanel;
class GameModeUI;
}  // namespace Vorbek::GameModes::UI

namespace Content {

class HudCanvas;

struct ArenaPanelObjects {
    Vorbek::GameModes::UI::GameModeUI* ui = nullptr;
    Game::Missions::ChooseGameModePanel* choose = nullptr;
    Vorbek::GameModes::UI::GameModeButton* waveButton = nullptr;
    Vorbek::GameModes::UI::GameModeButton* survivalButton = nullptr;
    Engine::UI::Button* startButton = nullptr;
    Engine::UI::Button* tutorialButton = nullptr;
    Engine::GameObject* tutorialFinger = nullptr;
    Engine::UI::Button* leaveButton = nullptr;        // the selection's back
    Vorbek::GameModes::UI::GameModeResultPanel* result = nullptr;
    Engine::UI::Button* restartButton = nullptr;
    Engine::GameObject* restartFinger = nullptr;
    Engine::UI::Button* resultBackButton = nullptr;
    Engine::UI::Button* survivalRouletteButton = nullptr;
    Engine::UI::Button* waveRouletteButton = nullptr;
    Engine::UI::Text* survivalChips = nullptr;
    Engine::UI::Text* waveChips = nullptr;
    Game::Shop::RoulettePanel* roulette = nullptr;
    Engine::UI::Button* rouletteBackButton = nullptr;
    Engine::GameObject* rouletteBackFinger = nullptr;
    Engine::GameObject* tutorialHint = nullptr;       // the arena tutorial's own object
    Vorbek::GameModes::UI::GameModeInfo* strip = nullptr;
};

class ArenaPanels {
public:
    // Under the HUD's panels, beside the switcher `menu`.
    static ArenaPanelObjects Build(HudCanvas& hud, Game::UI::MenuPanelManager& menu);
};

}  // namespace Content
