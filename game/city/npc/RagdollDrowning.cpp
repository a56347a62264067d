#include "game/city/npc/RagdollDrowning.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"

#include <algorithm>
#include <cmath>

namespace Game::Enemy {

void RagdollDrowning::Init(Engine::Transform* hipsTransform, float waterHight) {
    hips = hipsTransform;
    // The bone's own body, or the one it rides on.
    hipsBody = hipsTransform ? hipsTransform->GetComponentInParent<Engine::RigidBody>(true) : nullptr;
    waterHeight = waterHight;
    sinkStartTime = Engine::Time::time();
    // A body already under water goes on sinking from where it is.
    const float below = hipsTransform ? waterHight - hipsTransform->position().y : 0.0f;
    startDepth = std::clamp(below, 0.0f, MaxDepth);
}

float RagdollDrowning::TargetHeight() const {
    const float elapsed = Engine::Time::time() - sinkStartTime;
    const float depth = std::min(MaxDepth, startDepth + SinkSpeed * elapsed);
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
    body->AddForce(Engine::Vector3(0.0f, pull, 0.0f), Engine::ForceMode::Acceleration);
}

}  // namespace Game::Enemy
