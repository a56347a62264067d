#pragma once
// Added to the hips of a drowning ragdoll: the water carries the hips' body, which sinks slowly from where it
// went under to the bottom depth, bobbing a little.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"

namespace Game::Enemy {

class RagdollDrowning : public Engine::Behaviour {
    ENGINE_COMPONENT(RagdollDrowning)
public:
    // Metres per second the target depth goes down, and how deep it ends.
    float SinkSpeed = 0.3f;
    float MaxDepth = 3.0f;
    float BobAmplitude = 0.05f;
    float BobFrequency = 0.5f;
    // Spring towards the target height, per unit of mass.
    float Stiffness = 30.0f;
    float Damping = 6.0f;

    Engine::Ref<Engine::Transform> hips;
    Engine::Ref<Engine::RigidBody> hipsBody;
    float waterHeight = 0.0f;
    float sinkStartTime = 0.0f;
    // How far under the surface the hips were at the start.
    float startDepth = 0.0f;

    // Starts carrying the body of the hips (or the body they ride on) under the surface at that height.
    void Init(Engine::Transform* hipsTransform, float waterHight);
    // Where the hips are pulled now.
    float TargetHeight() const;

    void FixedUpdate() override;
};

}  // namespace Game::Enemy
