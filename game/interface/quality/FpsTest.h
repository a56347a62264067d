#pragma once
// The frame-rate test: frames drawn in DetectingTime seconds, scored against MaxFps (58 frames a second = 100).
#include "game/interface/quality/PerformanceTest.h"

namespace Game::GlobalComponent {

class FpsTest : public PerformanceTest {
    ENGINE_COMPONENT(FpsTest)
public:
    float MaxFps = 58.0f;
    float timer = 0.0f;
    // The running sum of the frames' own rates (kept, not scored).
    float sumFps = 0.0f;
    int fpsCounter = 0;
    float fps = 0.0f;
    float absFps = 0.0f;
    bool isInit = false;

    void Init() override;
    void EndTesting() override;
    void Update() override;
};

}  // namespace Game::GlobalComponent
