/*
 * Builds sprites and converts their texel rectangle into texture coordinates and a local box.
 * Create() replaces unusable input with something drawable and logs an error for a missing texture
 * or a bad rectangle. The divisions in uvRect() and bounds() rely on the values it has checked.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit, const Vector4& border) {
    auto sprite = std::make_shared<Sprite>();
    if (!texture) {
        Log::Error("Sprite created without a texture; drawing it magenta");
        texture = Texture2D::magentaTexture();
    }
    sprite->texture_ = std::move(texture);
    const float w = static_cast<float>(sprite->texture_->width());
    const float h = static_cast<float>(sprite->texture_->height());
    Rect r = rect;
    // The rectangle is not clamped: one edge outside the texture, or an empty side, discards it
    // whole.
    if (r.width() <= 0 || r.height() <= 0 || r.xMin() < 0 || r.yMin() < 0 || r.xMax() > w || r.yMax() > h) {
        Log::Error("Sprite rect ({}, {}, {}, {}) lies outside its {} x {} texture; using the whole texture", r.x(),
                   r.y(), r.width(), r.height(), w, h);
        r = Rect(0, 0, w, h);
    }
    sprite->rect_ = r;
    sprite->pivot_ = pivot;
    // Zero or negative values fall back to 100, which keeps the division in bounds() valid.
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    sprite->border_ = border;
    sprite->SetName(sprite->texture_->name());
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, float pixelsPerUnit) {
    // The size has to be read before the texture is moved into the other overload.
    const float w = texture ? static_cast<float>(texture->width()) : 4.0f;
    const float h = texture ? static_cast<float>(texture->height()) : 4.0f;
    return Create(std::move(texture), Rect(0, 0, w, h), Vector2(0.5f, 0.5f), pixelsPerUnit);
}

Vector4 Sprite::uvRect() const {
    // A sprite made without Create has no texture: it covers the whole (magenta) stand-in.
    if (!texture_) return Vector4(0, 0, 1, 1);
    const float w = static_cast<float>(texture_->width());
    const float h = static_cast<float>(texture_->height());
    // In a 64 x 32 texture, a rect at (16, 0) of 16 x 32 texels gives (0.25, 0, 0.5, 1).
    return Vector4(rect_.xMin() / w, rect_.yMin() / h, rect_.xMax() / w, rect_.yMax() / h);
}

Bounds Sprite::bounds() const {
    const Vector3 size(rect_.width() / pixelsPerUnit_, rect_.height() / pixelsPerUnit_, 0.0f);
    // Puts the pivot at the local origin. For 100 x 50 pixels at 100 per unit and pivot (0, 0),
    // the size is 1 x 0.5 and the centre (0.5, 0.25).
    const Vector3 centre((0.5f - pivot_.x) * size.x, (0.5f - pivot_.y) * size.y, 0.0f);
    return Bounds(centre, size);
}

}  // namespace Engine
