/*
 * Integrates a damped spring step by step; mass must be nonzero because each step divides by it.
 */
#include "game/camera/Spring.h"

namespace Game::Character::CameraEffects {

void Spring::Setup(float mass_, float distance_, float springConstant_, float damping_) {
    mass = mass_;
    distance = distance_;
    springConstant = springConstant_;
    damping = damping_;
    velocity = 0.0f;
}

float Spring::Calculate(float timeStep) {
    springForce = -springConstant * distance - velocity * damping;
    acceleration = springForce / mass;
    // With mass 1, distance 1, springConstant 10, no damping and a 0.1 step, velocity becomes −1
    // and distance 0.9.
    velocity += acceleration * timeStep;
    distance += velocity * timeStep;
    return distance;
}

}  // namespace Game::Character::CameraEffects
