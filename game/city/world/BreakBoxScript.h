#pragma once
// A box that bursts into the pieces of its broken-box template (bound in the editor).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::World {

class BreakBoxScript : public Engine::Behaviour {
    ENGINE_COMPONENT(BreakBoxScript)
public:
    static constexpr float BurstForce = 150.0f;
    static constexpr float BurstRadius = 30.0f;

    Engine::Ref<Engine::GameObject> breakedBox;

    // The pieces in the box's place, blown apart from its middle; the box is destroyed.
    void Break();

    static void DeclareMessages(Engine::MessageTable& table);
};

}  // namespace Game::World
