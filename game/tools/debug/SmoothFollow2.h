#pragma once
// A chase camera for test scenes: trails its target at a distance and height, easing yaw and height.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Tools {

class SmoothFollow2 : public Engine::Behaviour {
    ENGINE_COMPONENT(SmoothFollow2)
public:
    Engine::Ref<Engine::Transform> target;
    float distance = 10.0f;
    float height = 5.0f;
    // Per second.
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;

    void LateUpdate() override;
    // The yaw eased from current towards wanted by factor t, turning the short way (degrees).
    static float EaseYaw(float current, float wanted, float t);
};

}  // namespace Game::Tools
