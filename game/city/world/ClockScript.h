#pragma once
// A debug game clock: one real minute is one game hour, read from the device's time of day and written to the
// log every physics step.
#include "engine/core/Behaviour.h"

#include <chrono>
#include <string>

namespace Game::World {

class ClockScript : public Engine::Behaviour {
    ENGINE_COMPONENT(ClockScript)
public:
    struct Clock {
        std::chrono::system_clock::time_point now;
        std::chrono::seconds timeNow{0};
        std::chrono::seconds gameTime{0};
        int minutesPerDay = 0;
    };

    Clock clock;

    // The game time for a local time of day: total minutes modulo 24 as hours, its fraction as minutes and
    // seconds.
    static std::chrono::seconds GameTimeOf(std::chrono::duration<double> timeOfDay);
    static std::string Format(std::chrono::seconds gameTime);

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace Game::World
