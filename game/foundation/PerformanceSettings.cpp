#include "game/foundation/PerformanceSettings.h"

#include "game/foundation/GameStart.h"

void PerformanceSettings::Start() { ApplyStartDisplaySettings(30); }
