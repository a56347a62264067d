#pragma once
// Base of everything drawn in the world. A renderer has shared materials (assets, shared with every renderer
// that names them) and hands out per-renderer instances through material(), which copies the shared material
// the first time and hands out that copy after. bounds() is the world-space box that cameras cull with.
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Material;
class Camera;

namespace Detail {
class RenderSystem;
class DrawCollector;
struct CameraView;
}  // namespace Detail

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

class Renderer : public Component {
public:
    Renderer();
    Renderer(const Renderer& other);
    ~Renderer() override;

    bool enabled() const { return componentEnabled(); }
    void SetEnabled(bool enabled) { SetComponentEnabled(enabled); }

    // This renderer's own copy of its first material (made on first use; "<name> (Instance)").
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material);
    const std::shared_ptr<Material>& sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    std::vector<std::shared_ptr<Material>> materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // World-space box (recomputed when the transform or the geometry changed).
    Bounds bounds() const;
    // Drawn by some camera in the last rendered frame (without a window: inside some camera's view then).
    bool isVisible() const { return visible_; }

    ShadowCastingMode shadowCastingMode() const { return shadowCasting_; }
    void SetShadowCastingMode(ShadowCastingMode mode) { shadowCasting_ = mode; }
    bool receiveShadows() const { return receiveShadows_; }
    void SetReceiveShadows(bool on) { receiveShadows_ = on; }
    // Order among transparent renderers at equal queue (higher draws later).
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Engine side.
    // Box in the object's own space; empty renderers return a zero-size box at the origin.
    virtual Bounds localBounds() const = 0;
    // World-space renderers (lines in world space, particles in world space, trails) give their box directly.
    virtual bool boundsInWorldSpace() const { return false; }
    // Adds this renderer's draws for one camera.
    virtual void CollectDraws(Detail::DrawCollector& out, const Detail::CameraView& view) = 0;
    // Changes whenever localBounds() may have changed.
    virtual std::uint64_t geometryStamp() const { return 0; }
    const Matrix4x4& localToWorld() const;
    void SetVisible(bool visible);
    int systemIndex = -1;
    std::uint64_t seenStamp = 0;  // the render system's visibility pass that last found it in a view

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;
    void OnEngineDestroy() override;
    // The material used when none is set.
    virtual std::shared_ptr<Material> DefaultMaterial() const;
    std::shared_ptr<Material> MaterialAt(std::size_t index) const;

private:
    void RefreshCache() const;

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> ownsInstance_;
    ShadowCastingMode shadowCasting_ = ShadowCastingMode::On;
    bool receiveShadows_ = true;
    int sortingOrder_ = 0;
    bool visible_ = false;
    mutable Bounds worldBounds_{};
    mutable Matrix4x4 localToWorld_ = Matrix4x4::identity;
    mutable std::uint64_t cachedTransformStamp_ = ~0ull;
    mutable std::uint64_t cachedGeometryStamp_ = ~0ull;
};

}  // namespace Engine
