/*
 * Runs one street race from set-up to clean-up. InitRace checks the data, lays out the grid and
 * spawns the rivals; InitPlayerRacer makes the player's car and waits until he sits in it;
 * StartRace holds the countdown and releases the cars. From then on the fixed step counts
 * checkpoints and laps until Finish. DeInit closes the race, whether finished or broken off, and
 * decides by currentRaceState what is left to undo.
 */
#include "game/missions/RaceManager.h"

#include "game/city/traffic/TrafficManager.h"
#include "game/foundation/GameplayUtils.h"
#include "game/foundation/ObjectRespawner.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/audio/MusicManager.h"
#include "game/interface/audio/RadioManager.h"
#include "game/missions/Race.h"
#include "game/missions/RacePositionController.h"
#include "game/missions/RaceUtils.h"
#include "game/missions/StartGrid.h"
#include "game/missions/UiRaceManager.h"
#include "game/quests/story/CutsceneManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/controllers/VehicleController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Game::Missions {

using Game::Character::CharacterController::PlayerInteractionsManager;
using Game::Traffic::TrafficManager;
using Game::Vehicle::DrivableVehicle;

namespace {

Engine::Ref<RaceManager> g_instance;

// The hero's hub while he sits in the given vehicle.
bool HeroSitsIn(const DrivableVehicle* vehicle) {
    const auto* hub = PlayerInteractionsManager::Instance();
    // The controller is part of the test because InitPlayerRacer blocks its controls as soon as
    // this turns true.
    return hub && vehicle && hub->inVehicle && hub->LastDrivableVehicle.Get() == vehicle && vehicle->Controller();
}

bool HeroCarHasRadio() {
    const auto* hub = PlayerInteractionsManager::Instance();
    if (!hub || !hub->inVehicle) return false;
    const DrivableVehicle* vehicle = hub->LastDrivableVehicle.Get();
    const auto* parts = vehicle ? vehicle->VehicleSpecificPrefab.Get() : nullptr;
    return parts && parts->HasRadio;
}

void TagVehicle(DrivableVehicle* vehicle, const char* tag) {
    if (vehicle) vehicle->gameObject()->SetTag(tag);
}

}  // namespace

RaceManager& RaceManager::Instance() {
    RaceManager* manager = g_instance.Get();
    if (!manager) throw Engine::Error("RaceManager is not initialized");
    return *manager;
}

void RaceManager::DeclareMessages(Engine::MessageTable& table) { table.Add("DeInit", &RaceManager::DeInit); }

void RaceManager::Awake() { g_instance = this; }

void RaceManager::OnDestroy() {
    // A manager that woke later has already taken the slot and must keep it.
    if (g_instance.Get() == this) g_instance = nullptr;
    OnRaceStateChanged.Clear();
}

// Refuses data that later steps use without a check of their own: SpawnRacers reads the start
// point's position, and StartRace takes the first checkpoint.
bool RaceManager::RaceDataRuns(const Race& race) const {
    if (race.GetCheckPoints().empty()) {
        Engine::Log::Error("Race {}: no checkpoints, the race is not started", race.gameObject()->name());
        return false;
    }
    if (!race.GetStartPoint() || !race.GetGrid()) {
        Engine::Log::Error("Race {}: no start point or grid, the race is not started", race.gameObject()->name());
        return false;
    }
    const int rivals = static_cast<int>(race.GetRacers().size());
    // Below 1 every place wins, so the player needs a reward even when last: 3 rivals call for 4
    // rewards. A minimum place of 2 calls for 2, however many rivals there are.
    const int winningPlaces = race.GetMinPlaceForWin() >= 1 ? race.GetMinPlaceForWin() : rivals + 1;
    if (static_cast<int>(race.GetRewards().size()) < winningPlaces) {
        Engine::Log::Error("Race {}: {} rewards for {} winning places, the race is not started",
                           race.gameObject()->name(), race.GetRewards().size(), winningPlaces);
        return false;
    }
    return true;
}

