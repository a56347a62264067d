#pragma once
// One part of a simple model: a convex shape with a size, a pose in its parent and a material slot. Models
// (vehicles, weapons, props, pickups) are trees of parts and named points, made with ModelBuilder.
//
// Shapes, each centred on the part's position and sized by `size` (full extents, metres):
//   Box, RoundedBox (edges rounded by `radius`), Wedge (a box whose top face stops `topFront` short of the
//   +Z end and `topBack` short of the -Z end: a ramp, a windscreen, a cabin), Cylinder and Capsule (along Y,
//   diameters size.x and size.z, height size.y), Sphere (diameter size.x on every axis).
#include "engine/math/Vector3.h"

#include <string>

namespace Content::Models {

enum class PartShape { Box, RoundedBox, Wedge, Cylinder, Capsule, Sphere };

// What the part's collider is: none, a solid one, or a trigger. Boxes and rounded boxes get box colliders,
// spheres and capsules their own shapes, wedges and cylinders the convex hull of their mesh.
enum class PartCollision { None, Solid, Trigger };

struct ModelPart {
    std::string name{};
    PartShape shape = PartShape::Box;
    Engine::Vector3 position = Engine::Vector3::zero;  // of the centre, in the parent
    Engine::Vector3 size = Engine::Vector3::one;
    Engine::Vector3 euler = Engine::Vector3::zero;  // local rotation, degrees
    std::string material{};  // a slot of the model's palette
    PartCollision collision = PartCollision::None;
    float radius = 0.0f;    // RoundedBox
    float topFront = 0.0f;  // Wedge
    float topBack = 0.0f;   // Wedge
};

}  // namespace Content::Models
