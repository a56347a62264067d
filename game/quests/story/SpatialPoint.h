#pragma once
// A place with a heading.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Vorbek {

class SpatialPoint {
public:
    Engine::Vector3 Point;
    Engine::Quaternion Rotation = Engine::Quaternion::identity;
};

}  // namespace Vorbek
