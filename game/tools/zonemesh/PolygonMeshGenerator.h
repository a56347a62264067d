#pragma once
// Builds a fan mesh from its children when it is created (sorted clockwise around their mean), optionally with
// texture coordinates spread over the mesh's extent. The mesh is kept, not shown.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace Game::Tools {

class PolygonMeshGenerator : public Engine::Behaviour {
    ENGINE_COMPONENT(PolygonMeshGenerator)
public:
    std::vector<Engine::Vector3> points;
    bool m_setUVS = false;

    void Awake() override;
    void setPoints();
    void sortPointsClockwise();
    void sortPointsCounterClockwise();
    void setUVS();
    void asdb() {}

    const std::shared_ptr<Engine::Mesh>& mesh() const { return mesh_; }

private:
    std::shared_ptr<Engine::Mesh> mesh_;
};

}  // namespace Game::Tools
