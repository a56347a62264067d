#pragma once
// Marker of rampage-mission enemies (never taken back by the pools). Completed with the missions subsystem.
#include "engine/core/Behaviour.h"

class EnemyRampage : public Engine::Behaviour {
    ENGINE_COMPONENT(EnemyRampage)
};
