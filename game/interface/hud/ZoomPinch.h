#pragma once
// The full map's pinch: two fingers drawn together write a positive "MapZoom" (the map zooms out), spread
// apart a negative one. At a desktop the mouse wheel stands in for the pinch: a notch toward the player zooms
// out.
#include "engine/core/Behaviour.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/ui/EventInterfaces.h"

#include <memory>
#include <string>

namespace Game::MiniMap {

class ZoomPinch : public Engine::Behaviour,
                  public Engine::EventSystems::IPointerDownHandler,
                  public Engine::EventSystems::IPointerUpHandler {
    ENGINE_COMPONENT(ZoomPinch)
public:
    std::string AxisName = "MapZoom";
    bool touching = false;
    std::shared_ptr<Engine::CrossPlatformInputManager::VirtualAxis> zoomAxis;
    float deltaMagnitudeDiff = 0.0f;
    // Pinch pixels one notch of the mouse wheel stands for; 0 leaves the wheel out.
    float WheelZoom = 0.0f;

    ZoomPinch() = default;
    // A copy registers an axis of its own.
    ZoomPinch(const ZoomPinch& other);

    void OnPointerDown(Engine::EventSystems::PointerEventData&) override { touching = true; }
    void OnPointerUp(Engine::EventSystems::PointerEventData&) override { touching = false; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace Game::MiniMap
