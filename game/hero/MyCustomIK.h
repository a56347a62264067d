#pragma once
// A two-bone limb solver run after every frame's updates: each limb bends its upper arm and forearm so that the
// hand reaches its target, the elbow toward its hint, the hand turned as the target. A limb is solved again only
// when its target or hint moved or turned. A motorcycle's specifics carry one for the rider's hands.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace Game::Character::CharacterController {

class MyCustomIK : public Engine::Behaviour {
    ENGINE_COMPONENT(MyCustomIK)
public:
    // Squared distance below which a target counts as unmoved, and the quaternion dot above which as unturned.
    static constexpr float MovedSqr = 9.99999944e-11f;
    static constexpr float TurnedDot = 0.999999f;
    // The stretched limb stops this short of straight.
    static constexpr float ReachMargin = 0.0001f;

    struct Limb {
        std::string LimbName;
        Engine::Ref<Engine::Transform> upperArm;
        Engine::Ref<Engine::Transform> forearm;
        Engine::Ref<Engine::Transform> hand;
        Engine::Ref<Engine::Transform> target;
        Engine::Ref<Engine::Transform> elbowTarget;
        Engine::Vector3 LastFrameTargetPosition;
        Engine::Vector3 LastFrameElbowTargetPosition;
        Engine::Quaternion LastFrameTargetRotation;
        Engine::Quaternion LastFrameElbowTargetRotation;
        bool IsEnabled = false;
        float Weight = 1.0f;
        Engine::Quaternion upperArmStartRotation;
        Engine::Quaternion forearmStartRotation;
        Engine::Quaternion handStartRotation;
        Engine::Vector3 targetRelativeStartPosition;
        Engine::Vector3 elbowTargetRelativeStartPosition;
        Engine::Ref<Engine::GameObject> upperArmAxisCorrection;
        Engine::Ref<Engine::GameObject> forearmAxisCorrection;
        Engine::Ref<Engine::GameObject> handAxisCorrection;
        Engine::Ref<Engine::GameObject> parentForAxis;

        // Start rotations and offsets, and the four axis objects under the owner.
        void Initialialization(MyCustomIK& owner);
        bool NeedToRecalculate() const;
        void CalculateIK();
    };

    std::vector<Limb> Limbs;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace Game::Character::CharacterController
