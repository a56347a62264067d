#pragma once
// The camera's stand-in target until the hero exists: a figure-sized marker that walks the city on the
// move input (relative to the camera), sprints while Sprint is held and stands on whatever is below it.
#include "engine/core/Behaviour.h"

namespace Content {

class DummyTargetWalker : public Engine::Behaviour {
    ENGINE_COMPONENT(DummyTargetWalker)
public:
    float speed = 5.0f;        // metres per second
    float sprintFactor = 2.5f;

    // "DummyTarget" at position: the marker (a capsule 2 m tall, tagged "Player" so the camera looks past it)
    // with a walker.
    static Engine::GameObject* Create(const Engine::Vector3& position);

    void Update() override;
};

}  // namespace Content
