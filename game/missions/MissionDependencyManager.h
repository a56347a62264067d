#pragma once
// The gameplay scene's manager of mission families, which the zone missions read; it holds no families.
#include "engine/core/Behaviour.h"

namespace Game::Missions {

class MissionDependencyManager : public Engine::Behaviour {
    ENGINE_COMPONENT(MissionDependencyManager)
};

}  // namespace Game::Missions
