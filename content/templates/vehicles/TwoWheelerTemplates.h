#pragma once
// The two-wheelers: "Moto_MotoCrosser", a motorcycle (DrivableMotorcycle with the "MotorcycleController"
// template and its detailed model "MotoParts_MotoCrosser": the turning handlebar "Helm", the front-wheel point,
// the hands' IK limbs and the rider's seat and limb points), and "Bike_City", a bicycle (DrivableBike with the
// "BikeController" template and its animator: "Steer", "Direction", "Speed", "Revers", "Enter", "Sit" over
// the idle, pedalling and back-pedalling crank). Both on the vehicle kit's layout with two tires, "Tire_F"
// (steering) and "Tire_R", and a crash trigger "BikeTrigger" ahead of the front wheel on "CollisionSensor".
// Parked they stand upright on their wheels (a stand holds the roll).
#include <memory>

namespace Engine {
class AnimatorController;
}

namespace Content::Vehicles {

class TwoWheelerTemplates {
public:
    static constexpr const char* Motorcycle = "Moto_MotoCrosser";
    static constexpr const char* Bicycle = "Bike_City";

    static void RegisterTemplates();
    // The bicycle's animator controller (shared).
    static std::shared_ptr<Engine::AnimatorController> BicycleAnimator();
};

}  // namespace Content::Vehicles
