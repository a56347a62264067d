#pragma once
// The overlay pass behind ScreenBatch: screen-pixel triangles into the back buffer. Consecutive draws with the
// same texture, material, clip rectangle and masks are gathered and drawn as one call at the next change (or
// Flush), in the order they came.
#include "engine/render/ScreenBatch.h"
#include "engine/render/detail/GlBackend.h"

#include <vector>

namespace Engine::Detail {

class ScreenBatchImpl final : public ScreenBatch {
public:
    // `scale`: back buffer pixels per screen pixel (super-sampled screenshots).
    ScreenBatchImpl(GlBackend& backend, const Target& target, float scale, int screenWidth, int screenHeight);

    int width() const override { return screenWidth_; }
    int height() const override { return screenHeight_; }
    void SetClipRect(const std::optional<Rect>& rect) override;
    void DrawQuads(std::span<const ScreenVertex> vertices, const Texture* texture, const Material* material) override;
    void DrawTriangles(std::span<const ScreenVertex> vertices, std::span<const std::uint32_t> indices,
                       const Texture* texture, const Material* material) override;
    void PushMask(std::span<const ScreenVertex> vertices, std::span<const std::uint32_t> indices, const Texture* texture,
                  float alphaCutoff) override;
    void PopMask() override;
    int maskDepth() const override { return static_cast<int>(masks_.size()); }
    // Draws what is gathered (the render system calls it after each overlay).
    void Flush();
    ~ScreenBatchImpl() override;

private:
    void BindTarget(const std::optional<Rect>& clip);
    void Convert(std::span<const ScreenVertex> vertices);
    void DrawMaskShape(std::size_t index, bool increment);

    struct MaskShape {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        const Texture* texture;
        float cutoff;
    };
    std::vector<MaskShape> masks_;

    GlBackend& backend_;
    std::optional<Rect> clip_;
    Target target_;
    float scale_;
    int screenWidth_;
    int screenHeight_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;

    // The gathered draws and the state they share.
    struct Pending {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        const Texture* texture = nullptr;
        const Material* material = nullptr;
        std::uint64_t materialVersion = 0;
        std::optional<Rect> clip;
    } pending_;
};

}  // namespace Engine::Detail
