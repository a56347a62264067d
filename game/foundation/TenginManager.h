#pragma once
// A component without behaviour of its own.
#include "engine/core/Behaviour.h"

class TenginManager : public Engine::Behaviour {
    ENGINE_COMPONENT(TenginManager)
};
