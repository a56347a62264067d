/*
 * Derives scale factors from the screen: 1920 x 1080 gives 3000 / 3000 = 1, and 320 dpi gives 2.
 */
#include "game/interface/ScreenUtils.h"

#include "engine/core/Screen.h"

namespace Game::UI {

float ScreenUtils::ScaleRatio() {
    return static_cast<float>(Engine::Screen::height() + Engine::Screen::width()) / 3000.0f;
}

float ScreenUtils::DpxRatio() {
    const float dpi = Engine::Screen::dpi();
    return dpi == 0.0f ? 1.0f : dpi / 160.0f;
}

}  // namespace Game::UI
