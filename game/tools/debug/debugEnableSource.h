#pragma once
// Logs when its object is enabled, disabled and destroyed.
#include "engine/core/Behaviour.h"

namespace Game::Tools {

class debugEnableSource : public Engine::Behaviour {
    ENGINE_COMPONENT(debugEnableSource)
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Game::Tools
