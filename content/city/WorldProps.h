#pragma once
// The world's props around the hero's start: breakable street furniture on the pavement of the street south of
// the start (bins, hydrants with their water burst, news boxes; layer "BigBreakables"), bollards that stand as
// plain colliders until struck hard (PseudoDynamicObject), and two hazards in the plaza: a live electric fence
// (DamageCollider) and a crusher slab that slides out across the path when someone steps on its plate
// (DeadPlane).
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Content::City {

class WorldProps {
public:
    struct Placed {
        Engine::GameObject* group = nullptr;  // "WorldProps"
        std::vector<Engine::GameObject*> breakables;
        std::vector<Engine::GameObject*> bollards;
        Engine::GameObject* pad = nullptr;      // "ElectricFence"
        Engine::GameObject* crusher = nullptr;  // "Crusher"
        Engine::GameObject* plate = nullptr;    // "CrusherPlate"
    };

    // Everything, under a group "WorldProps" below parent (at the scene root without one).
    static Placed Place(const Engine::Vector3& playerStart, Engine::GameObject* parent = nullptr);
    // Where the breakables stand: on the pavement of the street south of the start, east of the parked row.
    static std::vector<Engine::Vector3> BreakableSpots(const Engine::Vector3& playerStart);
    // The bollards: along the same kerb, farther east.
    static std::vector<Engine::Vector3> BollardSpots(const Engine::Vector3& playerStart);
};

}  // namespace Content::City
