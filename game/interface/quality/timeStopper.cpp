/*
 * Sums frame time from zero at each enabling and stops game time once the sum exceeds threshold.
 */
#include "game/interface/quality/timeStopper.h"

#include "engine/core/Time.h"

namespace Game::UI {

void timeStopper::OnEnable() { time = 0.0f; }

void timeStopper::Update() {
    time += Engine::Time::deltaTime();
    if (time > threshold) Engine::Time::SetTimeScale(0.0f);
}

void timeStopper::OnDisable() { Engine::Time::SetTimeScale(1.0f); }

}  // namespace Game::UI
