#pragma once
// Switches the engine log on again (the start scene switched it off).
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace Game::GlobalComponent {

class UtilEnableLogs : public Engine::Behaviour {
    ENGINE_COMPONENT(UtilEnableLogs)
public:
    void Start() override { Engine::Log::SetEnabled(true); }
};

}  // namespace Game::GlobalComponent
