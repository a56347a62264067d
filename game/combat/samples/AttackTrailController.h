#pragma once
// Moves the fighter's attack trail to the limb that strikes (animation events name it).
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

namespace Engine {
class TrailRenderer;
class Transform;
}  // namespace Engine

namespace Game::Weapons {
class AttackTrailController : public Engine::Behaviour {
    ENGINE_COMPONENT(AttackTrailController)
public:
    Engine::Ref<Engine::TrailRenderer> trail;
    Engine::Ref<Engine::Transform> rightHand, leftHand, rightFoot, leftFoot;

    // 0 right hand, 1 left hand, 2 and 3 right foot, anything else left foot.
    void SetTrailParent(int type);

    static void DeclareMessages(Engine::MessageTable& m) {
        m.Add("SetTrailParent", &AttackTrailController::SetTrailParent);
    }
};

}  // namespace Game::Weapons
