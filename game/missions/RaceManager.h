#pragma once
// One street race at a time: the grid, the rivals and the player's car, the seat and the start sequence, the
// player's checkpoints and laps each physics step, the finish. Every change of state goes out through
// OnRaceStateChanged.
#include "game/missions/Race.h"
#include "game/missions/RaceState.h"
#include "game/missions/Racer.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class MessageTable;
class Transform;
}  // namespace Engine
namespace Game::GlobalComponent {
class ControlableObjectRespawner;
}
namespace Game::Cutscenes {
class CutsceneManager;
}
namespace Game::Vehicle {
class DrivableVehicle;
}

namespace Game::Missions {

class RaceManager : public Engine::Behaviour {
    ENGINE_COMPONENT(RaceManager)
public:
    // Metres below which a checkpoint counts as reached.
    static constexpr float CheckDistance = 30.0f;
    // A hero still not seated this long into the set-up ends it.
    static constexpr float SeatTimeout = 10.0f;

    static inline Engine::Event<RaceState> OnRaceStateChanged;

    Engine::Ref<Engine::GameObject> nextPointHighlighterPrefab;
    Engine::Ref<Game::GlobalComponent::ControlableObjectRespawner> garage;
    std::vector<Engine::Ref<Race>> races;
    Engine::Ref<Game::Cutscenes::CutsceneManager> enterCutsceneManager;
    Engine::Ref<Game::Cutscenes::CutsceneManager> exitCutsceneManager;

    RaceState currentRaceState = RaceState::BeforeStart;
    Engine::Ref<Engine::GameObject> nextPointHighlighter;
    Engine::Ref<Game::Vehicle::DrivableVehicle> playerDrivableVehicle;
    Engine::Ref<Race> currentRace;
    std::vector<std::shared_ptr<Racer>> racers;
    bool isAutopiloted = false;
    // The grid's offsets turned by the start point's rotation; the last is the player's slot.
    std::vector<Engine::Vector3> vehicleSpawnPositions;
    std::vector<Engine::Ref<Engine::Transform>> checkPoints;
    int checkpointIndex = 0;
    float distanceToPoint = 0.0f;
    int laps = 1;
    int lapIndex = 0;
    std::shared_ptr<Racer> playerRacer;

    // The scene's manager; raises an error without one.
    static RaceManager& Instance();
    // "DeInit": the result table's close control.
    static void DeclareMessages(Engine::MessageTable& table);

    // The only way into a race. Refuses (with an error in the log, answering false) race data that cannot run.
    bool InitRace(int raceNumber);
    // Ends the race mode from any state.
    void DeInit();

    void SpawnRacers();
    void QuitRace();
    void SetRaceState(RaceState state);
    void AddAutopilotsForRacers();
    void Finish();
    void RaceFixedUpdate();
    void EnterToCutscene();
    void ExitFromCutscene();
    void Callback();

    Engine::Vector3 GetDriverVehicleSpawnPosition() const;
    int GetLaps() const { return laps; }
    int GetCurrentLap() const { return lapIndex; }
    Race* GetCurrentRace() const { return currentRace.Get(); }

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Engine::Routine InitPlayerRacer();
    Engine::Routine StartRace();
    bool RaceDataRuns(const Race& race) const;
    void SwitchRadioOrMusic(bool on);
};

}  // namespace Game::Missions
