#pragma once
// The hero's head, hands, feet and throwing point for the power-ups. With an AnimationController on the hero
// the five body bones come from his animator when it starts; throwablePos is the editor's.
#include "engine/animation/HumanBodyBones.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Character::CharacterController {

enum class RuvoBodyPart { head = 0, left_hand = 1, right_hand = 2, left_leg = 3, right_leg = 4, throwablePos = 5 };

class RuvoBodyRefs : public Engine::Behaviour {
    ENGINE_COMPONENT(RuvoBodyRefs)
public:
    Engine::Ref<Engine::Transform> head;
    Engine::Ref<Engine::Transform> left_hand;
    Engine::Ref<Engine::Transform> right_hand;
    Engine::Ref<Engine::Transform> left_leg;
    Engine::Ref<Engine::Transform> right_leg;
    Engine::Ref<Engine::Transform> throwablePos;

    // None for a value outside the enumeration.
    Engine::Transform* getBodyPartRef(RuvoBodyPart part) const;
    // From the AnimationController's animator, else from an animator on this object, else none.
    Engine::Transform* getHumanBodyBone(Engine::HumanBodyBones bone) const;

    void Start() override;
};

}  // namespace Game::Character::CharacterController
