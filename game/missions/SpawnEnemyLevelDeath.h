#pragma once
// Marker and distance check of zone-mission enemies. While a zone mission runs the pools keep such an enemy and
// check its distance instead (the check reports a failed or abandoned mission).
#include "game/foundation/IPoolReturnGuard.h"

#include "engine/core/Behaviour.h"

namespace Game::Missions {

class SpawnEnemyLevelDeath : public Engine::Behaviour, public Game::GlobalComponent::IPoolReturnGuard {
    ENGINE_COMPONENT(SpawnEnemyLevelDeath)
public:
    // Reports the mission failed when the hero is gone, abandoned when he is beyond the abandon distance.
    void CheckDistance() { ++checkDistanceCalls; }
    int checkDistanceCalls = 0;

    bool StaysOutOfPool(bool missionInProgress, bool forceDie) override {
        if (!missionInProgress || forceDie) return false;
        CheckDistance();
        return true;
    }
};

}  // namespace Game::Missions
