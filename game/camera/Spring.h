#pragma once
// Spring: a damped mass on a spring, integrated one step at a time (semi-implicit Euler). The camera's
// spring effects read its displacement every frame.
namespace Game::Character::CameraEffects {

class Spring {
public:
    float mass = 1.0f;
    float distance = 0.0f;  // current displacement
    float springConstant = 0.0f;
    float damping = 0.0f;
    float acceleration = 0.0f;
    float velocity = 0.0f;
    float springForce = 0.0f;

    // Sets the four values and zeroes the velocity.
    void Setup(float mass_, float distance_, float springConstant_, float damping_);
    // One step: force = −k × distance − velocity × damping, then velocity and distance; the new distance.
    float Calculate(float timeStep);
    void AddForce(float force) { velocity += force; }
};

}  // namespace Game::Character::CameraEffects
