#pragma once
// A component that draws gizmos: a gizmo pass (Gizmos::RunPass) calls OnDrawGizmos on it; play never does.
namespace Engine {

class GizmoDrawer {
public:
    virtual ~GizmoDrawer() = default;
    virtual void OnDrawGizmos() = 0;
};

}  // namespace Engine
