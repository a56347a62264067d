#pragma once
// Kinds of vehicle, asked by the hero, the controls, the camera, quests and achievements.

#include <boost/describe/enum.hpp>

namespace Game::Vehicle {

enum class VehicleType {
    None = -1,
    Car = 0,
    Any = 1,
    Motorbike = 2,
    Bicycle = 3,
    Tank = 4,
    Copter = 5,
    Boat = 6,
    Plane = 7,
    Mech = 8,
};
BOOST_DESCRIBE_ENUM(VehicleType, None, Car, Any, Motorbike, Bicycle, Tank, Copter, Boat, Plane, Mech)

// The kind's name as analytics events spell it ("Car", "Motorbike" …).
constexpr const char* VehicleTypeName(VehicleType kind) {
    switch (kind) {
        case VehicleType::Car: return "Car";
        case VehicleType::Any: return "Any";
        case VehicleType::Motorbike: return "Motorbike";
        case VehicleType::Bicycle: return "Bicycle";
        case VehicleType::Tank: return "Tank";
        case VehicleType::Copter: return "Copter";
        case VehicleType::Boat: return "Boat";
        case VehicleType::Plane: return "Plane";
        case VehicleType::Mech: return "Mech";
        default: return "None";
    }
}

}  // namespace Game::Vehicle
