#pragma once
#include "engine/core/Behaviour.h"

// Draws a gizmo in the editor; nothing at run time.
class DrawGizmoOnTransform : public Engine::Behaviour {
    ENGINE_COMPONENT(DrawGizmoOnTransform)
};
