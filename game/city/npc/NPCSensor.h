#pragma once
// The trigger through which a smart NPC notices what comes near: hit entities become sight targets, a driven
// vehicle gives its driver (when he can be hurt) or its own health, and vehicles themselves for controllers
// that hunt them. What leaves the trigger leaves the sight lists (the hero excepted, by the controller).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::Enemy {
class SmartHumanoidController;
}

namespace Game::Character {

class NPCSensor : public Engine::Behaviour {
    ENGINE_COMPONENT(NPCSensor)
public:
    bool DebugLog = false;
    Engine::Ref<Game::Enemy::SmartHumanoidController> SmartNpcController;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};

}  // namespace Game::Character
