#pragma once
// A body chained to a main body (a trailer's part, a hanging sign): it may not move much faster than the main
// body, and it is pulled back onto its chain when it strays past half again its starting distance from its
// parent.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {
class RigidBody;
}

namespace Game::World {
class RigidBodySlowDown : public Engine::Behaviour {
    ENGINE_COMPONENT(RigidBodySlowDown)
public:
    float MaxSpeed = 3.0f;
    Engine::Ref<Engine::RigidBody> MainRigidbody;
    Engine::Ref<Engine::RigidBody> rigidbody;
    Engine::Ref<Engine::Transform> parrantTransform;
    float StartDistanceToParant = 0.0f;
    float distanceToParrant = 0.0f;

    void Start() override;
    void Update() override;
};

}  // namespace Game::World
