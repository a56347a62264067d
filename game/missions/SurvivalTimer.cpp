#include "game/missions/SurvivalTimer.h"

#include "engine/core/Time.h"

#include <cmath>

namespace Game::Missions {

void SurvivalTimer::Start() {
    IsStarted = true;
    StartedTime = Engine::Time::time();
}

float SurvivalTimer::Stop() {
    if (!IsStarted) return 0.0f;
    IsStarted = false;
    return Engine::Time::time() - StartedTime;
}

float SurvivalTimer::CurrentTime() { return IsStarted ? Engine::Time::time() - StartedTime : 0.0f; }

int SurvivalTimer::CurrentTimeToInt() {
    if (!IsStarted || Engine::Time::time() <= StartedTime) return 0;
    return static_cast<int>(std::floor(Engine::Time::time() - StartedTime));
}

}  // namespace Game::Missions
