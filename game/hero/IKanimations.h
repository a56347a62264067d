#pragma once
// Hand and foot goals of the animator's IK pass taken from scene transforms: a gun's fore-grip point for the
// aiming left hand, and fixed goals for any limb.
#include "engine/animation/Animator.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Game::Character::CharacterController {
class ShootinIKHandler;
}

namespace IKanimations {

// On a gun: while it is enabled the hero's aiming left hand goes to this point.
class IKPointOnGun : public Engine::Behaviour {
    ENGINE_COMPONENT(IKPointOnGun)
public:
    Engine::Ref<Game::Character::CharacterController::ShootinIKHandler> IKHandler;
    Engine::Ref<Engine::Transform> LeftHandTargetOnPlayer;
    Engine::Ref<Engine::Transform> LeftHandHintOnWeapon;
    Engine::Ref<Engine::Transform> LeftHandHintOnPlayer;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

class IKPointsGeneric : public Engine::Behaviour {
    ENGINE_COMPONENT(IKPointsGeneric)
public:
    struct IKData {
        Engine::AvatarIKGoal IKGoal = Engine::AvatarIKGoal::LeftHand;
        bool disable = false;
        Engine::Ref<Engine::Transform> IKObject;
    };

    Engine::Ref<Engine::Animator> animator;
    std::vector<IKData> IKArray;

    void OnAnimatorIK(int layerIndex) override;
};

class IKPointLeftHand : public Engine::Behaviour {
    ENGINE_COMPONENT(IKPointLeftHand)
public:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Transform> leftHandObj;

    void OnAnimatorIK(int layerIndex) override;
};

class IKPointRightHand : public Engine::Behaviour {
    ENGINE_COMPONENT(IKPointRightHand)
public:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Transform> handObj;

    void OnAnimatorIK(int layerIndex) override;
};

}  // namespace IKanimations
