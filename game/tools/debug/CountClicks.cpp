/*
 * The first click starts a clock that adds up frame time; once it passes the limit, Update returns
 * at once and the count stands.
 */
#include "game/tools/debug/CountClicks.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Game::Tools {

void CountClicks::Awake() {
    timeRemaining = countSeconds;
    counter = 0;
}

void CountClicks::Update() {
    if (flgCount) return;
    if (Engine::Input::GetMouseButtonDown(0)) {
        timerStart = true;
        // Counted before the clock moves, so the first click is included.
        ++counter;
    }
    if (!timerStart) return;
    time += Engine::Time::deltaTime();
    timeRemaining = countSeconds - time;
    if (countSeconds < time) flgCount = true;
}

}  // namespace Game::Tools
