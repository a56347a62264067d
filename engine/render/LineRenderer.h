#pragma once
// A strip through a list of points, facing the camera (or the object's Z axis), with a width curve, a colour
// gradient along it and the texture stretched, tiled once per world unit, or repeated per segment.
#include "engine/math/Vector3.h"
#include "engine/render/StripRenderer.h"

#include <span>
#include <vector>

namespace Engine {

class LineRenderer : public StripRenderer {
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

    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool on) { useWorldSpace_ = on; ++geometry_; }
    bool loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }

    Bounds localBounds() const override;
    bool boundsInWorldSpace() const override { return useWorldSpace_; }
    std::uint64_t geometryStamp() const override { return geometry_; }
    void CollectDraws(Detail::DrawCollector& out, const Detail::CameraView& view) override;

protected:
    std::shared_ptr<Material> DefaultMaterial() const override;
    void OnWidthChanged() override { ++geometry_; }

private:
    std::vector<Vector3> positions_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
    std::uint64_t geometry_ = 1;
};

}  // namespace Engine
