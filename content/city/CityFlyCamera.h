#pragma once
// Lets one look around the city until the hero and the camera manager exist: W/A/S/D move, Q/E go down and
// up, the right mouse button held turns the view, Shift moves ten times faster. Unscaled time, so it also
// works while the game is paused.
#include "engine/core/Behaviour.h"

namespace Content::City {

class CityFlyCamera : public Engine::Behaviour {
    ENGINE_COMPONENT(CityFlyCamera)
public:
    float speed = 25.0f;           // metres per second
    float fastFactor = 10.0f;      // with Shift held
    float lookSensitivity = 0.2f;  // degrees per pixel of mouse movement

    void Start() override;
    void Update() override;

private:
    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
};

}  // namespace Content::City
