#pragma once
// One screen mark: the object it follows.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Game::GlobalComponent {

class MarkContainer {
public:
    // The marked object, or none.
    Engine::Ref<Engine::Transform> target;
    float MinDistanceView = 3.0f;
    Engine::Vector3 offset;

    Engine::Transform* Target() const { return target.Get(); }
};

}  // namespace Game::GlobalComponent
