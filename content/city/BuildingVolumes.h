#pragma once
// The volumes that keep the hero out of the city's buildings: inside every building a trigger
// (DontGoTrowBuilding) that puts a hero who gets in back out on the ground, and under it a floor slab that is
// not ground, so that the way out never ends on the ground inside a building (a ray that starts inside the
// building does not see its walls).
namespace Engine {
class GameObject;
}

namespace Content::City {

class BuildingVolumes {
public:
    // How far the trigger keeps from the walls and from the roof: more than the reach of the hero's own
    // sensor sphere, so that standing on a roof, against a wall or climbing it does not set it off.
    static constexpr float WallInset = 2.0f;
    static constexpr float RoofInset = 1.0f;

    // One volume per "Building" box under the placed city's root, in a group "BuildingVolumes" under it; the
    // group (null without a city).
    static Engine::GameObject* Place(Engine::GameObject* cityRoot);
};

}  // namespace Content::City
