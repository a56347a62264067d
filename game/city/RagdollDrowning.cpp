/*
 * Carries a ragdoll by its hips with a damped spring whose target sinks and bobs around the water
 * line, timed from Init.
 */
#include "game/city/RagdollDrowning.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"

#include <algorithm>
#include <cmath>

void RagdollDrowning::Init(Engine::Transform* hipsTransform, float waterHight) {
    hips = hipsTransform;
    hipsBody = hipsTransform ? hipsTransform->GetComponent<Engine::RigidBody>() : nullptr;
    waterHeight = waterHight;
    sinkStartTime = Engine::Time::time();
}

float RagdollDrowning::TargetHeight() const {
    const float elapsed = Engine::Time::time() - sinkStartTime;
    // Sinking is linear up to MaxDepth: a speed of 0.5 and a limit of 2 would give depth 1 after
    // two seconds and 2 from the fourth on.
    const float depth = std::min(MaxDepth, SinkSpeed * elapsed);
    const float bob = BobAmplitude * std::sin(2.0f * Engine::Mathf::PI * BobFrequency * elapsed);
    return waterHeight - depth + bob;
}

void RagdollDrowning::FixedUpdate() {
    Engine::RigidBody* body = hipsBody.Get();
    if (!body || body->isKinematic()) return;
    const float height = body->position().y;
    const float verticalSpeed = body->velocity().y;
    // Cancels gravity and pulls towards the target: the water carries the body.
    const float pull = Stiffness * (TargetHeight() - height) - Damping * verticalSpeed - Engine::Physics::gravity().y;
    // Acceleration mode leaves mass out, so the gravity term cancels for a body of whatever
    // weight.
    body->AddForce(Engine::Vector3(0.0f, pull, 0.0f), Engine::ForceMode::Acceleration);
}
