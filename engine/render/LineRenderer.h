#pragma once
// A strip through a list of points, facing the camera (or the object's Z axis), with a width curve, a colour
// gradient along it and the texture stretched, tiled once per world unit, or repeated per segment.
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <span>
#include <vector>

namespace Engine {

enum class LineTextureMode { Stretch = 0, Tile = 1, DistributePerSegment = 2, RepeatPerSegment = 3 };
enum class LineAlignment { View = 0, TransformZ = 1 };

class LineRenderer : public Renderer {
    ENGINE_COMPONENT(LineRenderer)
public:
    LineRenderer();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with copies of the last point (or the origin), shrinks from the end; below 0 counts as 0.
    void SetPositionCount(int count);
    // An index outside 0..positionCount-1 logs an error and changes nothing.
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::span<const Vector3> positions);
    const std::vector<Vector3>& GetPositions() const { return positions_; }

    float startWidth() const;
    void SetStartWidth(float width);
    float endWidth() const;
    void SetEndWidth(float width);
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float m) { widthMultiplier_ = m; }
    const AnimationCurve& widthCurve() const { return widthCurve_; }
    void SetWidthCurve(AnimationCurve curve) { widthCurve_ = std::move(curve); }
    Color startColor() const;
    void SetStartColor(const Color& color);
    Color endColor() const;
    void SetEndColor(const Color& color);
    const Gradient& colorGradient() const { return colorGradient_; }
    void SetColorGradient(Gradient gradient) { colorGradient_ = std::move(gradient); }

    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool on) { useWorldSpace_ = on; ++geometry_; }
    bool loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    LineTextureMode textureMode() const { return textureMode_; }
    void SetTextureMode(LineTextureMode mode) { textureMode_ = mode; }
    LineAlignment alignment() const { return alignment_; }
    void SetAlignment(LineAlignment alignment) { alignment_ = alignment; }

    Bounds localBounds() const override;
    bool boundsInWorldSpace() const override { return useWorldSpace_; }
    std::uint64_t geometryStamp() const override { return geometry_; }
    void CollectDraws(RenderInternal::DrawCollector& out, const RenderInternal::CameraView& view) override;

protected:
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    std::vector<Vector3> positions_;
    float widthMultiplier_ = 1.0f;
    AnimationCurve widthCurve_;
    Gradient colorGradient_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
    LineTextureMode textureMode_ = LineTextureMode::Stretch;
    LineAlignment alignment_ = LineAlignment::View;
    std::uint64_t geometry_ = 1;
};

}  // namespace Engine
