/*
 * Turns the mesh found through the object's MeshFilter into draws, one per sub-mesh. CurrentMesh()
 * is the single way to the mesh: bounds, the geometry stamp and the draws go through it, and each
 * copes with null (empty bounds, stamp 0, no draws).
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/detail/DrawList.h"
#include "engine/render/detail/MeshDraws.h"

namespace Engine {
namespace Detail {

std::uint64_t MeshStamp(const Mesh* mesh) {
    if (!mesh) return 0;
    // The id sits above the version bits, so both swapping the mesh and editing it change the
    // stamp.
    return (mesh->assetId() << 24) ^ mesh->geometryVersion();
}

// One draw per sub-mesh that has a material (sub-meshes past the last material are not drawn).
void CollectMeshDraws(DrawCollector& out, const CameraView& view, Renderer& renderer, const Mesh& mesh,
                      const std::vector<std::shared_ptr<Material>>& materials,
                      const std::shared_ptr<Material>& fallback) {
    const int subMeshes = mesh.subMeshCount();
    // Three sub-meshes with two materials give two draws; with no materials at all, just the first
    // sub-mesh is drawn, with the fallback.
    const int count = materials.empty() ? std::min(subMeshes, 1) : std::min(subMeshes, static_cast<int>(materials.size()));
    if (count <= 0) return;
    const Matrix4x4& model = renderer.localToWorld();
    const float depth = Vector3::Distance(view.position, renderer.bounds().center());
    for (int s = 0; s < count; ++s) {
        // An empty slot in the list also gets the fallback.
        const Material* material = materials.empty() || !materials[static_cast<std::size_t>(s)]
                                       ? fallback.get()
                                       : materials[static_cast<std::size_t>(s)].get();
        out.AddMesh(mesh, s, *material, model, depth, renderer.sortingOrder(), &renderer);
    }
}

}  // namespace Detail

const Mesh* MeshRenderer::CurrentMesh() const {
    MeshFilter* filter = filter_.Get();
    // The cached filter is looked up again when it is gone or now belongs to another object.
    if (!filter || filter->gameObject() != gameObject()) {
        filter = gameObject() ? gameObject()->GetComponent<MeshFilter>() : nullptr;
        filter_ = filter;
    }
    return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
    const Mesh* mesh = CurrentMesh();
    return mesh ? mesh->bounds() : Bounds(Vector3::zero, Vector3::zero);
}

std::uint64_t MeshRenderer::geometryStamp() const { return Detail::MeshStamp(CurrentMesh()); }

void MeshRenderer::CollectDraws(Detail::DrawCollector& out, const Detail::CameraView& view) {
    const Mesh* mesh = CurrentMesh();
    if (!mesh) return;
    Detail::CollectMeshDraws(out, view, *this, *mesh, sharedMaterials(), DefaultMaterial());
}

}  // namespace Engine
