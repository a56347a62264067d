#pragma once
// The built-in primitive meshes, in unit sizes: cube 1 x 1 x 1, sphere diameter 1, capsule and cylinder
// 2 high with radius 0.5 along Y, plane 10 x 10 facing +Y, quad 1 x 1 facing -Z. One shared mesh per kind.
#include <memory>

namespace Engine {

class Mesh;

enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

namespace PrimitiveMeshes {
const std::shared_ptr<Mesh>& Get(PrimitiveType type);
// A fresh mesh of the kind that the caller may change.
std::shared_ptr<Mesh> Build(PrimitiveType type);
}  // namespace PrimitiveMeshes

}  // namespace Engine

namespace Engine {

class GameObject;

// A new scene object with a MeshFilter holding the shared primitive mesh and a MeshRenderer with the default
// material, named after the kind ("Cube", "Sphere"...). It has no collider: physics is a separate
// module, so add one where the game needs it.
GameObject* CreatePrimitive(PrimitiveType type);

}  // namespace Engine
