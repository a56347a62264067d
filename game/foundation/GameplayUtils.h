#pragma once
// Pause and resume over the engine's time scale, and screenshots. Pausing is the time scale 0: OnPause is
// true whenever the scale is exactly 0, whoever set it.
#include "game/foundation/Hook.h"

#include "engine/core/Calendar.h"

#include <string>

namespace Game::GlobalComponent {

class GameplayUtils {
public:
    // Lent by the sound manager: pausing mutes the game's sound, resuming lets it play again.
    static inline Game::GlobalComponent::Hook<void(bool muted)> MuteGameSound;
    static inline bool unpausedState = true;
    static inline float _currentTimeScale = 1.0f;

    static bool resume_STATE() { return unpausedState; }
    static void SetResume_STATE(bool value) { unpausedState = value; }

    static bool OnPause();
    // Remembers the time scale when it is above 0 (so pausing twice keeps the first one), sets it to 0 and mutes
    // the game sound.
    static void PauseGame();
    // Unmutes the game sound and restores the remembered time scale.
    static void ResumeGame();
    static void changeResumeState(bool state) { unpausedState = state; }

    // Saves the next frame as "<persistent data>/screen-<w>x<h>-<yyMMdd-HHmmss>.png" at superSize (below 2: 1).
    static void PerformScreenshot(int superSize = 0);
    // The file name PerformScreenshot uses for a screen of that size at that local time.
    static std::string ScreenshotPath(int superSize, int screenWidth, int screenHeight, Engine::LocalTime localTime);
};

}  // namespace Game::GlobalComponent
