/*
 * Turns a sprite into one world-space quad per camera. DrawnBounds() decides the quad's extent for
 * both the culling box and the drawn corners, so the two agree. Setters that change that extent
 * bump geometry_, the stamp that reports a possibly changed box; flips and colour leave the extent
 * alone and do not.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/DrawList.h"
#include "engine/render/detail/GeometryBuilders.h"

#include <algorithm>

namespace Engine {
namespace {

// One material shared by the sprite renderers that have none of their own, so a change to it shows
// on all of them.
const std::shared_ptr<Material>& SpriteMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>("Sprites/Default");
        m->SetName("Sprites-Default");
        return m;
    }();
    return material;
}

}  // namespace

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    ++geometry_;
}

void SpriteRenderer::SetSize(const Vector2& size) {
    size_ = size;
    ++geometry_;
}

Bounds SpriteRenderer::DrawnBounds() const {
    const Bounds own = sprite_->bounds();
    // Only zero on both axes means the sprite's natural size; (2, 0) gives a quad of no height.
    if (size_.x == 0.0f && size_.y == 0.0f) return own;
    // The pivot keeps its place as a share of the quad.
    const Vector3 lo = own.min(), extent = own.size();
    // A sprite spanning -0.25 to 0.75 with size_.x = 2 has sx = 2, so it is drawn from -0.5 to 1.5
    // and the pivot stays a quarter of the way in. A zero extent skips the division.
    const float sx = extent.x != 0.0f ? size_.x / extent.x : 0.0f;
    const float sy = extent.y != 0.0f ? size_.y / extent.y : 0.0f;
    Bounds drawn;
    drawn.SetMinMax(Vector3(lo.x * sx, lo.y * sy, 0), Vector3(lo.x * sx + size_.x, lo.y * sy + size_.y, 0));
    return drawn;
}

std::shared_ptr<Material> SpriteRenderer::DefaultMaterial() const { return SpriteMaterial(); }

Bounds SpriteRenderer::localBounds() const {
    return sprite_ ? DrawnBounds() : Bounds(Vector3::zero, Vector3::zero);
}

void SpriteRenderer::CollectDraws(Detail::DrawCollector& out, const Detail::CameraView& view) {
    if (!sprite_) return;
    const Bounds b = DrawnBounds();
    const Vector3 lo = b.min(), hi = b.max();
    Vector4 uv = sprite_->uvRect();
    // Flipping swaps texture coordinates and not corners, so the quad keeps its place and winding.
    if (flipX_) std::swap(uv.x, uv.z);
    if (flipY_) std::swap(uv.y, uv.w);
    const Matrix4x4& m = localToWorld();
    Detail::QuadCorners quad{{m.MultiplyPoint3x4(Vector3(lo.x, lo.y, 0)), m.MultiplyPoint3x4(Vector3(hi.x, lo.y, 0)),
                                      m.MultiplyPoint3x4(Vector3(hi.x, hi.y, 0)), m.MultiplyPoint3x4(Vector3(lo.x, hi.y, 0))},
                                     uv, Color32(color_)};
    // Both marks are taken before the quad is appended, since EndDynamic() receives them as the
    // start of this draw's vertices and indices.
    const std::uint32_t firstVertex = out.BeginDynamic();
    const std::uint32_t firstIndex = out.indexMark();
    Detail::AppendQuad(quad, out.vertices(), out.indices());
    // The sprite's texture replaces the material's main texture, so one material serves every sprite.
    if (auto* item = out.EndDynamic(firstVertex, firstIndex, *MaterialAt(0),
                                    Vector3::Distance(view.position, bounds().center()), sortingOrder()))
        item->mainTexture = sprite_->texture().get();
}

}  // namespace Engine
