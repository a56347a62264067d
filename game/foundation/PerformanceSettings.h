#pragma once
#include "engine/core/Behaviour.h"

// Applies the start display settings alone, where GameStart is not used.
class PerformanceSettings : public Engine::Behaviour {
    ENGINE_COMPONENT(PerformanceSettings)
public:
    void Start() override;
};
