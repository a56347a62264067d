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

    // "DummyTarget" at position with a walker, showing the hero's figure (a red capsule 2 m tall where the
    // figure templates are not registered). Tagged "Player" so the camera looks past it.
    static Engine::GameObject* Create(const Engine::Vector3& position);

    void Update() override;

private:
    void Animate(float forward);
};

}  // namespace Content
