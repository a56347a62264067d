#pragma once
// Objects with a limited lifetime: after timeToDie seconds the object is destroyed, or only hidden (and then
// counts again from 0 the next time it is shown). The unscaled kind runs on during pauses.
#include "engine/core/Behaviour.h"

namespace Game::World {

class naturalDeath : public Engine::Behaviour {
    ENGINE_COMPONENT(naturalDeath)
public:
    float timeToDie = 0.0f;
    float time = 0.0f;
    bool hideOnly = false;

    void Update() override;

protected:
    void Tick(float deltaTime);
};

class naturalDeath_Unscaled : public naturalDeath {
    ENGINE_COMPONENT(naturalDeath_Unscaled)
public:
    void Update() override;
};

}  // namespace Game::World
