#pragma once
// Joystick: the move stick. The thumb follows the finger on a circle of MovementRange around the base; each
// axis writes its offset over the range (clamped to ±1) through the response curve. A free stick
// (StaticPosition off) jumps under the finger when pressed.
#include "game/camera/AxisOption.h"
#include "game/camera/WidgetAxis.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Game::Character {

class Joystick : public Engine::Behaviour,
                 public Engine::EventSystems::IPointerUpHandler,
                 public Engine::EventSystems::IPointerDownHandler,
                 public Engine::EventSystems::IDragHandler,
                 public Engine::EventSystems::IEndDragHandler {
    ENGINE_COMPONENT(Joystick)
public:
    bool DebugLog = false;
    int MovementRange = 100;
    Engine::Ref<Engine::GameObject> Thumb;
    Engine::Ref<Engine::GameObject> Base;
    bool StaticPosition = true;
    Engine::AnimationCurve InputModefaer = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";

    void OnPointerUp(Engine::EventSystems::PointerEventData& eventData) override;
    void OnPointerDown(Engine::EventSystems::PointerEventData& eventData) override;
    void OnDrag(Engine::EventSystems::PointerEventData& eventData) override;
    void OnEndDrag(Engine::EventSystems::PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

private:
    void Drag(const Engine::Vector2& touch);
    void Release();
    void RestoreStart();

    Engine::Vector3 calInV3, calV3zero, calV3vector;
    bool useX = true, useY = true;
    WidgetAxis horizontalVirtualAxis, verticalVirtualAxis;
    Engine::Ref<Engine::Transform> _thumbTransform, _baseTransform;
    Engine::Ref<Engine::RectTransform> thumbRectTransform, baseRectTransform;
    Engine::Vector3 thumbStartPosition, baseStartPosition;
};

}  // namespace Game::Character
