/*
 * Supplies the box and draws of a renderer that holds its own mesh; without a mesh nothing is
 * drawn, though an override box still applies.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/render/detail/DrawList.h"
#include "engine/render/detail/MeshDraws.h"

namespace Engine {

Bounds SkinnedMeshRenderer::localBounds() const {
    if (boundsOverride_) return *boundsOverride_;
    return mesh_ ? mesh_->bounds() : Bounds(Vector3::zero, Vector3::zero);
}

std::uint64_t SkinnedMeshRenderer::geometryStamp() const {
    // Mixes in the override's version, so SetLocalBounds() changes the stamp even while the mesh
    // stays the same.
    return Detail::MeshStamp(mesh_.get()) ^ (boundsVersion_ * 0x9E3779B97F4A7C15ull);
}

void SkinnedMeshRenderer::CollectDraws(Detail::DrawCollector& out, const Detail::CameraView& view) {
    if (!mesh_) return;
    Detail::CollectMeshDraws(out, view, *this, *mesh_, sharedMaterials(), DefaultMaterial());
}

}  // namespace Engine
