/*
 * Draws a sphere and a forward line for each direct child, without descending to grandchildren;
 * the colour is set before each shape because a gizmo colour stays in force until changed.
 */
#include "game/tools/zonemesh/JustDebugPoints.h"

#include "engine/core/Gizmos.h"
#include "engine/core/Transform.h"

namespace Game::Tools {

void JustDebugPoints::OnDrawGizmos() {
    for (int i = 0; i < transform()->childCount(); ++i) {
        const Engine::Transform* child = transform()->GetChild(i);
        Engine::Gizmos::SetColor(sphereColor);
        Engine::Gizmos::DrawSphere(child->position(), sphereRadius);
        Engine::Gizmos::SetColor(lineColor);
        Engine::Gizmos::DrawLine(child->position(), child->position() + child->forward() * lineLength);
    }
}

}  // namespace Game::Tools
