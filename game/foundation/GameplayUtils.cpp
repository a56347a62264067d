#include "game/foundation/GameplayUtils.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/render/ScreenCapture.h"

#include <fmt/format.h>

#include "engine/core/Runtime.h"

namespace Game::GlobalComponent {

namespace {
// The remembered scale belongs to the running game: a runtime reset (tests) starts again unpaused.
void ForgetPauseOnReset() {
    static bool subscribed = false;
    if (subscribed) return;
    subscribed = true;
    Engine::Runtime::resetting().Add([] {
        GameplayUtils::unpausedState = true;
        GameplayUtils::_currentTimeScale = 1.0f;
    });
}
}  // namespace

bool GameplayUtils::OnPause() { return Engine::Time::timeScale() == 0.0f; }

void GameplayUtils::PauseGame() {
    ForgetPauseOnReset();
    unpausedState = false;
    float scale = Engine::Time::timeScale();
    if (scale > 0.0f) _currentTimeScale = scale;
    Engine::Time::SetTimeScale(0.0f);
    MuteGameSound(true);
    // The collection of unreachable memory that followed here has nothing to do in this build.
}

void GameplayUtils::ResumeGame() {
    MuteGameSound(false);
    Engine::Time::SetTimeScale(_currentTimeScale);
    unpausedState = true;
}

std::string GameplayUtils::ScreenshotPath(int superSize, int screenWidth, int screenHeight, Engine::LocalTime localTime) {
    int factor = superSize < 2 ? 1 : superSize;
    // A 24-hour clock: two shots twelve hours apart must not share a name.
    return fmt::format("{}/screen-{}x{}-{}.png", Engine::Application::persistentDataPath(), screenWidth * factor,
                       screenHeight * factor, Engine::Calendar::Format(localTime, "%y%m%d-%H%M%S"));
}

void GameplayUtils::PerformScreenshot(int superSize) {
    std::string path = ScreenshotPath(superSize, Engine::Screen::width(), Engine::Screen::height(),
                                      Engine::WallClock::LocalNow());
    Engine::ScreenCapture::CaptureScreenshot(path, superSize < 2 ? 1 : superSize);
    Engine::Log::Info("Screenshot saved to location: {}", path);
}

}  // namespace Game::GlobalComponent
