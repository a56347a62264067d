#pragma once
// Face of the missions for the floors below: the race standings the autopilot reports to.
// The race table of the scene, sorted every frame from leader to last (also while the game is paused at the
// finish, so the result table takes the order of that frame).
#include "game/missions/Racer.h"

#include "engine/core/Behaviour.h"

#include <memory>
#include <vector>

namespace Game::Missions {

class RacePositionController : public Engine::Behaviour {
    ENGINE_COMPONENT(RacePositionController)
public:
    std::vector<std::shared_ptr<Racer>> raceTable;
    std::shared_ptr<Racer> playerRacer;

    // The scene's table, searched in the scene on first use; null without one.
    static RacePositionController* Instance();
    std::shared_ptr<Racer> AddItem(std::shared_ptr<Racer> racer, bool isPlayer);
    // -1 when absent.
    int GetIndexOfItem(const Racer* racer) const;
    const std::shared_ptr<Racer>& GetPlayerRacer() const { return playerRacer; }
    const std::vector<std::shared_ptr<Racer>>& GetRaceTable() const { return raceTable; }
    void Sort();

    void Awake() override;
    void Update() override { Sort(); }
    void OnDestroy() override;
};

}  // namespace Game::Missions
