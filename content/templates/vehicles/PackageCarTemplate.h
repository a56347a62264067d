#pragma once
// "PackageCar": the car-physics package's car that stands in for a game car while the scene swaps cars (a
// sedan body on its four wheels with the package's controller, the game's rccExF with the left front door
// that swings at arrival, and a hidden driver status for the hero), and "PackageCamera", the package's follow
// camera rig.
namespace Content::Vehicles {

class PackageCarTemplate {
public:
    static constexpr const char* Name = "PackageCar";
    static constexpr const char* CameraName = "PackageCamera";

    static void RegisterTemplates();
};

}  // namespace Content::Vehicles
