/*
 * Floats a body at a given water height after Init has named its hips. Each physics step first
 * checks whether the hero still sees the object, then pulls the hips towards the surface with both
 * a force and a direct shift, while limiting drift and spin. Disabling the component ends the
 * floating, so a reused body needs a new Init.
 */
#include "game/city/npc/RagdollDrowning.h"

#include "game/foundation/PoolManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsTypes.h"

#include <algorithm>

namespace Game::Enemy {

void RagdollDrowning::Init(Engine::Transform* hipsTransform, float height) {
    waterHight = height;
    isInit = true;
    // The search starts at the hips and climbs, so hips without a body of their own use the
    // nearest one above them.
    hips = hipsTransform ? hipsTransform->GetComponentInParent<Engine::RigidBody>(true) : nullptr;
    if (Engine::RigidBody* body = hips.Get()) body->SetVelocity(Engine::Vector3::zero);
}

void RagdollDrowning::FixedUpdate() {
    if (!isInit) return;
    // Out of the hero's sight the body leaves the water (only a pooled object is taken).
    const auto* players = Game::Character::CharacterController::PlayerManager::Instance();
    // With no player manager or no hero the test is skipped and the body goes on floating.
    if (players && players->Player.Get() && !players->OnPlayerSignline(transform())) {
        if (auto* pools = Game::GlobalComponent::PoolManager::TryInstance()) pools->ReturnToPool(gameObject());
        return;
    }
    Engine::RigidBody* body = hips.Get();
    if (!body || body->isKinematic()) return;
    const float height = body->position().y;
    // At 0.5 m under the surface the force is 550 upwards; above the surface the difference turns
    // negative and the force pulls down.
    body->AddForce(Engine::Vector3::up * (FloatingForce * (waterHight - height)));
    Engine::Vector3 velocity = body->velocity();
    // Each axis is limited separately and the vertical speed is left alone: (3, -1, 0.2) becomes
    // (0.5, -1, 0.2).
    velocity.x = std::clamp(velocity.x, -ClampVelocity, ClampVelocity);
    velocity.z = std::clamp(velocity.z, -ClampVelocity, ClampVelocity);
    body->SetVelocity(velocity);
    Engine::Vector3 spin = body->angularVelocity();
    spin.y = 0.0f;
    body->SetAngularVelocity(spin);
    // A step of at most 1 means the shift can reach the surface but never overshoot it. At 0.02 s,
    // hips 0.5 m under rise by 0.01 m.
    const float step = std::clamp(Engine::Time::deltaTime(), 0.0f, 1.0f);
    Engine::Vector3 position = body->position();
    position.y += (waterHight - height) * step;
    body->SetPosition(position);
}

}  // namespace Game::Enemy
