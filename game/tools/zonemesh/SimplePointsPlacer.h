#pragma once
// The key with which the designer places corner objects of a zone outline.
#include "engine/core/Behaviour.h"
#include "engine/input/KeyCode.h"

namespace Game::Tools {

class SimplePointsPlacer : public Engine::Behaviour {
    ENGINE_COMPONENT(SimplePointsPlacer)
public:
    Engine::KeyCode placementKey = Engine::KeyCode::P;
};

}  // namespace Game::Tools
