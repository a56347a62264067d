#pragma once
// Loose props the hero's rope can pull: crates and barrels (bodies on "SmallDynamic"), road barriers that
// stand still until something moves them (PseudoDynamicObject) and a market stall that breaks loose
// ("BigBreakables"). Cars and people are pulled too; they bring their own bodies.
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Content::City {

class DraggableProps {
public:
    // A yard of props around `centre` (on the ground, facing north) in a group "DraggableProps"; the group.
    static Engine::GameObject* Place(const Engine::Vector3& centre, Engine::GameObject* parent = nullptr);
    // Where the gameplay scene puts its yard: in the start plaza, north-east of the hero's start.
    static Engine::Vector3 YardNear(const Engine::Vector3& playerStart);
};

}  // namespace Content::City
