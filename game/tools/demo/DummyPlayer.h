#pragma once
// The demo's plain body for the third-person, RTS and RPG camera modes: it moves by the mode's own input, without
// animation. Third person walks along the stick relative to the camera (0.1 m per physics step at full stick,
// so its speed follows the step rate); RTS and RPG close the gap to the clicked waypoint.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Game::Character::Input {
class InputManager;
}

namespace Game::Character::CharacterController {

class DummyPlayer : public Engine::Behaviour {
    ENGINE_COMPONENT(DummyPlayer)
public:
    Engine::Ref<Engine::Transform> cam;
    Engine::Ref<Game::Character::Input::InputManager> inputManager;
    Engine::Vector3 targetPos;

    void Start() override;
    void FixedUpdate() override;

private:
    void ThirdPersonStep();
    void RpgStep();
};

}  // namespace Game::Character::CharacterController
