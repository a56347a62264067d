/*
 * A click is cast from the camera into the world, and the point it hits becomes the target of a
 * navmesh path. SetPath draws nothing itself; the routine it starts recomputes the path from the
 * guide's current place and passes the corners to the line renderer.
 */
#include "game/tools/citytemplate/PathGuider.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"

#include <vector>

namespace Game::Tools {

void PathGuider::Update() {
    if (!Engine::Input::GetMouseButtonDown(0) || !cam) return;
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(cam->ScreenPointToRay(Engine::Input::mousePosition()), hit)) SetPath(hit.point());
}

void PathGuider::SetPath(const Engine::Vector3& target) {
    targetPos = target;
    path = Engine::NavMeshPath();
    Engine::NavMesh::CalculatePath(transform()->position(), targetPos, Engine::NavMesh::AllAreas, path);
    pathStart = true;
    StartRoutine(Refresh());
}

Engine::Routine PathGuider::Refresh() {
    for (;;) {
        co_await Engine::WaitSeconds(RefreshSeconds);
        const bool found = Engine::NavMesh::CalculatePath(transform()->position(), targetPos, Engine::NavMesh::AllAreas, path);
        // A failed recalculation skips the draw, so the line keeps its last points.
        if (pathStart && found) DrawPath();
    }
}

void PathGuider::DrawPath() {
    Engine::LineRenderer* line = myLineRenderer.Get();
    const auto& corners = path.corners();
    if (!line || corners.empty()) return;
    std::vector<Engine::Vector3> points(corners.begin(), corners.end());
    // Corner 0 gives way to the guide's own position, so the line begins exactly at the guide; the
    // empty check above keeps this index valid.
    points[0] = transform()->position();
    line->SetPositions(points);
}

}  // namespace Game::Tools
