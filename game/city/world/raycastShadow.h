#pragma once
// A blob shadow laid on the ground below a point: a ray straight down finds the surface (triggers too); the
// shadow sits on it facing along its normal, and hides when nothing is below within reach.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {
class MeshRenderer;
}

namespace Game::World {
class raycastShadow : public Engine::Behaviour {
    ENGINE_COMPONENT(raycastShadow)
public:
    Engine::Ref<Engine::Transform> point;
    int mask = ~0;
    Engine::RaycastHit hit;
    float maxDistance = 10.0f;
    Engine::Ref<Engine::MeshRenderer> meshR;

    void Update() override;
};

}  // namespace Game::World
