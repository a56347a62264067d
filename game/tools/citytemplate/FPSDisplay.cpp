/*
 * Rewrites the text each frame from the screen's resolution and a whole-run average.
 */
#include "game/tools/citytemplate/FPSDisplay.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

namespace Game::Tools {

std::string FPSDisplay::ResolutionText(int width, int height, int refreshRate) {
    return fmt::format("{} x {} @ {}Hz", width, height, refreshRate);
}

void FPSDisplay::Update() {
    const double seconds = Engine::Time::realtimeSinceStartupAsDouble();
    // All frames over all seconds: 1800 frames in 40 s give 45, and the cast drops any fraction.
    // The check avoids dividing by zero at startup.
    avgFrameRate = seconds > 0.0 ? static_cast<int>(Engine::Time::frameCount() / seconds) : 0;
    const Engine::Resolution screen = Engine::Screen::currentResolution();
    if (display_Text)
        display_Text->SetText(ResolutionText(screen.width, screen.height, screen.refreshRate) + "\n" +
                              std::to_string(avgFrameRate) + " FPS");
}

}  // namespace Game::Tools
