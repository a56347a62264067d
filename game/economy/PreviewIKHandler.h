#pragma once
// The preview dummy's left hand on a held weapon: while on, each IK pass of its animator puts the left hand on
// the hand target and bends the elbow toward the hint (a weapon model's PreviewHandTarget moves both).
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Shop {

class PreviewIKHandler : public Engine::Behaviour {
    ENGINE_COMPONENT(PreviewIKHandler)
public:
    Engine::Ref<Engine::Animator> anim;
    float ikWeightHand = 1.0f;
    float ikWeightElbow = 1.0f;
    bool DoIKAnimation = false;
    Engine::Ref<Engine::Transform> leftIKHandTarget;
    Engine::Ref<Engine::Transform> leftIKHandHint;

    void TurnThisShitOn() { DoIKAnimation = true; }
    void TurnThisShitOff() { DoIKAnimation = false; }

    void Start() override;
    void OnAnimatorIK(int layerIndex) override;

    static void DeclareMessages(Engine::MessageTable& m) {
        m.Add("TurnThisShitOn", &PreviewIKHandler::TurnThisShitOn);
        m.Add("TurnThisShitOff", &PreviewIKHandler::TurnThisShitOff);
    }
};

}  // namespace Game::Shop

namespace IKanimations {

// On a weapon's preview model: the dummy's left hand and elbow follow its grip for as long as it is enabled.
class PreviewHandTarget : public Engine::Behaviour {
    ENGINE_COMPONENT(PreviewHandTarget)
public:
    Engine::Ref<Game::Shop::PreviewIKHandler> IKHandler;
    Engine::Ref<Engine::Transform> LeftHandTargetOnPlayer;
    Engine::Ref<Engine::Transform> LeftHandHintOnWeapon;
    Engine::Ref<Engine::Transform> LeftHandHintOnPlayer;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace IKanimations
