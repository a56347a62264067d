#pragma once
// A city template trigger without behaviour.
#include "engine/core/Behaviour.h"

namespace Game::Tools {

class BuoyBomb : public Engine::Behaviour {
    ENGINE_COMPONENT(BuoyBomb)
public:
    void OnTriggerEnter(Engine::Collider& other) override { (void)other; }
};

}  // namespace Game::Tools
