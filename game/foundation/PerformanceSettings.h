#pragma once
#include "engine/core/Behaviour.h"

namespace Game::GlobalComponent {

// Applies the start display settings alone, where GameStart is not used.
class PerformanceSettings : public Engine::Behaviour {
    ENGINE_COMPONENT(PerformanceSettings)
public:
    void Start() override;
};

}  // namespace Game::GlobalComponent
