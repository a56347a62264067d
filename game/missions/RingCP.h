#pragma once
// On a visible fly ring: the hero flying through it sets off the glass effect there.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::Missions {

class FlyMissionManager;

class RingCP : public Engine::Behaviour {
    ENGINE_COMPONENT(RingCP)
public:
    Engine::Ref<FlyMissionManager> fmm;

    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Game::Missions
