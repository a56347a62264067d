#pragma once
// The dead camera: circles slowly around the fallen hero at "RotationSpeed" radians per second, looking down
// at "Angle" degrees, keeping clear of walls when "Collision" is on.
#include "game/camera/CameraMode.h"

namespace Game::Character::Modes {

class DeadCameraMode : public CameraMode {
    ENGINE_COMPONENT(DeadCameraMode)
public:
    float rotX = 0.0f;
    float rotY = 0.0f;
    float angle = 0.0f;

    Modes::Type Type() const override { return Modes::Type::Dead; }
    void Init() override;
    void OnActivate() override;
    void PostUpdate() override;

    void RotateCamera();
    void UpdateFOV();
    Engine::Vector3 GetOffsetPos() const;
    void UpdateCollision();
    void UpdateDir();
};

}  // namespace Game::Character::Modes
