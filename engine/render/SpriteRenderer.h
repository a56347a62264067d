#pragma once
// Draws a sprite as a quad in the object's XY plane (pivot at the origin), tinted by color. A size other than
// zero stretches the quad to that many units across and up, about the same pivot (a sign that grows).
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace Engine {

class Sprite;

class SpriteRenderer : public Renderer {
    ENGINE_COMPONENT(SpriteRenderer)
public:
    SpriteRenderer() = default;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    Vector2 size() const { return size_; }
    void SetSize(const Vector2& size);
    bool flipX() const { return flipX_; }
    void SetFlipX(bool on) { flipX_ = on; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool on) { flipY_ = on; }

    Bounds localBounds() const override;
    std::uint64_t geometryStamp() const override { return geometry_; }
    void CollectDraws(Detail::DrawCollector& out, const Detail::CameraView& view) override;

protected:
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    Bounds DrawnBounds() const;

    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white;
    Vector2 size_;
    bool flipX_ = false;
    bool flipY_ = false;
    std::uint64_t geometry_ = 1;
};

}  // namespace Engine
