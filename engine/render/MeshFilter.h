#pragma once
// Holds the mesh a MeshRenderer on the same object draws. mesh() gives this filter its own copy first.
#include "engine/core/Component.h"

#include <memory>

namespace Engine {

class Mesh;

class MeshFilter : public Component {
    ENGINE_COMPONENT(MeshFilter)
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) : Component(other), mesh_(other.mesh_), ownsInstance_(false) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // This filter's own copy (made on first use), so changing it leaves other users alone.
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh);

private:
    std::shared_ptr<Mesh> mesh_;
    bool ownsInstance_ = false;
};

}  // namespace Engine
