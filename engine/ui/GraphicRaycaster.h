#pragma once
// GraphicRaycaster: on a canvas, finds the graphics of that canvas under a screen point: raycast targets that
// were drawn last frame, not culled by a mask, whose rect holds the point and whose raycast filters (masks,
// canvas groups, alpha tests) let it through, top-most first. Graphics turned away from the camera are skipped
// unless ignoreReversedGraphics is off.
#include "engine/ui/BaseRaycaster.h"

namespace Engine {
class Canvas;
}

namespace Engine::UI {

class GraphicRaycaster : public EventSystems::BaseRaycaster {
    ENGINE_COMPONENT(GraphicRaycaster)
public:
    enum class BlockingObjects { None = 0, TwoD = 1, ThreeD = 2, All = 3 };

    bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
    void SetIgnoreReversedGraphics(bool value) { ignoreReversedGraphics_ = value; }
    BlockingObjects blockingObjects() const { return blockingObjects_; }
    void SetBlockingObjects(BlockingObjects value) { blockingObjects_ = value; }

    void Raycast(EventSystems::PointerEventData& eventData,
                 std::vector<EventSystems::RaycastResult>& resultAppendList) override;
    void Raycast(const Vector2& screenPoint, std::vector<EventSystems::RaycastResult>& resultAppendList);
    Camera* eventCamera() const override;
    Canvas* canvas() const;

private:
    bool ignoreReversedGraphics_ = true;
    BlockingObjects blockingObjects_ = BlockingObjects::None;
};

}  // namespace Engine::UI
