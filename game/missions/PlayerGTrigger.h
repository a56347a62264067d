#pragma once
// On the hero: turns his entries into the side missions' trigger volumes into calls on their managers. The
// offers (a rampage disk, the fly start marker) share one damping time, so one touch opens one panel.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::Missions {

class RampageMissionManager;
class FlyMissionManager;

class PlayerGTrigger : public Engine::Behaviour {
    ENGINE_COMPONENT(PlayerGTrigger)
public:
    static constexpr float kOfferDamping = 1.2f;

    Engine::Ref<RampageMissionManager> RMM;
    Engine::Ref<FlyMissionManager> FMM;
    // Game time of the last accepted offer touch.
    float time = 0.0f;

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    bool AcceptOffer();
};

}  // namespace Game::Missions
