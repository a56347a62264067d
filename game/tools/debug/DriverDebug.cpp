/*
 * Enabling hides the target first and then the marker; the gizmo pass poses the target.
 */
#include "game/tools/debug/DriverDebug.h"

#include "engine/core/GameObject.h"

namespace Game::Tools {

void DriverDebug::OnEnable() {
    if (Engine::Transform* placed = target.Get()) placed->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
}

void DriverDebug::OnDrawGizmos() {
    Engine::Transform* placed = target.Get();
    if (!placed) return;
    // Local values are copied, so the two coincide in the world only if their parents' transforms
    // match.
    placed->SetLocalPosition(transform()->localPosition());
    placed->SetLocalRotation(transform()->localRotation());
}

}  // namespace Game::Tools
