#pragma once
// TouchPad: the rotate pad. While a finger holds it, it writes the finger's motion every frame: by default
// (Look) this frame's movement as a share of the longer screen side, so a still finger writes 0.
#include "game/camera/AxisOption.h"
#include "game/camera/WidgetAxis.h"

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

#include <string>

namespace Game::Character {

class TouchPad : public Engine::Behaviour,
                 public Engine::EventSystems::IPointerDownHandler,
                 public Engine::EventSystems::IPointerUpHandler {
    ENGINE_COMPONENT(TouchPad)
public:
    AxisOption AxesToUse = AxisOption::Both;
    float Sensitivity = 1.0f;
    ControlStyle ControlType = ControlStyle::Look;
    std::string HorizontalAxisName = "Horizontal";
    std::string VerticalAxisName = "Vertical";

    void OnPointerDown(Engine::EventSystems::PointerEventData& eventData) override;
    void OnPointerUp(Engine::EventSystems::PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool dragging() const { return dragging_; }
    Engine::Vector3 pointerDelta() const { return pointerDelta_; }

private:
    bool useX = true, useY = true;
    WidgetAxis horizontalVirtualAxis, verticalVirtualAxis;
    bool dragging_ = false;
    bool hasPointer = false;
    int pointerId = -1;
    Engine::Vector3 onDownPosition;
    Engine::Vector3 previousTouchPos;
    Engine::Vector3 pointerDelta_;
    float maxScreenSide = 1.0f;
    Engine::Vector3 lastInput;
};

}  // namespace Game::Character
