/*
 * Hangs one shared trail on the striking limb, chosen by the number an animation event passes;
 * without a trail the event does nothing.
 */
#include "game/combat/samples/AttackTrailController.h"

#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"

namespace Game::Weapons {

void AttackTrailController::SetTrailParent(int type) {
    Engine::TrailRenderer* renderer = trail.Get();
    if (!renderer) return;
    Engine::Transform* limb = type == 0 ? rightHand.Get()
                              : type == 1 ? leftHand.Get()
                              : (type == 2 || type == 3) ? rightFoot.Get()
                                                         : leftFoot.Get();
    // False keeps the trail's local offset, so it jumps to the new limb.
    renderer->transform()->SetParent(limb, false);
}

}  // namespace Game::Weapons
