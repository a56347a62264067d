#pragma once
// A scripted camera shot: the camera faces its target while its pivot circles and rises and the camera pulls
// back along its own forward axis, all at constant rates. The look-at uses the pivot's pose of the frame before.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Tools {

class TheZShotCamera : public Engine::Behaviour {
    ENGINE_COMPONENT(TheZShotCamera)
public:
    Engine::Ref<Engine::Transform> target;
    Engine::Ref<Engine::Transform> cameraT;
    Engine::Ref<Engine::Transform> pivot;
    float rotationSpeed = 0.0f;  // degrees per second
    float moveSpeed = 0.0f;      // metres per second, up the pivot
    float distantSpeed = 0.0f;   // metres per second, back from the target

    void LateUpdate() override;
};

}  // namespace Game::Tools
