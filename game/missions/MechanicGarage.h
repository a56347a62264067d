#pragma once
// A garage trigger: it notices a drivable vehicle driving in, out or standing inside, and does nothing with it yet.
#include "engine/core/Behaviour.h"

namespace Game::Missions {

class MechanicGarage : public Engine::Behaviour {
    ENGINE_COMPONENT(MechanicGarage)
public:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};

}  // namespace Game::Missions
