#pragma once
// What the race needs of vehicles and the screen marks, and the tags its vehicles carry while it lasts.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <utility>
#include <vector>

namespace Engine {
class Transform;
}
namespace Game::Vehicle {
class VehicleController;
}

namespace Game::Missions {

class RaceUtils {
public:
    static constexpr const char* Untagged = "Untagged";
    static constexpr const char* Racer = "Racer";
    static constexpr const char* PlayerRacer = "PlayerRacer";

    // A blocked controller ignores its driver's input.
    static void BlockVehicleControl(Game::Vehicle::VehicleController* controller, bool block);
    // The quest arrow's mark on the target, shown or hidden; nothing without the screen-mark manager.
    static void RefreshCheckPointArrow(Engine::Transform* target, bool activate);
    // Turns every offset about the origin, in place.
    static std::vector<Engine::Vector3>& CalculateGridAdvanced(std::vector<Engine::Vector3>& offsets,
                                                               const Engine::Quaternion& rotation);
    template <typename T>
    static void SwapElements(std::vector<T>& list, std::size_t a, std::size_t b) {
        std::swap(list.at(a), list.at(b));
    }
};

}  // namespace Game::Missions
