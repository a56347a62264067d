#pragma once
// What the vehicle kit works with, as an editor would keep it: its data object "QVK_DataObject" (the settings
// and the templates they name), the plain template car it builds traffic cars on, the template wheel colliders,
// the specific-car and door templates, and a pivoted car model as the kit expects one:
//   "Sedan_Blue_LOD0"  child 0 "Body" (shell, cabin, the door in "Doors"), child 1 "WheelGroup" (the wheel meshes
//                      FL, FR, RL, RR, a 2.75 m wheelbase), child 2 "Lights" (left out by the assembly).
#include <span>
#include <string>

namespace Content::VehicleKit {

class VehicleKitTemplates {
public:
    static constexpr const char* DataObject = "QVK_DataObject";
    static constexpr const char* TrafficCar = "VehicleKit_TrafficCar";
    static constexpr const char* SpecificCar = "VehicleKit_SpecificCar";
    static constexpr const char* DoorHinge = "VehicleKit_DoorHinge";
    static constexpr const char* FrontWheel = "VehicleKit_FrontWheel";
    static constexpr const char* RearWheel = "VehicleKit_RearWheel";
    static constexpr const char* BodyRigidBody = "VehicleKit_BodyRigidBody";
    static constexpr const char* WheelRigidBody = "VehicleKit_WheelRigidBody";

    // The car models the kit is offered (template names).
    static std::span<const char* const> Models();
    static void RegisterTemplates();
};

}  // namespace Content::VehicleKit
