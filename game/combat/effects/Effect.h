#pragma once
// Base of the pooled effect components (an explosion is one). Effects are started by their caller's own Init
// with arguments; the pool does not call these two.
#include "engine/core/Behaviour.h"

namespace Game::Effects {

class Effect : public Engine::Behaviour {
    ENGINE_COMPONENT(Effect)
public:
    virtual void Init() {}
    virtual void DeInit() {}
};

}  // namespace Game::Effects
