#pragma once
// Turns the preview dummy: a drag on "Horizontal_R" spins it, and on release the spin eases back to the idle
// turn over 100 frames. Turns are per frame, not per second.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <vector>

namespace Game::Shop {

class PreviewRotator : public Engine::Behaviour {
    ENGINE_COMPONENT(PreviewRotator)
public:
    static constexpr float kDragSpeed = -300.0f;  // degrees per frame for a full drag
    static constexpr float kEaseStep = 0.01f;     // of the ease back, per frame

    std::vector<Engine::Ref<Engine::Transform>> RotatableTransforms;
    float normalRotationSpeed = 0.1f;
    float drug = 0.0f;
    float startRotationSpeed = 0.0f;
    float rotationSpeed = 1.0f;
    float x = 0.0f;
    std::vector<Engine::Quaternion> defaultRotations;

    // Idle speed, and every transform back at the rotation recorded at start.
    void ResetRotators();

    void Start() override;
    void Update() override;

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("ResetRotators", &PreviewRotator::ResetRotators); }
};

}  // namespace Game::Shop
