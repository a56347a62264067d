/*
 * Runs the shared display set-up once, when its component starts.
 */
#include "game/foundation/PerformanceSettings.h"

#include "game/foundation/GameStart.h"

namespace Game::GlobalComponent {

void PerformanceSettings::Start() { ApplyStartDisplaySettings(30); }

}  // namespace Game::GlobalComponent
