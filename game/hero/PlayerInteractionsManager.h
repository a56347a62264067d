#pragma once
// The hub through which other subsystems reach the hero and his vehicle use. Only the hero link, the vehicle
// flags, the reported vehicles and the metro button exist so far; the get-in and get-out logic comes with the
// hero's vehicle work.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"

#include <vector>

class Player;
namespace Game::Vehicle {
class DrivableVehicle;
}

class PlayerInteractionsManager : public Engine::Behaviour {
    ENGINE_COMPONENT(PlayerInteractionsManager)
public:
    // The registered hub, else one found in the scene (then kept); null when none.
    static PlayerInteractionsManager* Instance();
    static bool HasInstance();

    // The vehicle on offer, or the one in use.
    Engine::Ref<Game::Vehicle::DrivableVehicle> LastDrivableVehicle;
    Engine::Ref<Engine::UI::Button> GetInMetroButton;
    // Candidates the hero's sensor reported, and vehicles made navigation obstacles during a walk to a door.
    std::vector<Engine::Ref<Game::Vehicle::DrivableVehicle>> nearestVehicles;
    std::vector<Engine::Ref<Game::Vehicle::DrivableVehicle>> vehiclesWithObstacles;
    bool inVehicle = false;
    bool sitInVehicle = false;

    // The current hero (the player manager's).
    ::Player* Player() const;
    // A metro manager exists and the hero rides the metro.
    bool IsPlayerInMetro() const;
    // False while a massacre task runs or the hero's gun reloads.
    bool InteractionsAllowed() const;
    // The driven vehicle's position, else the hero's ragdoll hips, else the hero's position (the origin
    // without a hero).
    Engine::Vector3 GetPlayerPosition() const;
    void NewNearestVehicle(Game::Vehicle::DrivableVehicle* vehicle);
    void AddObstacle(Game::Vehicle::DrivableVehicle* vehicle);
    // The hero died at the wheel.
    void DieInCar();

    void Awake() override;
    void OnDestroy() override;
};
