#pragma once
// An alignment marker for placing a driver in a test scene: in play it hides its target and itself; while gizmos
// are drawn (placing it) the target takes its local pose.
#include "engine/core/Behaviour.h"
#include "engine/core/GizmoDrawer.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Tools {

class DriverDebug : public Engine::Behaviour, public Engine::GizmoDrawer {
    ENGINE_COMPONENT(DriverDebug)
public:
    Engine::Ref<Engine::Transform> target;

    void OnEnable() override;
    void OnDrawGizmos() override;
};

}  // namespace Game::Tools
