#pragma once
// Loose props the hero's rope can pull: crates and barrels (bodies on "SmallDynamic"), road barriers that
// stand still until something moves them (PseudoDynamicObject) and a market stall that breaks loose
// ("BigBreakables"). Cars and people are pulled too; they bring their own bodies.
#include "engine/math/Vector3.h"
#include "engine/render/PrimitiveMeshes.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Material;
}  // namespace Engine

namespace Content::City {

class DraggableProps {
public:
    // A yard of props around `centre` (on the ground, facing north) in a group "DraggableProps"; the group.
    static Engine::GameObject* Place(const Engine::Vector3& centre, Engine::GameObject* parent = nullptr);
    // Where the gameplay scene puts its yard: in the start plaza, north-east of the hero's start.
    static Engine::Vector3 YardNear(const Engine::Vector3& playerStart);
    // The drawn shape of a prop of that size (in metres): a child "Look", so that the prop's collider keeps its
    // size; the unit cylinder is scaled to the height.
    static void AddLook(Engine::GameObject* prop, const Engine::Vector3& size, Engine::PrimitiveType mesh,
                        const std::shared_ptr<Engine::Material>& material);
};

}  // namespace Content::City
