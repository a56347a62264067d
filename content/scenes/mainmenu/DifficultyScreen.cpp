// The difficulty screen: Easy and Hard store the choice ("shDiffMode"), the stored one has the focus when the screen
// first shows; Start lets the play scene in at that difficulty, Back returns to the capes.
#include "content/scenes/mainmenu/MainMenuScreens.h"
#include "content/scenes/mainmenu/MenuScreenParts.h"

#include "game/interface/menus/DifficultyLevelMenu.h"
#include "game/interface/menus/UIMainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace Content::MainMenuScreens {

void BuildDifficultyScreen(const Frame& frame, const Customization& customization) {
    auto* menu = frame.root->GetComponent<Game::UI::UIMainMenu>();
    Engine::GameObject* screen = customization.difficulty->gameObject();
    auto* picker = screen->AddComponent<Game::UI::DifficultyLevelMenu>();
    picker->buttonEasy = Button(screen->transform(), "Easy", "EASY", {-260.0f, 40.0f}, {400.0f, 160.0f});
    picker->buttonHard = Button(screen->transform(), "Hard", "HARD", {260.0f, 40.0f}, {400.0f, 160.0f});
    picker->buttonEasy->onClick().AddBinding(picker, "selectMode", 0);
    picker->buttonHard->onClick().AddBinding(picker, "selectMode", 1);

    Engine::UI::Button* back = Button(customization.canvas, "BackToCape", "Back", {-700.0f, -440.0f}, {300.0f, 90.0f});
    back->onClick().AddBinding(menu, "BackToCapePanel");
    back->gameObject()->SetActive(false);
    menu->backToCapSelectionButton = back->gameObject();
    Engine::UI::Button* start = Button(customization.canvas, "StartGame", "START", {700.0f, -440.0f}, {300.0f, 90.0f});
    start->onClick().AddBinding(menu, "finalNextSceneBtn");
    start->gameObject()->SetActive(false);
    menu->startGameButton = start->gameObject();
}

}  // namespace Content::MainMenuScreens
