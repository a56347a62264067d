#pragma once
// The hub through which other subsystems reach the hero and his vehicle use. Besides the hero link, the vehicle
// flags, the reported vehicles and the metro button, only the instant get-in and get-out exist so far: the
// "GetIn" button seats the hero at once in the nearest vehicle that can be entered (asking IsAbleToEnter, then
// Drive), "GetOut" puts him out at once on a free side (GetOut). The walk to the door, the animations, the
// carjacking and the seat poses come with the hero's vehicle work.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"

#include <vector>

class DriverStatus;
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
    // How far from the hero a vehicle can be entered.
    float EnterDistance = 4.0f;
    // Layers that block getting out on a side.
    int ExitBlockingLayerMask = 0;
    // The hero's hit target while he drives.
    Engine::Ref<::DriverStatus> playerDriverStatus;
    // The body of the package car the hero drives, or null.
    Engine::Ref<Engine::RigidBody> rccRB;
    // Set just before Drive: the car goes to the car-physics package.
    static inline bool customVehicleControlOverride = false;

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
    // The hero at the door of the vehicle on offer takes it: it stops being a roadside car (its tag is cleared
    // and the roadside manager lets it go).
    void InteractionWithVehicle();
    // The vehicles made navigation obstacles for a walk to a door stop being obstacles.
    void RemoveObstacles();

    // The nearest vehicle within EnterDistance that can be entered now, or null.
    Game::Vehicle::DrivableVehicle* NearestEnterableVehicle() const;
    // Seats the hero in the vehicle at once and drives it; nothing when it cannot be entered.
    void InstantEnterVehicle(Game::Vehicle::DrivableVehicle* vehicle, bool isTransformer = false);
    // Puts the hero out of his vehicle at once, on a free side.
    void InstantExitVehicle();
    // The get-out action: nothing unless getting out is possible.
    void GetOutFromVehicle(bool isRaggdol);
    bool IsPossibleGetOut() const;
    bool IsDrivingAVehicle() const;
    // The hero counts as out of any vehicle again.
    void ResetGetInOutButtons();
    // The package car's seating is done: he sits in a vehicle.
    void afterSitRoutine_rccO();
    // He is out of the package car, standing level.
    void exitRoutineRcOveride();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // What the hero's on-foot self is switched off while he sits: his other behaviours, colliders and
    // renderers, and his body's kinematic switch.
    void SetSeated(::Player* hero, bool seated);

    std::vector<Engine::Ref<Engine::Component>> switchedOff_;
    bool heroBodyWasKinematic_ = false;
    bool seatedHold_ = false;
};
