#pragma once
// One street race as the scene lays it out: the rivals to spawn, the grid, the track, laps and the rewards
// by finishing place.
#include "game/missions/Racer.h"
#include "game/missions/StartGrid.h"
#include "game/quests/UniversalReward.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

namespace Game::Missions {

class RaceTrackPointClick;

class Race : public Engine::Behaviour {
    ENGINE_COMPONENT(Race)
public:
    // Of each rival only the vehicle template and the driver's name are read.
    std::vector<Racer> racers;
    Engine::Ref<Engine::Transform> startPoint;
    Engine::Ref<RaceTrackPointClick> raceCheckPoints;
    int lapsCount = 1;
    // Counted from 1.
    int playerPlaceOnStartGrid = 1;
    Engine::Ref<StartGrid> grid;
    // The worst place that still wins; below 1 the quest never fails on places.
    int minPlaceForWin = 1;
    // Index 0 for first place.
    std::vector<Game::GlobalComponent::Qwest::UniversalReward> rewards;
    // The screen mark put on the race car while the hero is out of it.
    std::string marksType;

    const std::vector<Racer>& GetRacers() const { return racers; }
    Engine::Transform* GetStartPoint() const { return startPoint.Get(); }
    // The track's node objects' transforms, in driving order.
    std::vector<Engine::Ref<Engine::Transform>> GetCheckPoints() const;
    int GetLapsCount() const { return lapsCount; }
    int GetPlayerPlaceOnStartGrid() const { return playerPlaceOnStartGrid; }
    void SetPlayerPlaceOnStartGrid(int place) { playerPlaceOnStartGrid = place; }
    StartGrid* GetGrid() const { return grid.Get(); }
    int GetMinPlaceForWin() const { return minPlaceForWin; }
    const std::vector<Game::GlobalComponent::Qwest::UniversalReward>& GetRewards() const { return rewards; }
    const std::string& GetMarksType() const { return marksType; }
};

}  // namespace Game::Missions
