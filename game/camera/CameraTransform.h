#pragma once
// The state of a mode-switch blend: the camera pose captured at the switch, chasing the pose the new mode
// gives the camera each frame.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
}

namespace Game::Character {

class CameraTransform {
public:
    Engine::Vector3 pos;
    Engine::Quaternion rot;
    float fov = 60.0f;
    Engine::Vector3 posVel;
    Engine::Vector3 rotVel;  // degrees per second, per Euler angle
    float fovVel = 0.0f;
    float timeout = 0.0f;
    float speedRatio = 1.0f;

    CameraTransform() = default;
    // The camera's pose, every velocity 0.
    explicit CameraTransform(const Engine::Camera& camera);

    // One step: smooth-damps toward the camera's pose (smoothing time speedRatio × speed for position and
    // angles, 0.05 s for the field of view), writes the result to the camera and returns whether the blend
    // goes on. The smoothing time falls linearly to 0 over timeMax.
    bool Interpolate(Engine::Camera& camera, float speed, float timeMax);
};

}  // namespace Game::Character
