#pragma once
// A pooled-vehicle marker of the city template: places the template's destructible car (player and luxury car
// pools) or helicopter at itself.
#include "engine/core/Behaviour.h"

namespace Game::Tools {

enum class PoolName {
    PoliceCarPool = 0, PoliceDriverPool = 1, PlayerCarPool = 2, HeliPool = 3, BoatPool = 4, PlanePool = 5,
    LuxuryCarPool = 6,
};

class MPooler : public Engine::Behaviour {
    ENGINE_COMPONENT(MPooler)
public:
    PoolName poolName = PoolName::PoliceCarPool;

    void Pooler() {}
    // Without the template's manager: one line, nothing placed.
    void DestrutivePooler();
};

}  // namespace Game::Tools
