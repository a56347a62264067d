#pragma once
// On the hero: while he rides a motorcycle his hips follow the seat point and the riding layer of his animator
// holds the riding pose. The hero's animation controller switches it on and off (followIK, followHipBone, the
// riding layer's weight); the motorcycle fills the points when its model is attached.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Game::Vehicle {

class VehicleIkPoints : public Engine::Behaviour {
    ENGINE_COMPONENT(VehicleIkPoints)
public:
    // The animator layer that holds the riding pose.
    static constexpr int DriveLayer = 3;

    Engine::Ref<Engine::Transform> hips;
    Engine::Ref<Engine::Transform> hipRefPosition;
    bool followIK = false;
    bool followHipBone = false;
    float driveLayerWeight = 0.0f;
    Engine::Vector3 locEulerAngles;

    // The rider onto the seat point (or only centred across the seat); turned to locEulerAngles.
    void repositionPlayerPos_toHips() {
        Engine::Transform* bone = hips.Get();
        if (!bone) return;
        if (const Engine::Transform* seat = hipRefPosition.Get()) {
            bone->SetPosition(seat->position());
        } else {
            Engine::Vector3 local = bone->localPosition();
            local.x = 0.0f;
            bone->SetLocalPosition(local);
        }
        bone->SetLocalRotation(Engine::Quaternion::Euler(locEulerAngles));
    }
};

}  // namespace Game::Vehicle
