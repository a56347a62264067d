#pragma once
// Frame-rate statistics over a fixed time: every frame is sorted into the normal band around the running mean
// frame time or into the spikes above it. A utility: a component must run StartCount as its routine.
#include "engine/core/Routine.h"

#include <functional>

namespace Common::Analytics {

// One class of frames: how many, and their seconds summed.
class FPSCounter {
public:
    int HitsCount = 0;
    float SecodsCount = 0.0f;

    void Count(float seconds) {
        ++HitsCount;
        SecodsCount += seconds;
    }
    // 0 before any frame was counted.
    float GetAverageOfSeconds() const { return HitsCount > 0 ? SecodsCount / static_cast<float>(HitsCount) : 0.0f; }
    // 0 before any frame was counted.
    int GetFPS() const;
};

class FPSCountersController {
public:
    static constexpr float TimeThresholdToStopCountFPS = 40.0f;
    static constexpr float BoundScale = 0.4f;
    static constexpr float UpperScale = 1.0f + BoundScale;
    static constexpr float LowerScale = 1.0f - BoundScale;

    FPSCounter NormalFPS;
    FPSCounter SpikeFPS;
    int frameCount = 0;
    float movingAverageSec = 0.0f;
    float upperBound = 0.0f;
    float lowerBound = 0.0f;

    void AddFrame(float frameTime);
    // 0 before any frame.
    int GetMovingAverageFPS() const;
    // How many percent the mean spike lasts longer than the upper bound; 0 before any spike.
    int GetPercentageFPSAtUpperBound() const;
    // The measurement: a frame at a time for 40 s from now (in time since the scene loaded), then the callback.
    Engine::Routine StartCount(std::function<void()> callback);
};

}  // namespace Common::Analytics
