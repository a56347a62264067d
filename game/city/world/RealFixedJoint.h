#pragma once
// Bends a two-bone limb (this bone, the forearm, the hand) after animation every frame so that it reaches for
// a target, blended with the animated pose by Transition.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Game::World {

class RealFixedJoint : public Engine::Behaviour {
    ENGINE_COMPONENT(RealFixedJoint)
public:
    bool Debug = false;
    Engine::Ref<Engine::Transform> Forearm;
    Engine::Ref<Engine::Transform> Hand;
    Engine::Ref<Engine::Transform> Target;
    // The model's root, whose rotation is set aside during the solve.
    Engine::Ref<Engine::Transform> RooTransform;
    Engine::Vector3 OfsetRotation{90, 0, 0};
    Engine::Vector3 ForearmOfsetRotation{90, 0, 0};
    Engine::Vector3 HandOfsetRotation{90, 0, 0};
    // 0: the animated pose, 1: the solved pose; clamped each frame.
    float Transition = 0.1f;
    // Twist of the limb about the line to the target, degrees.
    float elbowAngle = 0.0f;
    Engine::Ref<Engine::Transform> armIK;
    Engine::Ref<Engine::Transform> armRotation;
    float upperArmLength = 0.0f;
    float forearmLength = 0.0f;
    float armLength = 0.0f;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

}  // namespace Game::World
