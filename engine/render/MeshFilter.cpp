/*
 * Hands out the shared mesh as it is or a private copy; ownsInstance_ records that mesh_ is
 * already private, so mesh() does not copy it again.
 */
#include "engine/render/MeshFilter.h"

#include "engine/render/Mesh.h"

namespace Engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ownsInstance_ = false;
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!mesh_) {
        mesh_ = std::make_shared<Mesh>();
        ownsInstance_ = true;
    } else if (!ownsInstance_) {
        auto copy = std::make_shared<Mesh>(*mesh_);
        copy->SetName(copy->name() + " Instance");
        mesh_ = std::move(copy);
        ownsInstance_ = true;
    }
    return mesh_;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    // The given mesh counts as owned, so mesh() returns it without copying.
    ownsInstance_ = true;
}

}  // namespace Engine
