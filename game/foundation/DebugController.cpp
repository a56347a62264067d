/*
 * Counts frames and unscaled time while DebugMode is on, and refreshes _fps about once a second.
 */
#include "game/foundation/DebugController.h"

#include "engine/core/Time.h"

namespace Game::GlobalComponent {

bool DebugController::IsDevelopmentBuild() {
#ifdef SUPERHERO_DEVELOPMENT_BUILD
    return true;
#else
    return false;
#endif
}

void DebugController::Start() { DebugMode = IsDevelopmentBuild(); }

void DebugController::Update() {
    if (!DebugMode) return;
    _timeFps += Engine::Time::unscaledDeltaTime();
    _framesCount += 1.0f;
    if (_timeFps > 1.0f) {
        // Dividing by the real elapsed time keeps the average right when the window overshoots: 31
        // frames in 1.02 s give about 30.4.
        _fps = _framesCount / _timeFps;
        _timeFps = 0.0f;
        _framesCount = 0.0f;
    }
}

}  // namespace Game::GlobalComponent
