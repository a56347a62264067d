#pragma once
// Kinds of vehicle, asked by the hero, the controls, the camera, quests and achievements. Completed with the
// vehicles subsystem.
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
