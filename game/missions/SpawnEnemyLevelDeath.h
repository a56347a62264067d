#pragma once
// Marker and distance check of zone-mission enemies. Completed with the missions subsystem (the check reports
// a failed or abandoned mission there).
#include "engine/core/Behaviour.h"

class SpawnEnemyLevelDeath : public Engine::Behaviour {
    ENGINE_COMPONENT(SpawnEnemyLevelDeath)
public:
    // Reports the mission failed when the hero is gone, abandoned when he is beyond the abandon distance.
    void CheckDistance() { ++checkDistanceCalls; }
    int checkDistanceCalls = 0;
};
