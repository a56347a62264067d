#pragma once
// A water sensor with a downward ray that finds the ground and water surface heights below the body.
#include "game/hero/WaterSensor.h"

#include "engine/core/LayerMask.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

#include <array>
#include <vector>

namespace Game::Character::CharacterController {

class SurfaceSensor : public WaterSensor {
    ENGINE_COMPONENT(SurfaceSensor)
public:
    Engine::LayerMask SurfaceLayerMask = ~0;
    // Added to the sensor's position for the ray origin.
    Engine::Vector3 TransformPositionOffset;
    float CheckingRayLenght = 3.0f;
    std::vector<Engine::RaycastHit> surfaceRaycastHits;
    std::array<Engine::RaycastHit, 10> currentHits;
    float groundHeight = defaultSurfaceHeight;

    float CurrGroundSurfaceHeight() const { return groundHeight; }
    const SurfaceStatePack& CurrSurfaceStatePack() const { return currSurfaceStatePack; }
    bool AboveGround() const { return currSurfaceStatePack.AboveGround; }
    void SetAboveGround(bool value) { currSurfaceStatePack.AboveGround = value; }

    // Heights are kept when nothing is hit.
    void CheckSurface() override;
};

}  // namespace Game::Character::CharacterController
