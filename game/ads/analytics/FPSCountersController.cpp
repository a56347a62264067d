/*
 * Keeps a running mean of frame times and sorts frames into normal and spike counters by bounds
 * set around that mean. StartCount feeds in one frame at a time until its time threshold has
 * passed, then runs the callback.
 */
#include "game/ads/analytics/FPSCountersController.h"

#include "engine/core/Time.h"

namespace Common::Analytics {

int FPSCounter::GetFPS() const {
    const float average = GetAverageOfSeconds();
    // An average of 0.03 s gives 33, the fraction being cut; an average of zero gives 0 instead of
    // a division by zero.
    return average > 0.0f ? static_cast<int>(1.0f / average) : 0;
}

void FPSCountersController::AddFrame(float frameTime) {
    ++frameCount;
    // Updates the mean without storing frames: 0.02 s and then 0.04 s gives 0.02 + 0.02 / 2 =
    // 0.03. The count must be raised first, or the first frame would divide by zero.
    movingAverageSec += (frameTime - movingAverageSec) / static_cast<float>(frameCount);
    lowerBound = movingAverageSec * LowerScale;
    upperBound = movingAverageSec * UpperScale;
    // The bounds already include this frame. One faster than lowerBound enters neither counter,
    // though it has moved the mean.
    if (frameTime >= lowerBound && frameTime <= upperBound)
        NormalFPS.Count(frameTime);
    else if (frameTime > upperBound)
        SpikeFPS.Count(frameTime);
}

int FPSCountersController::GetMovingAverageFPS() const {
    return movingAverageSec > 0.0f ? static_cast<int>(1.0f / movingAverageSec) : 0;
}

int FPSCountersController::GetPercentageFPSAtUpperBound() const {
    if (SpikeFPS.HitsCount == 0 || upperBound <= 0.0f) return 0;
    // Spikes averaging 0.75 s against a bound of 0.5 s give 150 - 100 = 50 percent above it. The
    // latest bound is used, so the result can be negative if the bound has since risen.
    return static_cast<int>(SpikeFPS.GetAverageOfSeconds() * 100.0f / upperBound) - 100;
}

Engine::Routine FPSCountersController::StartCount(std::function<void()> callback) {
    const float started = Engine::Time::timeSinceLevelLoad();
    while (Engine::Time::timeSinceLevelLoad() - started <= TimeThresholdToStopCountFPS) {
        AddFrame(Engine::Time::deltaTime());
        co_await Engine::EndOfFrame();
    }
    if (callback) callback();
}

}  // namespace Common::Analytics
