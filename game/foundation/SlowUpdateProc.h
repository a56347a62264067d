#pragma once
// A countdown its owner ticks every physics step (or frame): the callback runs on the first tick and then
// once per period. The remainder carries over, so the long-run rate matches the period even when the step
// does not divide it.
#include <functional>
#include <utility>

namespace Game::GlobalComponent {

class SlowUpdateProc {
public:
    using SlowUpdateDelegate = std::function<void()>;

    SlowUpdateDelegate slowUpdate;
    float updateTime = 0.0f;         // the period, seconds
    float updateCurrentTime = 0.0f;  // seconds left until the next call

    SlowUpdateProc() = default;
    SlowUpdateProc(SlowUpdateDelegate callback, float period) : slowUpdate(std::move(callback)), updateTime(period) {}

    // One tick with the engine's delta time of the current step (the physics step inside FixedUpdate).
    void ProceedOnFixedUpdate();
    // One tick of a given length.
    void ProceedOnFixedUpdate(float deltaTime);

    // The period plus how far the countdown went below zero at this call; in the first call, the period.
    float DeltaTime() const { return updateTime - updateCurrentTime; }
    float UpdateTime() const { return updateTime; }
    void SetUpdateTime(float seconds) { updateTime = seconds; }
};

}  // namespace Game::GlobalComponent
