#pragma once
// Shared by the mesh renderers: their draws and the stamp that tells when their box must be recomputed.
#include "engine/render/detail/DrawList.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class Material;
class Mesh;
class Renderer;
}  // namespace Engine

namespace Engine::Detail {

std::uint64_t MeshStamp(const Mesh* mesh);
// One draw per sub-mesh that has a material (sub-meshes past the last material are not drawn).
void CollectMeshDraws(DrawCollector& out, const CameraView& view, Renderer& renderer, const Mesh& mesh,
                      const std::vector<std::shared_ptr<Material>>& materials, const std::shared_ptr<Material>& fallback);

}  // namespace Engine::Detail
