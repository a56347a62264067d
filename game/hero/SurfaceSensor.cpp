/*
 * Casts one ray down from the body and sorts what it hits into water and ground. CheckSurface
 * replaces the base class check, so it also derives InWater from the trigger count that
 * WaterSensor keeps. Both sources write the shared waterHeight: the triggers while the body is in
 * water, the ray otherwise.
 */
#include "game/hero/SurfaceSensor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <span>

namespace Game::Character::CharacterController {

void SurfaceSensor::CheckSurface() {
    SurfaceStatePack& state = currSurfaceStatePack;
    // Set before the loop, which reads it to decide whether a water hit may change waterHeight.
    state.InWater = waterTriggersCount > 0;
    surfaceRaycastHits.clear();
    const Engine::Vector3 origin = transform()->position() + TransformPositionOffset;
    const int count = Engine::Physics::RaycastNonAlloc(origin, Engine::Vector3::down, std::span(currentHits),
                                                       CheckingRayLenght, SurfaceLayerMask);
    state.AboveGround = false;
    state.AboveWater = false;
    // These flags make the first hit of a step replace the old height and later hits only raise
    // it. Ground hits at 2.0 and 3.5 give 3.5; without the flag, an older 5.0 would win every
    // comparison.
    bool waterSeen = false;
    bool groundSeen = false;
    for (int i = 0; i < count; ++i) {
        const Engine::RaycastHit& hit = currentHits[static_cast<std::size_t>(i)];
        surfaceRaycastHits.push_back(hit);
        const Engine::Collider* collider = hit.collider();
        if (!collider) continue;
        const float height = hit.point().y;
        if (IsWater(*collider)) {
            // In water the trigger already told the surface height.
            if (!state.InWater) {
                waterHeight = waterSeen ? std::max(waterHeight, height) : height;
                waterSeen = true;
            }
            state.AboveWater = true;
        } else {
            groundHeight = groundSeen ? std::max(groundHeight, height) : height;
            groundSeen = true;
            state.AboveGround = true;
        }
    }
    // Being in water rules out being above it, even when the ray has hit a water surface.
    if (state.InWater) state.AboveWater = false;
}

}  // namespace Game::Character::CharacterController
