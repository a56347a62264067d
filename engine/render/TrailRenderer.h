#pragma once
// Leaves a strip behind its moving object: a point is added once the object has moved minVertexDistance, and
// points older than `time` seconds (game time) fall off the end. While emitting is off no points are added.
#include "engine/render/StripRenderer.h"

#include <deque>

namespace Engine {

class TrailRenderer : public StripRenderer {
    ENGINE_COMPONENT(TrailRenderer)
public:
    TrailRenderer();
    TrailRenderer(const TrailRenderer& other);

    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }
    bool emitting() const { return emitting_; }
    void SetEmitting(bool on) { emitting_ = on; }
    // Destroy the object once the trail has no points left (after it had some).
    bool autodestruct() const { return autodestruct_; }
    void SetAutodestruct(bool on) { autodestruct_ = on; }


    // Recorded points, oldest first (the live head point at the object is not among them).
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;
    void AddPosition(const Vector3& position);
    void Clear();

    Bounds localBounds() const override;
    bool boundsInWorldSpace() const override { return true; }
    std::uint64_t geometryStamp() const override { return geometry_; }
    void CollectDraws(Detail::DrawCollector& out, const Detail::CameraView& view) override;
    // Once per frame by the render system.
    void EngineRecord(float now);

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    struct Point {
        Vector3 position;
        float time;
    };
    float time_ = 5.0f;
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
    bool autodestruct_ = false;
    std::deque<Point> points_;
    Vector3 head_;
    float now_ = 0.0f;
    bool hadPoints_ = false;
    std::uint64_t geometry_ = 1;
};

}  // namespace Engine
