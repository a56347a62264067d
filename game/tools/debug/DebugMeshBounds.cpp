#include "game/tools/debug/DebugMeshBounds.h"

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
    size = bounds.extents() * 2.0f;
    diff = bounds.max() - bounds.min();
}

}  // namespace Game::Tools
