/*
 * Counts whole seconds down in a routine and reports the end. The routine shows the value, waits a
 * second and takes one off until none is left, then calls TimeOver.
 */
#include "game/missions/TimeController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Game::Missions {

void TimeController::StartTimer(int seconds) {
    remainingTime = totalTime = seconds;
    timeFlag = false;
    // Without this a restart would leave two countdowns taking seconds off the same count.
    StopAllRoutines();
    StartRoutine(countdown());
}

void TimeController::stopTimer() { StopAllRoutines(); }

void TimeController::updateText(Engine::UI::Text* text) { timeText = text; }

void TimeController::UpdateTimeText(int seconds) {
    // 125 seconds show as 2:05.
    if (timeText) timeText->SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
}

void TimeController::TimeOver() {
    if (timeFlag) return;
    timeFlag = true;
    Engine::Log::Info("Time is up!");
    timeOverAction.Invoke();
}

Engine::Routine TimeController::countdown() {
    while (remainingTime >= 1) {
        UpdateTimeText(remainingTime);
        if (remainingTime == 10 && warningSound) warningSound->Play();
        co_await Engine::WaitSeconds(1.0);
        --remainingTime;
    }
    if (warningSound) warningSound->Stop();
    UpdateTimeText(0);
    TimeOver();
}

}  // namespace Game::Missions
