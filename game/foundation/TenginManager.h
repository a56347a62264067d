#pragma once
// A component without behaviour of its own.
#include "engine/core/Behaviour.h"

namespace Game::GlobalComponent {

class TenginManager : public Engine::Behaviour {
    ENGINE_COMPONENT(TenginManager)
};

}  // namespace Game::GlobalComponent
