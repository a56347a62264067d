#pragma once
// The rider pose skeleton of a vehicle's data sheet: "PlayerSkeleton" with a direct child "metarig" whose direct
// child "hips" is the seat; below the hips the standard humanoid bones (named as the hero's, so his skeleton
// blends onto them bone by bone) in a pose: seated at a wheel, or astride handlebars.
#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Content::Vehicles {

enum class SeatPose { Wheel = 0, Handlebars = 1 };

class SeatSkeleton {
public:
    // Under parent, the hips at `hips` in parent's space, facing +Z; returns "PlayerSkeleton".
    static Engine::Transform* Build(Engine::Transform* parent, const Engine::Vector3& hips, SeatPose pose = SeatPose::Wheel);
};

}  // namespace Content::Vehicles
