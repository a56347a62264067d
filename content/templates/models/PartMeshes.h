#pragma once
// The flat-shaded meshes of model parts, made once per shape and size and shared by every part that has them
// (so equal wheels of many cars are one mesh), and the convex collision meshes of wedges and cylinders.
#include "content/templates/models/ModelPart.h"

#include <memory>

namespace Engine {
class CollisionMesh;
class Mesh;
}  // namespace Engine

namespace Content::Models {

class PartMeshes {
public:
    // Segments around a cylinder, capsule or sphere, and per quarter turn of a rounded edge.
    static constexpr int RoundSegments = 20;
    static constexpr int EdgeSegments = 3;

    // The render mesh of the part's shape and size, centred on the origin; Engine::Error for a size that is
    // not positive or not finite.
    static const std::shared_ptr<Engine::Mesh>& Get(const ModelPart& part);
    // The same geometry as a collision mesh (for convex mesh colliders).
    static const std::shared_ptr<const Engine::CollisionMesh>& Collision(const ModelPart& part);
};

}  // namespace Content::Models
