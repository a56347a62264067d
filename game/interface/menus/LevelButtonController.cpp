/*
 * Init fills a button from a level record and keeps a callback, which SelectLevel calls with the
 * stored level number.
 */
#include "game/interface/menus/LevelButtonController.h"

#include <algorithm>
#include <string>

namespace Game::UI {

void LevelButtonController::Init(LevelSelected levelSelected, const LevelInfo& levelInfo, int level) {
    _levelSelected = std::move(levelSelected);
    _levelInfo = levelInfo;
    _level = level;
    if (levelInfo.IsAvailable()) {
        // A record of 5 stars with 3 images lights 3, keeping the index inside Stars.
        const int lit = std::min(levelInfo.StarsCount(), static_cast<int>(Stars.size()));
        for (int i = 0; i < lit; ++i)
            if (Engine::GameObject* star = Stars[static_cast<std::size_t>(i)].Get()) star->SetActive(true);
    } else if (Engine::UI::Button* button = Button.Get()) {
        button->SetInteractable(false);
    }
    if (Engine::UI::Text* text = LevelText.Get()) text->SetText(std::to_string(level));
}

void LevelButtonController::SelectLevel() {
    // Calling an empty std::function throws, so a press before Init is ignored.
    if (_levelSelected) _levelSelected(_level);
}

}  // namespace Game::UI