bool RaceManager::InitRace(int raceNumber) {
    if (races.empty()) {
        Engine::Log::Error("RaceManager: no races in the scene, race {} is not started", raceNumber);
        return false;
    }
    // A number out of range is pulled to the nearest race: with 3 races, 7 gives index 2 and -1
    // gives index 0.
    const int index = std::clamp(raceNumber, 0, static_cast<int>(races.size()) - 1);
    Race* race = races[static_cast<std::size_t>(index)].Get();
    if (!race) {
        Engine::Log::Error("RaceManager: race {} is missing, the race is not started", index);
        return false;
    }
    // The refusals all come before the first change to the manager, so a refused race leaves its
    // state as it was.
    if (!RaceDataRuns(*race)) return false;
    currentRace = race;

    laps = race->GetLapsCount();
    lapIndex = 0;
    checkPoints = race->GetCheckPoints();
    checkpointIndex = 0;
    if (auto* standings = RacePositionController::Instance()) standings->raceTable.clear();
    // RaceFixedUpdate finishes when the incremented lapIndex equals laps. With laps at 0 the first
    // comparison would be 1 against 0, and the race would not end.
    if (laps <= 1) laps = 1;
    // One slot per rival. A rival that cannot be spawned leaves its slot null, which is why loops
    // over racers test each entry.
    racers.assign(race->GetRacers().size(), nullptr);
    isAutopiloted = false;

    // One place more than there are rivals, for the player.
    vehicleSpawnPositions = race->GetGrid()->CalculateGrid(static_cast<int>(race->GetRacers().size()) + 1);
    RaceUtils::CalculateGridAdvanced(vehicleSpawnPositions, race->GetStartPoint()->rotation());
    const int place = std::clamp(race->GetPlayerPlaceOnStartGrid(), 1, static_cast<int>(vehicleSpawnPositions.size()));
    race->SetPlayerPlaceOnStartGrid(place);
    // Moves the player's place to the end of the list. With 3 rivals and place 2, offsets 0, 1, 2,
    // 3 become 0, 3, 2, 1: the rivals take the first three, and GetDriverVehicleSpawnPosition
    // reads the last, offset 1.
    RaceUtils::SwapElements(vehicleSpawnPositions, static_cast<std::size_t>(place - 1), vehicleSpawnPositions.size() - 1);

    SpawnRacers();
    return true;
}

void RaceManager::SpawnRacers() {
    Race* race = currentRace.Get();
    TrafficManager* traffic = TrafficManager::TryInstance();
    // Held back until StartRace lets the race begin or DeInit ends it.
    if (traffic) traffic->AllowSpawnTraffic(false);
    const Engine::Transform* start = race->GetStartPoint();
    for (std::size_t i = 0; i < race->GetRacers().size(); ++i) {
        const Racer& entry = race->GetRacers()[i];
        DrivableVehicle* vehicle = nullptr;
        const auto* templ = entry.drivableVehicle.Get();
        if (traffic && templ) {
            // The grid holds offsets from the start point, not world positions.
            vehicle = traffic->SpawnConcreteVehicleForRace(templ->gameObject(), start->position() + vehicleSpawnPositions[i],
                                                           RaceUtils::Racer, true);
        }
        if (!vehicle) {
            Engine::Log::Warning("Race: rival {} ({}) could not be spawned", i, entry.driverName);
            continue;
        }
        racers[i] = std::make_shared<Racer>(vehicle, entry.driverName);
        vehicle->transform()->SetRotation(start->rotation());
    }
    // The rivals stand without autopilots until StartRace hands them out after the countdown.
    StartRoutine(InitPlayerRacer());
}

Engine::Routine RaceManager::InitPlayerRacer() {
    // Taken before the first wait, so the set-up waits below count towards SeatTimeout too.
    const float began = Engine::Time::time();
    co_await Engine::WaitSeconds(0.5);
    EnterToCutscene();
    co_await Engine::WaitSeconds(1.0);

    Race* race = currentRace.Get();
    TrafficManager* traffic = TrafficManager::TryInstance();
    auto* templ = garage ? garage->ObjectPrefab.Get() : nullptr;
    // A missing traffic manager, garage prefab or DrivableVehicle component gives null here, and
    // the single check below handles them all.
    DrivableVehicle* vehicle = traffic && templ && templ->GetComponent<DrivableVehicle>()
                                   ? traffic->SpawnConcreteVehicleForRace(templ, GetDriverVehicleSpawnPosition(),
                                                                          RaceUtils::PlayerRacer, false)
                                   : nullptr;
    auto* hub = PlayerInteractionsManager::Instance();
    if (!vehicle || !hub) {
        Engine::Log::Error("Race: the player's race car could not be made, the race ends");
        DeInit();
        co_return;
    }
    // Stored before the wait for the hero, so that DeInit can reach this car if the wait times
    // out.
    playerDrivableVehicle = vehicle;
    vehicle->transform()->SetRotation(race->GetStartPoint()->rotation());
    hub->TeleportPlayerToPosition(vehicle->GetExitPosition(false), race->GetStartPoint()->rotation());
    while (!HeroSitsIn(vehicle)) {
        if (Engine::Time::time() - began >= SeatTimeout) {
            Engine::Log::Warning("Race: the hero is not seated {} s into the set-up, the race ends", SeatTimeout);
            DeInit();
            co_return;
        }
        // Asked again each frame: the hero lands from the teleport first, and the cars around him on the grid
        // would otherwise take the offer.
        if (!hub->inVehicle) {
            hub->LastDrivableVehicle = vehicle;
            hub->GetIntoVehicle();
        }
        co_await Engine::NextFrame();
    }
    // The player cannot drive off during the pause or the countdown; StartRace gives the controls
    // back.
    RaceUtils::BlockVehicleControl(vehicle->Controller(), true);
    co_await Engine::WaitSeconds(6.0);

    // RaceFixedUpdate does nothing without this entry, so it must exist before StartRace sets the
    // Race state.
    playerRacer = std::make_shared<Racer>(vehicle, "Player");
    if (auto* standings = RacePositionController::Instance()) standings->AddItem(playerRacer, true);
    StartRoutine(StartRace());
}

