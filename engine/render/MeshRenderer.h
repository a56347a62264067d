#pragma once
// Draws the mesh of the MeshFilter on its object, one material per sub-mesh. Repeated (mesh, material) pairs
// are drawn as one instanced call.
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Mesh;
class MeshFilter;

class MeshRenderer : public Renderer {
    ENGINE_COMPONENT(MeshRenderer)
public:
    MeshRenderer() = default;

    Bounds localBounds() const override;
    void CollectDraws(Detail::DrawCollector& out, const Detail::CameraView& view) override;
    std::uint64_t geometryStamp() const override;

private:
    const Mesh* CurrentMesh() const;
    mutable Ref<MeshFilter> filter_;
};

}  // namespace Engine
