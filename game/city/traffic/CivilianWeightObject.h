#pragma once
// A marker placed in the city: the pedestrian mix of its area. The traffic manager spreads the mixes of all
// markers over the sectors with sidewalks.
#include "game/city/traffic/PrefabDistribution.h"

#include "engine/core/Behaviour.h"

namespace Game::Traffic {

class CivilianWeightObject : public Engine::Behaviour {
    ENGINE_COMPONENT(CivilianWeightObject)
public:
    bool IsDebug = false;
    PrefabDistribution Distribution;
};

}  // namespace Game::Traffic
