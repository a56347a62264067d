/*
 * Hands back a separate mesh built from the filter's shared one; the source is only read, and the
 * result is neither assigned to the filter nor saved here.
 */
#include "game/tools/zonemesh/MeshCorrection.h"

namespace Game::Tools {

std::shared_ptr<Engine::Mesh> MeshCorrection::correction() {
    Engine::MeshFilter* filter = meshFilter.Get();
    if (!filter || !filter->sharedMesh()) return nullptr;
    const Engine::Mesh& source = *filter->sharedMesh();
    auto mesh = Engine::Mesh::Create();
    mesh->SetVertices(source.vertices());
    mesh->SetTriangles(source.triangles());
    mesh->SetUVs(source.uv());
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace Game::Tools
