#pragma once
// An alignment marker for placing a driver in a test scene: in play it hides its target and itself.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Tools {

class DriverDebug : public Engine::Behaviour {
    ENGINE_COMPONENT(DriverDebug)
public:
    Engine::Ref<Engine::Transform> target;

    void OnEnable() override;
};

}  // namespace Game::Tools
