/*
 * Casts one ray per frame and uses its result twice, to place the shadow and to switch its
 * renderer.
 */
#include "game/city/world/raycastShadow.h"

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

namespace Game::World {

void raycastShadow::Update() {
    Engine::Transform* from = point.Get();
    Engine::MeshRenderer* shadow = meshR.Get();
    if (!from) return;
    const bool found = Engine::Physics::Raycast(from->position(), Engine::Vector3::down, hit, maxDistance, mask,
                                                Engine::QueryTriggerInteraction::Collide);
    if (found) {
        transform()->SetPositionAndRotation(hit.point(), Engine::Quaternion::LookRotation(hit.normal()));
    }
    // On a miss the transform keeps its last pose and only the renderer goes off.
    if (shadow) shadow->SetEnabled(found);
}

}  // namespace Game::World
