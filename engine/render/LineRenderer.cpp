/*
 * Turns a list of points into a strip of triangles each time draws are collected. Point edits
 * raise a counter that geometryStamp exposes, so a change can be noticed without comparing points.
 * CollectDraws brings the points to world space, describes width, colour and facing in a style,
 * and lets BuildStrip append to the collector's buffers.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/detail/DrawList.h"
#include "engine/render/detail/GeometryBuilders.h"
#include "engine/render/detail/StripMaterials.h"

#include <algorithm>

namespace Engine {
namespace Detail {

// One shared instance, so a change to it shows in everything that uses it.
const std::shared_ptr<Material>& DefaultLineMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>("Particles/Standard Unlit");
        m->SetName("Default-Line");
        return m;
    }();
    return material;
}

void SetLinearWidth(AnimationCurve& curve, float& multiplier, float start, float end) {
    // The curve holds widths divided by the multiplier, so their product gives the requested
    // width: with multiplier 2 and start 3 the first key is 1.5. Zero cannot be divided by and is
    // reset to 1 in the caller's variable.
    if (multiplier == 0.0f) multiplier = 1.0f;
    curve = AnimationCurve::Linear(0.0f, start / multiplier, 1.0f, end / multiplier);
}

void SetTwoColors(Gradient& gradient, const Color& start, const Color& end) {
    gradient.SetKeys({GradientColorKey(start, 0.0f), GradientColorKey(end, 1.0f)},
                     {GradientAlphaKey(start.a, 0.0f), GradientAlphaKey(end.a, 1.0f)});
}

}  // namespace Detail

LineRenderer::LineRenderer() {
    positions_ = {Vector3::zero, Vector3(0, 0, 1)};
}

std::shared_ptr<Material> LineRenderer::DefaultMaterial() const { return Detail::DefaultLineMaterial(); }

void LineRenderer::SetPositionCount(int count) {
    count = std::max(count, 0);
    // Copied before the resize, which can move or drop the point it comes from.
    const Vector3 fill = positions_.empty() ? Vector3::zero : positions_.back();
    positions_.resize(static_cast<std::size_t>(count), fill);
    ++geometry_;
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer \"{}\": SetPosition index {} out of range (0..{})", name(), index, positionCount() - 1);
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
    ++geometry_;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // Unlike SetPosition, a bad index is not logged and reads as the origin.
    if (index < 0 || index >= positionCount()) return Vector3::zero;
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    positions_.assign(positions.begin(), positions.end());
    ++geometry_;
}

Bounds LineRenderer::localBounds() const {
    if (positions_.empty()) return Bounds(Vector3::zero, Vector3::zero);
    // In world space when useWorldSpace (boundsInWorldSpace tells the base class), else local.
    Vector3 lo = positions_.front(), hi = lo;
    for (const auto& p : positions_) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    // The points are only the centre line, so the box grows by the larger of the two end widths.
    b.Expand(std::max(startWidth(), endWidth()));
    return b;
}

void LineRenderer::CollectDraws(Detail::DrawCollector& out, const Detail::CameraView& view) {
    if (positions_.size() < 2) return;
    std::vector<Vector3> world(positions_);
    if (!useWorldSpace_) {
        const Matrix4x4& m = localToWorld();
        for (auto& p : world) p = m.MultiplyPoint3x4(p);
    }
    Detail::StripStyle style;
    style.width = [this](float t) { return widthCurve_.Evaluate(t) * widthMultiplier_; };
    style.color = [this](float t) { return colorGradient_.Evaluate(t); };
    // The cast needs both texture mode enums to keep the same numeric values.
    style.textureMode = static_cast<Detail::StripTextureMode>(textureMode_);
    style.faceCamera = alignment_ == LineAlignment::View;
    style.cameraPosition = view.position;
    style.faceNormal = transform()->forward();
    style.loop = loop_;
    // Both marks are taken before BuildStrip appends, so that EndDynamic can tell where this
    // line's vertices and indices begin.
    const std::uint32_t firstVertex = out.BeginDynamic();
    const std::uint32_t firstIndex = out.indexMark();
    Detail::BuildStrip(world, {}, style, out.vertices(), out.indices());
    // The whole line gets one depth, taken at the centre of its bounds.
    const float depth = Vector3::Distance(view.position, bounds().center());
    out.EndDynamic(firstVertex, firstIndex, *MaterialAt(0), depth, sortingOrder());
}

}  // namespace Engine
