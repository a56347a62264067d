#pragma once
// A renderer that holds its own mesh and bone list. The bones are kept for the outfit and ragdoll code; the
// mesh is drawn rigidly with the renderer's transform (the game's bodies are simple shapes on the rig).
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class Mesh;

class SkinnedMeshRenderer : public Renderer {
    ENGINE_COMPONENT(SkinnedMeshRenderer)
public:
    SkinnedMeshRenderer() = default;

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    const std::vector<Ref<Transform>>& bones() const { return bones_; }
    void SetBones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }
    Transform* rootBone() const { return rootBone_.Get(); }
    void SetRootBone(Transform* bone) { rootBone_ = bone; }
    bool updateWhenOffscreen() const { return updateWhenOffscreen_; }
    void SetUpdateWhenOffscreen(bool on) { updateWhenOffscreen_ = on; }
    // Overrides the mesh's box when set.
    void SetLocalBounds(const Bounds& bounds) {
        boundsOverride_ = bounds;
        ++boundsVersion_;
    }

    Bounds localBounds() const override;
    void CollectDraws(Detail::DrawCollector& out, const Detail::CameraView& view) override;
    std::uint64_t geometryStamp() const override;

private:
    std::shared_ptr<Mesh> mesh_;
    std::vector<Ref<Transform>> bones_;
    Ref<Transform> rootBone_;
    bool updateWhenOffscreen_ = false;
    std::optional<Bounds> boundsOverride_;
    std::uint64_t boundsVersion_ = 0;
};

}  // namespace Engine
