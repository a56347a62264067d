/*
 * Counts frames from Init until the countdown runs out, then reports the average rate as a score.
 */
#include "game/interface/quality/FpsTest.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Game::GlobalComponent {

void FpsTest::Init() {
    IsEnd = false;
    timer = DetectingTime;
    sumFps = 0.0f;
    fpsCounter = 0;
    fps = 0.0f;
    absFps = 0.0f;
    isInit = true;
}

void FpsTest::Update() {
    if (!isInit || IsEnd) return;
    const float dt = Engine::Time::deltaTime();
    ++fpsCounter;
    // A frame of no duration still counts but has no rate to divide out.
    if (dt > 0.0f) {
        fps = 1.0f / dt;
        sumFps += fps;
    }
    timer -= dt;
    if (timer <= 0.0f) EndTesting();
}

void FpsTest::EndTesting() {
    isInit = false;
    // 87 frames in 2 seconds make 43.5 a second, which scores 75 against 58. A faster device can
    // score above 100.
    absFps = DetectingTime > 0.0f ? static_cast<float>(fpsCounter) / DetectingTime : 0.0f;
    Result = absFps * 100.0f / MaxFps;
    Engine::Log::Info("FpsTest: {} frames a second, score {}", absFps, Result);
    CallEndTestingEvent(Result, this);
}

}  // namespace Game::GlobalComponent
