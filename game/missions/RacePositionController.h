#pragma once
// Face of the missions for the floors below: the race standings the autopilot reports to.
// The race table of the scene: racers ordered by lap, then waypoint, then the distance left to it.
#include "game/missions/Racer.h"

#include "engine/core/Behaviour.h"

#include <memory>
#include <vector>

namespace Game::Missions {

class RacePositionController : public Engine::Behaviour {
    ENGINE_COMPONENT(RacePositionController)
public:
    std::vector<std::shared_ptr<Racer>> racers;
    std::shared_ptr<Racer> playerRacer;

    // The scene's table, searched in the scene when not yet set; null without one.
    static RacePositionController* Instance();
    void AddItem(std::shared_ptr<Racer> racer, bool isPlayer);
    // The racers, leader first.
    std::vector<std::shared_ptr<Racer>> Ordered() const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Missions
