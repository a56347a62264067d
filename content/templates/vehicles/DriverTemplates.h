#pragma once
// The NPC drivers of the cars and what drives them: "Driver_Police" (a DummyDriver with its seated figure
// "DriverModel_Police", the police officer "DriverNpc_Police" who gets out, with his status, controllers,
// water sensor and ragdoll, and the hit target "DriverStatus_Npc"), the chase autopilot "Autopilot_Police"
// (engine source, navigator on the roads, five sensor boxes on "AutopilotSensor") and the seat skeletons every
// car's data sheet carries.
#include "content/figures/FigureLook.h"

#include "game/hero/damage/Faction.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Game::Vehicle {
class Autopilot;
}

namespace Content::Vehicles {

class DriverTemplates {
public:
    static constexpr const char* kDriver = "Driver_Police";
    static constexpr const char* kDriverModel = "DriverModel_Police";
    static constexpr const char* kDriverNpc = "DriverNpc_Police";
    static constexpr const char* kDriverStatus = "DriverStatus_Npc";
    // The driver of a civilian car: a townsman who runs when he is pulled out.
    static constexpr const char* kCivilianDriver = "Driver_Civilian";
    static constexpr const char* kCivilianDriverModel = "DriverModel_Civilian";
    static constexpr const char* kCivilianDriverNpc = "DriverNpc_Civilian";
    static constexpr const char* kAutopilot = "Autopilot_Police";
    // Seconds a dragged-out driver takes to get out.
    static constexpr float ForcedGetOutTime = 1.5f;

    // A standard-rig skeleton seated at that height above the parts' root ("Skeleton", or "SkeletonDead"
    // slumped to the side).
    static Engine::Transform* BuildSeatSkeleton(Engine::GameObject& parts, float seatHeight, bool dead);
    // A figure's bones posed like a seat skeleton, by name.
    static void Seat(Engine::Transform* rigRoot, bool dead);
    static void RegisterTemplates();
    // A city NPC who can come out of a car: body, status, smart and walking controllers, water sensor.
    static void BuildNpc(Engine::GameObject& root, const Figures::FigureLook& look,
                         Game::Character::CharacterController::Faction faction, float health);
    // An autopilot's parts around the autopilot on root: engine source, navigator on the roads, the five sensors.
    static void BuildAutopilot(Engine::GameObject& root, Game::Vehicle::Autopilot& autopilot);
};

}  // namespace Content::Vehicles
