#pragma once
// Added to the hero by a zone: when his object goes down dead, the zone's mission fails. It goes with the
// hero's next disabling.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Character::CharacterController {
class Player;
}

namespace Game::Missions {

class LevelPlayerCheckAlive : public Engine::Behaviour {
    ENGINE_COMPONENT(LevelPlayerCheckAlive)
public:
    Engine::Ref<Engine::Transform> CallBack;
    Engine::Ref<Game::Character::CharacterController::Player> temp;

    void Init(Engine::Transform* zone);
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game::Missions
