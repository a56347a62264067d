#pragma once
// Screen-space drawing for the interface: inside an overlay callback (see detail/RenderHooks.h) the
// interface draws textured, coloured triangles in screen pixels (origin bottom-left, like Screen and input)
// over everything the cameras drew.
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <optional>
#include <span>

namespace Engine {

class Texture;
class Material;

struct ScreenVertex {
    Vector2 position;  // pixels
    Vector2 uv;
    Color32 color;
};

class ScreenBatch {
public:
    virtual ~ScreenBatch() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Pixels outside the rectangle are left alone (nullopt: the whole screen).
    virtual void SetClipRect(const std::optional<Rect>& rect) = 0;
    // Four vertices per quad (bottom-left, bottom-right, top-right, top-left). A null texture is white; a null
    // material is the interface default ("UI/Default").
    virtual void DrawQuads(std::span<const ScreenVertex> vertices, const Texture* texture,
                           const Material* material = nullptr) = 0;
    virtual void DrawTriangles(std::span<const ScreenVertex> vertices, std::span<const std::uint32_t> indices,
                               const Texture* texture, const Material* material = nullptr) = 0;

    // Stencil masks (the interface's Mask): draws after a push show only inside the mask's shape (texels
    // whose alpha times the vertex alpha reaches alphaCutoff), nested masks intersect; every push needs a pop.
    virtual void PushMask(std::span<const ScreenVertex> vertices, std::span<const std::uint32_t> indices,
                          const Texture* texture, float alphaCutoff = 0.01f) = 0;
    virtual void PopMask() = 0;
    virtual int maskDepth() const = 0;
};

}  // namespace Engine
