#pragma once
// Measures its mesh renderer's world bounds on the build command "RUVO" (or its context-menu entry of that
// name): size and max − min, which agree for any mesh. Its gizmos mark the bounds' min corner (blue) and their
// (max x, min y, min z) corner (red).
#include "engine/core/Behaviour.h"
#include "engine/core/GizmoDrawer.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"

namespace Game::Tools {

class DebugMeshBounds : public Engine::Behaviour, public Engine::GizmoDrawer {
    ENGINE_COMPONENT(DebugMeshBounds)
public:
    Engine::Ref<Engine::MeshRenderer> mesh;
    Engine::Vector3 size;
    Engine::Vector3 diff;
    // Kept for the gizmo pass: the bounds and their (max x, min y, min z) corner.
    Engine::Bounds b;
    Engine::Vector3 maxX;
    float pointSize = 1.0f;

    void RUVO();
    void OnDrawGizmos() override;

    static void DeclareMessages(Engine::MessageTable& table);
};

}  // namespace Game::Tools
