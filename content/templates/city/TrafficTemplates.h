#pragma once
// What city traffic takes from the pools: the walking city people "Pedestrian_0" … "Pedestrian_5" (a city NPC
// in a pedestrian look, on the pedestrian controller, walked by the root motion of its walk clip) and the
// invisible driver of civilian cars "TrafficDriver" (its box trigger ahead of the car and its engine source).
#include <array>

namespace Content::City {

class TrafficTemplates {
public:
    static constexpr const char* kTrafficDriver = "TrafficDriver";
    static constexpr std::array<const char*, 6> kPedestrians = {"Pedestrian_0", "Pedestrian_1", "Pedestrian_2",
                                                                "Pedestrian_3", "Pedestrian_4", "Pedestrian_5"};
    // The walk-and-stand controller of pedestrians, with the bool "Walk".
    static constexpr const char* kPedestrianController = "Animation/Pedestrian";

    static void RegisterTemplates();
};

}  // namespace Content::City
