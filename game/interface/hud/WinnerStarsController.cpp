/*
 * Lights a row of stars from the front: a count of 3 lights the first three, zero or less lights
 * none.
 */
#include "game/interface/hud/WinnerStarsController.h"

namespace Game::UI {

void WinnerStarsController::Awake() {
    for (const auto& star : Stars)
        if (star.Get()) star->SetActive(false);
}

void WinnerStarsController::SetStarts(int count) {
    for (int i = 0; i < count && i < static_cast<int>(Stars.size()); ++i)
        if (Engine::GameObject* star = Stars[static_cast<std::size_t>(i)].Get()) star->SetActive(true);
}

}  // namespace Game::UI
