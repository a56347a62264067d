/*
 * Registers a projector with the render system while it is enabled and turns its transform and
 * lens values into one world-to-clip matrix. volumeBounds inverts that matrix to find the world
 * box, and PrepareDrawMaterial hands it to the draw material. Neither checks the settings, so both
 * count on HasVolume being true: a volume of no size has no usable inverse.
 */
#include "engine/render/Projector.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/detail/RenderSystem.h"

#include <array>
#include <cmath>

namespace Engine {

// drawMaterial_ is left out, so the clone makes its own on its first PrepareDrawMaterial;
// material_ stays shared.
Projector::Projector(const Projector& other)
    : Behaviour(other),
      material_(other.material_),
      near_(other.near_),
      far_(other.far_),
      fieldOfView_(other.fieldOfView_),
      aspect_(other.aspect_),
      orthographic_(other.orthographic_),
      orthographicSize_(other.orthographicSize_),
      ignoreLayers_(other.ignoreLayers_) {}

void Projector::OnEngineEnable() { Detail::RenderSystem::Get().AddProjector(this); }

void Projector::OnEngineDisable() {
    // Find can return null, and then there is no list to leave.
    if (auto* system = Detail::RenderSystem::Find()) system->RemoveProjector(this);
}

bool Projector::HasVolume() const {
    // NaN has to be caught here, because every comparison with it is false and `far_ <= near_`
    // would let it pass.
    const bool finite = std::isfinite(near_) && std::isfinite(far_) && std::isfinite(aspect_) &&
                        std::isfinite(orthographicSize_) && std::isfinite(fieldOfView_);
    if (!finite || aspect_ <= 0.0f || far_ <= near_) return false;
    if (orthographic_) return orthographicSize_ > 0.0f;
    return near_ > 0.0f && fieldOfView_ > 0.0f && fieldOfView_ < 180.0f;
}

Matrix4x4 Projector::worldToProjectorMatrix() const {
    // The matrix is built with Vector3::one, so the object's scale does not change the volume.
    const Transform* t = transform();
    // Projector space looks down +Z; the clip matrices below look down -Z, as a camera's do.
    const Matrix4x4 view = Matrix4x4::Scale(Vector3(1, 1, -1)) * Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one).inverse();
    if (!orthographic_) return Matrix4x4::Perspective(fieldOfView_, aspect_, near_, far_) * view;
    // Half sizes: orthographicSize 10 with aspect 2 gives w = 20 and h = 10, a box 40 across and
    // 20 high.
    const float h = orthographicSize_, w = orthographicSize_ * aspect_;
    return Matrix4x4::Ortho(-w, w, -h, h, near_, far_) * view;
}

Bounds Projector::volumeBounds() const {
    const Matrix4x4 toWorld = worldToProjectorMatrix().inverse();
    Bounds box;
    bool first = true;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the signs, so i = 5 is the corner (1, -1, 1).
        const Vector4 corner(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f, 1.0f);
        const Vector4 p = toWorld * corner;
        // The inverse of a perspective matrix leaves w different from 1, so the divide is needed
        // to get world positions.
        const Vector3 world(p.x / p.w, p.y / p.w, p.z / p.w);
        // Starting from the first corner keeps the default box out of the result.
        if (first) box = Bounds(world, Vector3::zero);
        else box.Encapsulate(world);
        first = false;
    }
    return box;
}

const Material* Projector::PrepareDrawMaterial() {
    if (!material_) return nullptr;
    if (!drawMaterial_) drawMaterial_ = Material::Create("Projector/Decal");
    Material& m = *drawMaterial_;
    m.SetMainTexture(material_->mainTexture());
    m.SetMainTextureScale(material_->mainTextureScale());
    m.SetMainTextureOffset(material_->mainTextureOffset());
    m.SetColor(material_->color());
    const Matrix4x4 p = worldToProjectorMatrix();
    static const std::array<const char*, 4> columns{"_ProjectorX", "_ProjectorY", "_ProjectorZ", "_ProjectorW"};
    // These are columns, not rows: p * (x, y, z, 1) equals X * x + Y * y + Z * z + W.
    for (int c = 0; c < 4; ++c) m.SetVector(columns[static_cast<std::size_t>(c)], p.GetColumn(c));
    const Vector3 forward = transform()->forward();
    m.SetVector("_ProjectorDir", Vector4(forward.x, forward.y, forward.z, 0));
    return drawMaterial_.get();
}

}  // namespace Engine
