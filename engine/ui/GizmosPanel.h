#pragma once
// The "Gizmos" debug panel: while it is open and the panels show, it runs a gizmo pass each frame and draws the
// shapes over the game as the main camera sees them (lines; spheres as three circles; cubes as their edges,
// solid ones thicker). Closed, no pass runs.
#include "engine/core/Gizmos.h"
#include "engine/math/Vector2.h"

#include <utility>
#include <vector>

namespace Engine {

class Camera;

class GizmosPanel {
public:
    static void Open();
    static void Close();
    static bool isOpen();
    // Shapes drawn in the panel's last frame.
    static int shapesDrawn();

    // The shape's outline as window segments (pixels from the top-left corner of a window of that size), as the
    // camera sees it; segments with an end behind the camera are left out.
    using Segment = std::pair<Vector2, Vector2>;
    static std::vector<Segment> Outline(const GizmoShape& shape, const Camera& camera, float windowWidth,
                                        float windowHeight);
};

}  // namespace Engine
