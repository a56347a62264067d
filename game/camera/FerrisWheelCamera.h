#pragma once
// FerrisWheelCamera: a look-around camera of the scene steered by the mouse axes, within limits.
#include "engine/core/Behaviour.h"

namespace Game::Character {

class FerrisWheelCamera : public Engine::Behaviour {
    ENGINE_COMPONENT(FerrisWheelCamera)
public:
    float currentX = 0.0f;
    float currentY = 45.0f;
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    float mouseSens = 1.0f;

    // "Mouse X" turns, "Mouse Y" tilts (inverted), each clamped to its limits.
    void Update() override;
    // Rotation (currentY, currentX, 0) × mouseSens.
    void LateUpdate() override;
};

}  // namespace Game::Character
