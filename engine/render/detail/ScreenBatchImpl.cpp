/*
 * Draws screen-space triangles into one target, merging consecutive calls that share texture,
 * material state and clip into one pending batch. Quads become indexed triangles, are converted to
 * the backend's vertex layout and wait in the batch until a differing call, a mask change or
 * destruction flushes them. Nested masks live on a stack whose depth is the stencil value that
 * content must match. For that reason, queued geometry is flushed before the stack changes.
 */
#include "engine/render/detail/ScreenBatchImpl.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace Engine::Detail {
namespace {

// One shared instance, so calls without a material get the same pointer and can join one batch.
const Material& InterfaceMaterial() {
    static const Material material("UI/Default");
    return material;
}

// Not const, because each mask shape writes its own cutoff into this shared material just before
// drawing.
Material& MaskMaterial() {
    static Material material(Shader::Find("Hidden/UIMask"));
    return material;
}

}  // namespace

// Positions are given in screen units, from 0 to screenWidth and screenHeight, and the projection
// stretches them over the whole target. The scale is kept for clip rectangles, which bypass that
// projection.
ScreenBatchImpl::ScreenBatchImpl(GlBackend& backend, const Target& target, float scale, int screenWidth,
                                 int screenHeight)
    : backend_(backend), target_(target), scale_(scale), screenWidth_(screenWidth), screenHeight_(screenHeight) {
    backend_.Bind(target_, 0, 0, target_.width, target_.height);
    FrameUniforms u;
    u.viewProj = Matrix4x4::Ortho(0.0f, static_cast<float>(screenWidth), 0.0f, static_cast<float>(screenHeight), -1.0f, 1.0f);
    u.ambient = Vector4(1, 1, 1, 1);
    u.screenParams = Vector4(static_cast<float>(screenWidth), static_cast<float>(screenHeight), 1, 1);
    backend_.BeginFrameUniforms(u);
}

// Needs no flush: the pending batch keeps the clip it was queued with, and the next draw with
// another clip starts a new batch.
void ScreenBatchImpl::SetClipRect(const std::optional<Rect>& rect) { clip_ = rect; }

void ScreenBatchImpl::BindTarget(const std::optional<Rect>& clip) {
    // Re-bound for every draw: another overlay may have drawn with GL of its own in between.
    backend_.Bind(target_, 0, 0, target_.width, target_.height);
    if (!clip) return;
    // glScissor takes whole target pixels. With a scale of 1.5, a clip at x 3 with width 5 becomes
    // x 4 and width 8.
    const int x = static_cast<int>(std::floor(clip->xMin() * scale_));
    const int y = static_cast<int>(std::floor(clip->yMin() * scale_));
    const int w = static_cast<int>(std::ceil(clip->width() * scale_));
    const int h = static_cast<int>(std::ceil(clip->height() * scale_));
    // A negative size is a GL error, so an inverted rectangle becomes an empty one.
    glScissor(x, y, w > 0 ? w : 0, h > 0 ? h : 0);
}

// Takes four vertices per quad and drops an incomplete last one: 10 vertices give 2 quads. The
// second quad starts at 4 and gets the indices 4, 7, 6 and 4, 6, 5.
void ScreenBatchImpl::DrawQuads(std::span<const ScreenVertex> vertices, const Texture* texture, const Material* material) {
    indices_.clear();
    const auto quads = static_cast<std::uint32_t>(vertices.size() / 4);
    for (std::uint32_t q = 0; q < quads; ++q) {
        const std::uint32_t b = q * 4;
        indices_.insert(indices_.end(), {b, b + 3, b + 2, b, b + 2, b + 1});
    }
    DrawTriangles(vertices.first(static_cast<std::size_t>(quads) * 4), indices_, texture, material);
}

void ScreenBatchImpl::Convert(std::span<const ScreenVertex> vertices) {
    vertices_.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vertex& v = vertices_[i];
        v.position[0] = vertices[i].position.x;
        v.position[1] = vertices[i].position.y;
        v.position[2] = 0.0f;
        v.normal[0] = 0; v.normal[1] = 0; v.normal[2] = -1;
        v.uv[0] = vertices[i].uv.x;
        v.uv[1] = vertices[i].uv.y;
        v.color = vertices[i].color;
    }
}

