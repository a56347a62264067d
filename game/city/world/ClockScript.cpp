/*
 * Derives a fast game time from the local time of day on each physics step, stores it with the
 * real times in one struct and logs it as text.
 */
#include "game/city/world/ClockScript.h"

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

#include <fmt/format.h>

#include <cmath>

namespace Game::World {

void ClockScript::Start() { clock.minutesPerDay = 24; }

std::chrono::seconds ClockScript::GameTimeOf(std::chrono::duration<double> timeOfDay) {
    // At 13:30:15 the day has run 810.25 minutes; modulo 24 that leaves 18.25, which gives 18
    // hours, 15 minutes and 0 seconds. The game day therefore restarts every 24 real minutes.
    const double m = std::fmod(timeOfDay.count() / 60.0, 24.0);
    const double hours = std::floor(m);
    const double minutes = std::floor((m - hours) * 60.0);
    const double seconds = std::floor(((m - hours) * 60.0 - minutes) * 60.0);
    return std::chrono::seconds(static_cast<long>(hours * 3600.0 + minutes * 60.0 + seconds));
}

std::string ClockScript::Format(std::chrono::seconds gameTime) {
    const long s = static_cast<long>(gameTime.count());
    // Hours are not wrapped here; GameTimeOf already keeps them below 24.
    return fmt::format("{:02}:{:02}:{:02}", s / 3600, (s / 60) % 60, s % 60);
}

void ClockScript::FixedUpdate() {
    const Engine::Ticks ofDay = Engine::Calendar::TimeOfDay(Engine::WallClock::LocalNow());
    clock.now = std::chrono::system_clock::now();
    clock.timeNow = std::chrono::duration_cast<std::chrono::seconds>(ofDay);
    clock.gameTime = GameTimeOf(std::chrono::duration<double>(ofDay));
    Engine::Log::Info("{}", Format(clock.gameTime));
}

}  // namespace Game::World
