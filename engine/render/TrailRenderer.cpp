/*
 * Records where an object has been as timed points and draws them as a strip from the object back
 * to the oldest point. EngineRecord stores the clock and the head position, drops expired points
 * and adds new ones; localBounds and CollectDraws then read that state. points_ is kept oldest
 * first, which both the expiry loop and the drawing order depend on. geometry_ is raised when the
 * strip may have changed.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/detail/DrawList.h"
#include "engine/render/detail/GeometryBuilders.h"
#include "engine/render/detail/RenderSystem.h"
#include "engine/render/detail/StripMaterials.h"

#include <algorithm>

namespace Engine {
TrailRenderer::TrailRenderer() = default;

// Copies the settings but not the points or hadPoints_, so a copy starts with an empty trail and
// its autodestruct waits for points of its own.
TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : StripRenderer(other),
      time_(other.time_),
      minVertexDistance_(other.minVertexDistance_),
      emitting_(other.emitting_),
      autodestruct_(other.autodestruct_) {}

std::shared_ptr<Material> TrailRenderer::DefaultMaterial() const { return Detail::DefaultLineMaterial(); }

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero;
    return points_[static_cast<std::size_t>(index)].position;
}

// Skips the emitting and distance tests. The point gets the time of the last EngineRecord, not of
// the call.
void TrailRenderer::AddPosition(const Vector3& position) {
    points_.push_back({position, now_});
    hadPoints_ = true;
    ++geometry_;
}

// hadPoints_ stays set, so with autodestruct on and emitting off the next EngineRecord destroys
// the object.
void TrailRenderer::Clear() {
    points_.clear();
    ++geometry_;
}

void TrailRenderer::EngineRecord(float now) {
    now_ = now;
    head_ = transform()->position();
    const std::size_t before = points_.size();
    while (!points_.empty() && now - points_.front().time > time_) points_.pop_front();
    // Distance is measured from the last recorded point, not the last frame, so slow movement adds
    // up: at 0.04 a frame and a minimum of 0.1, the third frame records.
    if (emitting_ && (points_.empty() || Vector3::Distance(points_.back().position, head_) >= minVertexDistance_)) {
        points_.push_back({head_, now});
        hadPoints_ = true;
    }
    // The head moves and points age even when none is added; `before` covers the frame in which
    // the last one expires.
    if (before != 0 || !points_.empty()) ++geometry_;
    if (autodestruct_ && hadPoints_ && points_.empty() && gameObject()) Object::Destroy(gameObject());
}

Bounds TrailRenderer::localBounds() const {
    Vector3 lo = head_, hi = head_;
    for (const auto& p : points_) {
        lo = Vector3::Min(lo, p.position);
        hi = Vector3::Max(hi, p.position);
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    b.Expand(std::max(startWidth(), endWidth()));
    return b;
}

void TrailRenderer::CollectDraws(Detail::DrawCollector& out, const Detail::CameraView& view) {
    if (points_.empty() || time_ <= 0) return;
    // From the head (t = 0) back to the oldest point (t by age).
    std::vector<Vector3> strip;
    std::vector<float> t;
    strip.reserve(points_.size() + 1);
    t.reserve(points_.size() + 1);
    strip.push_back(head_);
    t.push_back(0.0f);
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
        // A point recorded this frame equals the head, and a zero-length segment has no direction
        // to build a strip along.
        if (Vector3::Distance(it->position, strip.back()) < 1e-5f) continue;
        strip.push_back(it->position);
        // With time_ = 5, a point 2 seconds old gets t = 0.4. The clamp covers a time_ shortened
        // since the last EngineRecord.
        t.push_back(std::clamp((now_ - it->time) / time_, 0.0f, 1.0f));
    }
    if (strip.size() < 2) return;
    Detail::StripStyle style;
    style.width = [this](float x) { return widthCurve_.Evaluate(x) * widthMultiplier_; };
    style.color = [this](float x) { return colorGradient_.Evaluate(x); };
    style.textureMode = static_cast<Detail::StripTextureMode>(textureMode_);
    style.faceCamera = alignment_ == LineAlignment::View;
    style.cameraPosition = view.position;
    style.faceNormal = transform()->forward();
    const std::uint32_t firstVertex = out.BeginDynamic();
    const std::uint32_t firstIndex = out.indexMark();
    Detail::BuildStrip(strip, t, style, out.vertices(), out.indices());
    out.EndDynamic(firstVertex, firstIndex, *MaterialAt(0), Vector3::Distance(view.position, bounds().center()),
                   sortingOrder());
}

void TrailRenderer::OnEngineEnable() {
    Renderer::OnEngineEnable();
    Detail::RenderSystem::Get().AddTrail(this);
    // Keeps bounds asked for before the next EngineRecord from using an old head position.
    head_ = transform()->position();
}

void TrailRenderer::OnEngineDisable() {
    if (auto* system = Detail::RenderSystem::Find()) system->RemoveTrail(this);
    Renderer::OnEngineDisable();
}

}  // namespace Engine
