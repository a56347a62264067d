#pragma once
// Keeps a drowned body afloat: the water pushes the hips up towards the surface they went under at, holds them
// almost still there, and once the hero can no longer see the body it is handed back to its pool (a ragdoll's
// root goes; a bone, which no pool takes, merely stops floating while unseen).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"

namespace Game::Enemy {

class RagdollDrowning : public Engine::Behaviour {
    ENGINE_COMPONENT(RagdollDrowning)
public:
    // Upward force per metre the hips lie under the surface.
    static constexpr float FloatingForce = 1100.0f;
    // Drift in m/s the water allows across its surface.
    static constexpr float ClampVelocity = 0.5f;

    float waterHight = 0.0f;
    Engine::Ref<Engine::RigidBody> hips;
    bool isInit = false;

    // Floats the body of those hips (or the body they ride on) at that surface height; it starts from rest.
    void Init(Engine::Transform* hipsTransform, float height);

    void FixedUpdate() override;
    void OnDisable() override { isInit = false; }
};

}  // namespace Game::Enemy