Engine::Routine RaceManager::StartRace() {
    // FixedUpdate ignores this state, so no checkpoint can be taken during the countdown.
    SetRaceState(RaceState::Start);
    if (HeroCarHasRadio()) SwitchRadioOrMusic(false);
    const UiRaceManager* ui = UiRaceManager::TryInstance();
    const auto clip = ui ? ui->GetAnimationCountdown() : nullptr;
    // The wait lasts as long as the countdown clip; with no UI or no clip it is zero.
    co_await Engine::WaitSeconds(clip ? clip->length() : 0.0);
    SwitchRadioOrMusic(true);

    SetRaceState(RaceState::Race);
    if (TrafficManager* traffic = TrafficManager::TryInstance()) traffic->AllowSpawnTraffic(true);
    if (DrivableVehicle* vehicle = playerDrivableVehicle.Get()) RaceUtils::BlockVehicleControl(vehicle->Controller(), false);
    AddAutopilotsForRacers();
    // The list cannot be empty, as RaceDataRuns has refused such a race, but its first entry may
    // still be null.
    if (nextPointHighlighterPrefab && checkPoints.front()) {
        nextPointHighlighter = Engine::Object::Instantiate(nextPointHighlighterPrefab.Get(), checkPoints.front()->position(),
                                                           Engine::Quaternion::identity);
    }
    RaceUtils::RefreshCheckPointArrow(checkPoints[static_cast<std::size_t>(checkpointIndex)].Get(),
                                      currentRaceState == RaceState::Race);
}

// On: the radio when the hero's car has one, else the music. Off: both.
void RaceManager::SwitchRadioOrMusic(bool on) {
    auto* radio = Game::GlobalComponent::RadioManager::Instance();
    auto* music = Game::GlobalComponent::MusicManager::Instance();
    if (!on) {
        if (radio) radio->DisableRadio();
        if (music) music->DisableMusic();
    } else if (HeroCarHasRadio()) {
        if (radio) radio->EnableRadio();
    } else if (music) {
        music->EnableMusic();
    }
}

void RaceManager::AddAutopilotsForRacers() {
    // Lets the rivals be handed over once per race. DeInit calls this too, which matters when a
    // race ends before its start: rivals still waiting on the grid then get their autopilots.
    if (isAutopiloted) return;
    if (TrafficManager* traffic = TrafficManager::TryInstance()) {
        for (const auto& racer : racers) {
            if (racer) traffic->AddAutopilotForRacer(racer, checkPoints, laps);
        }
    }
    isAutopiloted = true;
}

void RaceManager::FixedUpdate() {
    const DrivableVehicle* vehicle = playerDrivableVehicle.Get();
    // QuitRace takes the tag off the car, so progress stops counting once the race is cleaned up.
    if (vehicle && vehicle->gameObject()->CompareTag(RaceUtils::PlayerRacer) && currentRaceState == RaceState::Race) {
        RaceFixedUpdate();
    }
}

