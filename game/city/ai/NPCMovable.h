#pragma once
// The mover of a graph NPC. Every physics step it keeps the body on the ground (or lets it fall), turns it toward
// its rotate target or the navigation agent's steering target, and sets the walking animation's forward value;
// the walk itself carries the body forward.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"

namespace Engine {
class RigidBody;
}

namespace Vorbek::AI {

class GroundSensor;
class NavigateAgent;
class NPCAnimationController;

class NPCMovable : public Engine::Behaviour {
    ENGINE_COMPONENT(NPCMovable)
public:
    Engine::Ref<NPCAnimationController> m_AnimatorController;
    Engine::Ref<GroundSensor> m_GroundSensor;
    Engine::Ref<NavigateAgent> m_NavigateAgent;
    Engine::Ref<Engine::RigidBody> m_Rigidbody;
    float rotationSpeed = 1.0f;
    // Degrees to the target → turn rate in degrees per second.
    Engine::AnimationCurve RotationCurve;
    // Forward share of the direction to the target (−1 … 1) → the animation's forward value.
    Engine::AnimationCurve ForwardCurve;
    float fartherRotationThreshold = 45.0f;
    float nearRotationThreshold = 20.0f;
    float distanceThreshold = 2.0f;
    // Turned toward in place while set.
    Engine::Ref<Engine::Transform> m_RotateTarget;

    Engine::Transform* MoveTarget() const;
    Engine::Transform* RotateTarget() const { return m_RotateTarget.Get(); }
    void ToRoam();
    // Following none makes the agent follow nothing.
    void FollowTo(Engine::Transform* target);
    // Stops the agent's mode; its last path is kept.
    void RotateTo(Engine::Transform* target);
    void Stop();
    void MoveTo(const Engine::Vector3&) {}
    void FlyTo(const Engine::Vector3&) {}
    void FlyHeight(float) {}

    void FixedUpdate() override;
};

}  // namespace Vorbek::AI
