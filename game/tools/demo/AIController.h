#pragma once
// The demo's humanoid driver for the waypoint camera modes: walks the humanoid to clicked waypoints (or along the
// stick under the RPG preset) over the navmesh and attacks a clicked enemy within reach, feeding the animation
// controller the same record player input feeds it. A Remote or dead humanoid ignores input.
#include "game/camera/InputFilter.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"

namespace Game::Character::Input {
class InputManager;
}

namespace Game::Character::CharacterController {

class AnimationController;
class Human;

class AIController : public Engine::Behaviour {
    ENGINE_COMPONENT(AIController)
public:
    float AttackDistance = 5.0f;
    // A new target closer than this to the current one is ignored.
    float TargetChangeTolerance = 1.0f;
    // Height of the look point above the body.
    float TargetLookOffset = 1.4f;

    Engine::Vector3 targetPos;
    Engine::Ref<HitEntity> enemyTarget;
    bool attackEnemy = false;
    bool stickMove = false;

    void Awake() override;
    void Update() override;

    // Switches the controller and its agent; the target becomes the body's position.
    void Activate(bool on);
    void SetTarget(const Engine::Vector3& point);

protected:
    Engine::Ref<Engine::NavMeshAgent> agent;
    Engine::Ref<AnimationController> animController;
    Engine::Ref<Human> human;
    Engine::Ref<Game::Character::Input::InputManager> inputManager;
    Game::Character::Input::InputFilter velocityFilter{10, 1.0f};

private:
    void UpdateInput();
    void UpdateEnemyTarget();
    Engine::Vector3 SmoothVelocityVector(const Engine::Vector3& direction);
};

}  // namespace Game::Character::CharacterController
