#pragma once
#include "engine/core/Behaviour.h"

namespace Game::GlobalComponent {

// Draws a gizmo in the editor; nothing at run time.
class DrawGizmoOnTransform : public Engine::Behaviour {
    ENGINE_COMPONENT(DrawGizmoOnTransform)
};

}  // namespace Game::GlobalComponent
