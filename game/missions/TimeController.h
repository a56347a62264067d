#pragma once
// The side missions' countdown, in whole seconds of game time (it halts while the game is paused). The running
// mission points it at its text, adds its failure handler to the time-over action and stops it at the end.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class AudioSource;
}
namespace Engine::UI {
class Text;
}

namespace Game::Missions {

class TimeController : public Engine::Behaviour {
    ENGINE_COMPONENT(TimeController)
public:
    Engine::Ref<Engine::UI::Text> timeText;
    int totalTime = 120;
    // Played each time the count reaches exactly 10 on its way down.
    Engine::Ref<Engine::AudioSource> warningSound;
    int remainingTime = 0;
    Engine::Event<> timeOverAction;
    // The time-over has been reported since the last start.
    bool timeFlag = false;

    // Restarts from any state; the first value shows at once.
    void StartTimer(int seconds);
    // The text keeps its last value; no time-over is reported.
    void stopTimer();
    // Shows at the next tick.
    void addTime(int seconds) { remainingTime += seconds; }
    void updateText(Engine::UI::Text* text);
    // Minutes (any number of digits), a colon and two digits of seconds.
    void UpdateTimeText(int seconds);
    // Reports at most once per start.
    void TimeOver();

private:
    Engine::Routine countdown();
};

}  // namespace Game::Missions