void RaceManager::RaceFixedUpdate() {
    if (checkPoints.empty() || !playerRacer) return;
    const Engine::Transform* point = checkPoints[static_cast<std::size_t>(checkpointIndex)].Get();
    if (!point) return;
    distanceToPoint = Engine::Vector3::Distance(playerDrivableVehicle->transform()->position(), point->position());
    // Written before the index moves on, so lap, waypoint and distance all describe the same
    // checkpoint.
    playerRacer->SetLap(lapIndex);
    playerRacer->SetWaypointIndex(checkpointIndex);
    playerRacer->SetDistanceToPoint(distanceToPoint);
    if (distanceToPoint >= CheckDistance) return;

    checkpointIndex = (checkpointIndex + 1) % static_cast<int>(checkPoints.size());
    const Engine::Transform* next = checkPoints[static_cast<std::size_t>(checkpointIndex)].Get();
    if (nextPointHighlighter && next) nextPointHighlighter->transform()->SetPosition(next->position());
    // With 4 checkpoints the index runs 0, 1, 2, 3 and back to 0, so a lap closes on reaching the
    // last one. With 2 laps, the second return to 0 makes lapIndex 2 and ends the race.
    if (checkpointIndex == 0) {
        ++lapIndex;
        if (lapIndex == laps) {
            // The player is entered before Finish raises its state, so listeners find him already
            // in the result table.
            if (auto* ui = UiRaceManager::TryInstance()) ui->AddItemToResultTable(playerRacer, true);
            Finish();
        }
    }
    // After Finish the state is no longer Race, so this passes false and does not undo the arrow
    // reset in QuitRace.
    RaceUtils::RefreshCheckPointArrow(checkPoints[static_cast<std::size_t>(checkpointIndex)].Get(),
                                      currentRaceState == RaceState::Race);
}

void RaceManager::Finish() {
    // The game stays paused until DeInit, which resumes it on finding the Finish state.
    Game::GlobalComponent::GameplayUtils::PauseGame();
    QuitRace();
    SetRaceState(RaceState::Finish);
    if (DrivableVehicle* vehicle = playerDrivableVehicle.Get()) RaceUtils::BlockVehicleControl(vehicle->Controller(), true);
}

// Takes away the arrow, the marker and the race tags; the cars themselves stay in the world.
void RaceManager::QuitRace() {
    RaceUtils::RefreshCheckPointArrow(nullptr, false);
    if (Engine::GameObject* marker = nextPointHighlighter.Get()) Engine::Object::Destroy(marker);
    nextPointHighlighter = nullptr;
    for (const auto& racer : racers) {
        if (racer) TagVehicle(racer->GetDrivableVehicle(), RaceUtils::Untagged);
    }
    TagVehicle(playerDrivableVehicle.Get(), RaceUtils::Untagged);
}

void RaceManager::DeInit() {
    if (TrafficManager* traffic = TrafficManager::TryInstance()) traffic->AllowSpawnTraffic(true);
    // Must be read before the state is reset below. Finish has already run QuitRace and paused the
    // game, so that case resumes; in any other state the clean-up happens here and the pause is
    // left alone.
    if (currentRaceState == RaceState::Finish) {
        Game::GlobalComponent::GameplayUtils::ResumeGame();
    } else {
        QuitRace();
    }
    SetRaceState(RaceState::BeforeStart);
    if (DrivableVehicle* vehicle = playerDrivableVehicle.Get()) RaceUtils::BlockVehicleControl(vehicle->Controller(), false);
    // Ends a set-up or countdown still waiting, which would otherwise wake later and carry on with
    // the closed race.
    StopAllRoutines();
    AddAutopilotsForRacers();
}

void RaceManager::SetRaceState(RaceState state) {
    // Stored before the event, so a listener that reads currentRaceState sees the new value.
    currentRaceState = state;
    OnRaceStateChanged.Invoke(state);
}

void RaceManager::EnterToCutscene() {
    if (auto* cutscene = enterCutsceneManager.Get()) {
        // Both callbacks lead on to the exit cutscene, so it follows whichever of them is called.
        cutscene->Init([this] { ExitFromCutscene(); }, [this] { ExitFromCutscene(); });
    }
}

void RaceManager::ExitFromCutscene() {
    if (auto* cutscene = exitCutsceneManager.Get()) cutscene->Init([this] { Callback(); }, [this] { Callback(); });
}

void RaceManager::Callback() { Engine::Log::Info("Callback"); }

Engine::Vector3 RaceManager::GetDriverVehicleSpawnPosition() const {
    const Race* race = currentRace.Get();
    const Engine::Transform* start = race ? race->GetStartPoint() : nullptr;
    if (!start || vehicleSpawnPositions.empty()) return Engine::Vector3::zero;
    // InitRace's swap has put the player's place last, beyond the offsets the rivals use.
    return start->position() + vehicleSpawnPositions.back();
}

}  // namespace Game::Missions
