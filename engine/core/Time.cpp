/*
 * Converts the integer nanosecond counters of the runtime state to seconds and checks the settings
 * written to them. The counters are only read here; game time and delta switch to the fixed clock
 * while inFixed is set. Real time comes from a replaceable Clock kept in its own static slot,
 * outside that state.
 */
#include "engine/core/Time.h"

#include "engine/core/Error.h"
#include "engine/core/RuntimeState.h"

#include <chrono>
#include <cmath>

namespace Engine {
namespace {

Detail::TimeState& T() { return Detail::State().time; }
constexpr double kNs = 1e-9;

// The slot is never empty, because SetClock puts a SystemClock in place of null; clock() depends
// on this when it dereferences.
std::shared_ptr<Clock>& ClockSlot() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

}  // namespace

double SystemClock::Now() const {
    using namespace std::chrono;
    // The start is fixed on the first call and shared by all instances, so readings begin near 0
    // and a new SystemClock continues the same count.
    static const steady_clock::time_point start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}

// For example 0.1f times 1e6 is 100000.0015, which rounds to 100000 microseconds, or 100000000 ns.
std::int64_t Time::ToNanos(double seconds) {
    // Written as a negation so that NaN also gives 0.
    if (!(seconds > 0.0)) return 0;
    // 9.0e9 seconds is 9.0e18 ns, close to the int64 limit of about 9.22e18. Larger values and
    // infinity become half the limit, which leaves room to add a clock reading without overflow.
    if (seconds > 9.0e9) return INT64_MAX / 2;
    // Whole microseconds: float inputs like 0.1f (0.100000001...) land on the value they were written as,
    // so waits and steps given in float seconds stay exact.
    return std::llround(seconds * 1e6) * 1000;
}

std::int64_t Time::timeNanos() { return T().inFixed ? T().fixedTime : T().time; }
std::int64_t Time::unscaledTimeNanos() { return T().unscaled; }

float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return static_cast<double>(timeNanos()) * kNs; }
float Time::deltaTime() { return static_cast<float>(static_cast<double>(T().inFixed ? T().fixedDelta : T().delta) * kNs); }
float Time::unscaledTime() { return static_cast<float>(unscaledTimeAsDouble()); }
double Time::unscaledTimeAsDouble() { return static_cast<double>(T().unscaled) * kNs; }
float Time::unscaledDeltaTime() { return static_cast<float>(static_cast<double>(T().unscaledDelta) * kNs); }
float Time::smoothDeltaTime() { return T().smoothDelta; }
float Time::fixedDeltaTime() { return static_cast<float>(static_cast<double>(T().fixedDelta) * kNs); }

void Time::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) throw Error("fixedDeltaTime must be positive");
    T().fixedDelta = ToNanos(seconds);
}

float Time::fixedTime() { return static_cast<float>(fixedTimeAsDouble()); }
double Time::fixedTimeAsDouble() { return static_cast<double>(T().fixedTime) * kNs; }
float Time::fixedUnscaledTime() { return static_cast<float>(static_cast<double>(T().fixedUnscaledTime) * kNs); }
// A step of 0.02 s at scale 0.5 takes 0.04 s of real time. At scale 0 the step is returned
// unscaled, which avoids a division by zero.
float Time::fixedUnscaledDeltaTime() {
    const float scale = T().timeScale;
    return scale > 0.0f ? fixedDeltaTime() / scale : fixedDeltaTime();
}
float Time::timeScale() { return T().timeScale; }

void Time::SetTimeScale(float scale) {
    // The negated comparison rejects NaN as well as negatives, and isfinite rejects infinity.
    if (!(scale >= 0.0f) || !std::isfinite(scale)) throw Error("timeScale must be zero or positive");
    T().timeScale = scale;
}

float Time::maximumDeltaTime() { return static_cast<float>(static_cast<double>(T().maxDelta) * kNs); }

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) throw Error("maximumDeltaTime must be positive");
    T().maxDelta = ToNanos(seconds);
}

float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
double Time::realtimeSinceStartupAsDouble() { return clock().Now() - T().realStart; }
int Time::frameCount() { return T().frameCount; }
float Time::timeSinceLevelLoad() {
    // The subtraction is done on integers, so a short time since loading stays precise even late
    // in a long run.
    return static_cast<float>(static_cast<double>(timeNanos() - T().levelLoad) * kNs);
}
bool Time::inFixedTimeStep() { return T().inFixed; }
std::int64_t Time::fixedStepCount() { return T().fixedSteps; }

void Time::SetClock(std::shared_ptr<Clock> clock) {
    if (!clock) clock = std::make_shared<SystemClock>();
    ClockSlot() = std::move(clock);
    // The start must be read from the new clock: realtimeSinceStartup then restarts at 0 instead
    // of mixing readings of two clocks.
    T().realStart = ClockSlot()->Now();
    T().lastFrameClock = -1.0;
}

Clock& Time::clock() { return *ClockSlot(); }

}  // namespace Engine
