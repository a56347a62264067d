#pragma once
// The gameplay scene's manager of mission families; the zone missions read it. Its work comes with the missions
// subsystem.
#include "engine/core/Behaviour.h"

class MissionDependencyManager : public Engine::Behaviour {
    ENGINE_COMPONENT(MissionDependencyManager)
};
