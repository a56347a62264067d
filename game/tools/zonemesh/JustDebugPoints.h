#pragma once
// Marks each child in the scene view: a solid sphere at it and a line along its forward direction.
#include "engine/core/Behaviour.h"
#include "engine/core/GizmoDrawer.h"
#include "engine/math/Color.h"

namespace Game::Tools {

class JustDebugPoints : public Engine::Behaviour, public Engine::GizmoDrawer {
    ENGINE_COMPONENT(JustDebugPoints)
public:
    Engine::Color sphereColor{0, 1, 0, 1};
    float sphereRadius = 1;
    Engine::Color lineColor{1, 0.92156863f, 0.01568628f, 1};
    float lineLength = 5;

    void OnDrawGizmos() override;
};

// Settings of the road points' drawing; it draws nothing itself.
class DebugRoadPoints : public Engine::Behaviour {
    ENGINE_COMPONENT(DebugRoadPoints)
public:
    Engine::Color gizmoColor{1, 1, 1, 1};
    bool debug = false;
    bool debug_handles = false;
};

// A component that does nothing.
class TweenWrapper : public Engine::Behaviour {
    ENGINE_COMPONENT(TweenWrapper)
};

}  // namespace Game::Tools
