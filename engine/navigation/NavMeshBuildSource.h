#pragma once
// What the navigation mesh is built from: walkable or blocking shapes with a transform, and
// area-marking volumes (ModifierBox) that change the area of the surface inside them.
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace Engine {

enum class NavMeshBuildSourceShape { Mesh = 0, Box = 2, Sphere = 3, Capsule = 4, ModifierBox = 5 };

struct NavMeshSourceMesh {
    std::vector<Vector3> vertices;  // local space
    std::vector<int> indices;       // three per triangle
};

struct NavMeshBuildSource {
    NavMeshBuildSourceShape shape = NavMeshBuildSourceShape::Box;
    Matrix4x4 transform = Matrix4x4::identity;  // local to world
    // Box and ModifierBox: full size. Sphere: x is the diameter. Capsule along local Y: x is the diameter,
    // y the full height.
    Vector3 size = Vector3::one;
    std::shared_ptr<const NavMeshSourceMesh> sourceMesh;  // Mesh only
    int area = 0;  // navigation area index; "Not Walkable" (1) blocks without being walkable

    friend bool operator==(const NavMeshBuildSource& a, const NavMeshBuildSource& b);
};

}  // namespace Engine
