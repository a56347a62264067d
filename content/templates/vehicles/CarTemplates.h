#pragma once
// The drivable cars, built on the sedan's layout with their own measures and colours: "Car_Cervo" (the
// sedan), "Car_Alpine" (a low coupe), "Car_Jeep" (a tall four-by-four), "Car_Taxi" and "Car_Police" (a sedan
// with a roof light bar and siren). Each template carries its DrivableCar with the shared "CarController" and
// "CarSounds" templates, its detailed model and data sheet "CarParts_<name>" (door animator, brake lights,
// an engine clip per gear), its health with smoke per stage, its wreck "Wreck_<name>" and the "CarExplosion".
// Parked, a car stands on a substrate box instead of its wheels. "Car_Robot" is the robot car the robot hero
// turns into, the same car as its own kind (DrivableCarForTransformer), not one of Cars().
#include "game/vehicles/VehicleList.h"

#include <span>
#include <string>

namespace Engine {
class GameObject;
}
namespace Game::Vehicle {
class VehicleController;
}

namespace Content::Vehicles {

struct CarRow {
    const char* name;  // the template is "Car_" + name
    Game::Vehicle::VehicleList model;
    float maxSpeed;      // km/h
    float acceleration;  // factor on the controller's pull
    float health;
};

class CarTemplates {
public:
    static constexpr float Drag = 0.1f;
    static constexpr float DoorTime = 1.2f;  // the door swing of get-in and get-out

    static std::span<const CarRow> Cars();
    static constexpr const char* RobotCar = "Car_Robot";

    static std::string TemplateName(const CarRow& car) { return std::string("Car_") + car.name; }
    // The engine and brake sources of a driving controller template, on its root.
    static void AddControllerSounds(Engine::GameObject& root, Game::Vehicle::VehicleController& controller);
    // The robot car: the robot hero's car form (a DrivableCarForTransformer) or, on the same body, an ordinary
    // car for the robot cars of the traffic.
    static void BuildRobotCar(Engine::GameObject& root, bool heroForm);
    // Registers the cars and the templates they share (effects included).
    static void RegisterTemplates();
};

}  // namespace Content::Vehicles
