/*
 * RUVO finds the mesh renderer, keeps it and measures its bounds once. The gizmo pass uses that
 * kept reference but reads the bounds anew at each draw, so the markers follow the mesh; without a
 * renderer it draws no spheres.
 */
#include "game/tools/debug/DebugMeshBounds.h"

#include "engine/core/Gizmos.h"
#include "engine/core/Log.h"

namespace Game::Tools {

void DebugMeshBounds::DeclareMessages(Engine::MessageTable& table) { table.Add("RUVO", &DebugMeshBounds::RUVO); }

void DebugMeshBounds::RUVO() {
    mesh = GetComponent<Engine::MeshRenderer>();
    Engine::MeshRenderer* renderer = mesh.Get();
    if (!renderer) {
        Engine::Log::Warning("DebugMeshBounds: {} has no mesh renderer", gameObject()->name());
        return;
    }
    const Engine::Bounds bounds = renderer->bounds();
    // Extents are half the size: (1, 2, 3) gives (2, 4, 6).
    size = bounds.extents() * 2.0f;
    diff = bounds.max() - bounds.min();
}

}  // namespace Game::Tools

namespace Game::Tools {

void DebugMeshBounds::OnDrawGizmos() {
    Engine::Gizmos::SetColor(Engine::Color::white);
    Engine::MeshRenderer* renderer = mesh.Get();
    if (!renderer) return;
    b = renderer->bounds();
    maxX = Engine::Vector3(b.max().x, b.min().y, b.min().z);
    Engine::Gizmos::SetColor(Engine::Color::blue);
    Engine::Gizmos::DrawSphere(b.min(), pointSize);
    Engine::Gizmos::SetColor(Engine::Color::red);
    Engine::Gizmos::DrawSphere(maxX, pointSize);
}

}  // namespace Game::Tools
