#pragma once
// Game time. Kept internally as integer nanoseconds counted in whole microseconds, so frames of exactly
// 0.02 s add up exactly, and a wait of 0.1f seconds (a float just above 0.1) still ends after five such
// frames: every timed wait resumes in the frame it should.
//
// Frame length: the real frame time (unscaledDeltaTime), capped at maximumDeltaTime, times timeScale, is
// deltaTime; physics steps of fixedDeltaTime run while the fixed clock is behind the game clock. At time
// scale 0: deltaTime is 0, no physics steps, game-time waits freeze, real-time ones run.
// Inside FixedUpdate (inFixedTimeStep) time reads fixedTime and deltaTime reads fixedDeltaTime.
#include <cstdint>
#include <memory>

namespace Engine {

// Source of real time (seconds, monotonic). The player loop reads it in Frame() and Run(); tests install a
// ManualClock that Frame(dt) advances by exactly dt.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
    // Frame(dt) tells the clock that dt seconds passed (a manual clock moves by it; the real one ignores it).
    virtual void OnFrameStepped(double dt) { (void)dt; }
};

class SystemClock final : public Clock {
public:
    double Now() const override;
};

class ManualClock final : public Clock {
public:
    double Now() const override { return now_; }
    void OnFrameStepped(double dt) override { now_ += dt; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

private:
    double now_ = 0.0;
};

class Time {
public:
    static float time();
    static double timeAsDouble();
    static float deltaTime();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);  // > 0, else Engine::Error
    static float fixedTime();
    static double fixedTimeAsDouble();
    static float fixedUnscaledTime();
    static float fixedUnscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);  // >= 0, else Engine::Error
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static int frameCount();
    static float timeSinceLevelLoad();
    static bool inFixedTimeStep();
    // Physics steps run so far.
    static std::int64_t fixedStepCount();

    // Exact clocks in nanoseconds (what timed waits compare).
    static std::int64_t timeNanos();
    static std::int64_t unscaledTimeNanos();
    static std::int64_t ToNanos(double seconds);

    static void SetClock(std::shared_ptr<Clock> clock);
    static Clock& clock();
};

}  // namespace Engine