// Queues only. Texture and material are held as pointers, so they must stay alive until the batch
// is flushed.
void ScreenBatchImpl::DrawTriangles(std::span<const ScreenVertex> vertices, std::span<const std::uint32_t> indices,
                                    const Texture* texture, const Material* material) {
    if (vertices.empty() || indices.empty()) return;
    const Texture* main = texture ? texture : Texture2D::whiteTexture().get();
    const Material* m = material ? material : &InterfaceMaterial();
    // The state version is compared as well as the pointer, so a material changed between two
    // calls does not join the earlier batch.
    const bool joins = !pending_.indices.empty() && pending_.texture == main && pending_.material == m &&
                       pending_.materialVersion == m->stateVersion() && pending_.clip == clip_;
    if (!joins) {
        Flush();
        pending_.texture = main;
        pending_.material = m;
        pending_.materialVersion = m->stateVersion();
        pending_.clip = clip_;
    }
    Convert(vertices);
    // Indices count from the caller's first vertex, so they are shifted past those already queued:
    // with 4 pending, index 2 becomes 6.
    const auto base = static_cast<std::uint32_t>(pending_.vertices.size());
    pending_.vertices.insert(pending_.vertices.end(), vertices_.begin(), vertices_.end());
    for (const std::uint32_t i : indices) pending_.indices.push_back(base + i);
}

void ScreenBatchImpl::Flush() {
    if (pending_.indices.empty()) return;
    BindTarget(pending_.clip);
    // Inside two nested masks the reference is 2, so only pixels raised by both shapes pass.
    backend_.SetStencil(masks_.empty() ? StencilMode::Off : StencilMode::TestEqual, static_cast<int>(masks_.size()));
    backend_.DrawDynamic(pending_.vertices, pending_.indices, *pending_.material, MeshTopology::Triangles,
                         pending_.texture);
    backend_.SetStencil(StencilMode::Off, 0);
    pending_.vertices.clear();
    pending_.indices.clear();
}

// Uses the mask's position in the stack as the reference: the first mask raises pixels at 0 to 1,
// the second those at 1 to 2.
void ScreenBatchImpl::DrawMaskShape(std::size_t index, bool increment) {
    const MaskShape& shape = masks_[index];
    MaskMaterial().SetFloat("_Cutoff", shape.cutoff);
    BindTarget(clip_);
    // Only where every outer mask already holds: nested masks intersect.
    backend_.SetStencil(increment ? StencilMode::Increment : StencilMode::Decrement, static_cast<int>(index));
    backend_.DrawDynamic(shape.vertices, shape.indices, MaskMaterial(), MeshTopology::Triangles,
                         shape.texture ? shape.texture : Texture2D::whiteTexture().get());
    backend_.SetStencil(StencilMode::Off, 0);
}

// Copies the geometry because PopMask draws the same shape again; the texture is kept as a pointer
// and must live until then.
void ScreenBatchImpl::PushMask(std::span<const ScreenVertex> vertices, std::span<const std::uint32_t> indices,
                               const Texture* texture, float alphaCutoff) {
    Flush();  // what came before is drawn outside the new mask
    Convert(vertices);
    masks_.push_back({vertices_, std::vector<std::uint32_t>(indices.begin(), indices.end()), texture, alphaCutoff});
    // Only the outermost mask clears the stencil, since a nested one builds on the counts already
    // there.
    if (masks_.size() == 1) {
        BindTarget(clip_);
        backend_.ClearStencil();
    }
    DrawMaskShape(masks_.size() - 1, true);
}

void ScreenBatchImpl::PopMask() {
    if (masks_.empty()) return;
    // Must run before the pop, while the stack depth still matches the masks the queued geometry
    // was drawn under.
    Flush();
    DrawMaskShape(masks_.size() - 1, false);
    masks_.pop_back();
}

ScreenBatchImpl::~ScreenBatchImpl() {
    // Remaining geometry is drawn under the masks still open, which are then undone from the
    // innermost outwards. The backend must therefore outlive this object.
    Flush();
    while (!masks_.empty()) PopMask();
}

}  // namespace Engine::Detail
