#pragma once
// Measures the frame rate in development builds (nothing displays it).
#include "engine/core/Behaviour.h"

namespace Game::GlobalComponent {

class DebugController : public Engine::Behaviour {
    ENGINE_COMPONENT(DebugController)
public:
    bool DebugMode = false;
    bool AdvancedMode = false;
    float _timeFps = 0.0f;
    float _framesCount = 0.0f;
    float _fps = 0.0f;

    // Whether this is a development build; the game ships release builds.
    static bool IsDevelopmentBuild();

    void Start() override;
    void Update() override;
};

}  // namespace Game::GlobalComponent
