#pragma once
// A rectangle of a texture with a pivot, drawn by sprite renderers (world units = pixels / pixelsPerUnit) and by
// interface images (border gives the nine-slice margins in pixels: left, bottom, right, top).
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/RenderAsset.h"

#include <memory>

namespace Engine {

class Texture2D;

class Sprite : public RenderAsset {
public:
    // rect in texels of the texture; pivot in 0..1 of the rect. A null texture uses the magenta one.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          const Vector2& pivot = Vector2(0.5f, 0.5f), float pixelsPerUnit = 100.0f,
                                          const Vector4& border = Vector4(0, 0, 0, 0));
    // The whole texture, centred.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }  // normalised
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const Vector4& border() const { return border_; }
    // Texture coordinates of the rect: xMin, yMin, xMax, yMax.
    Vector4 uvRect() const;
    // Local bounds of the drawn quad (z extent 0).
    Bounds bounds() const;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_;
};

}  // namespace Engine
