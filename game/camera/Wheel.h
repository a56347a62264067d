#pragma once
// Wheel: the car's on-screen steering wheel. A press places the wheel so the finger rests on its rim;
// turning the finger around the centre turns the wheel (up to ±MaxMinRotationAngle degrees, so the axis
// stays within ±1); released, it returns to straight every physics step.
#include "game/camera/WidgetAxis.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Game::Character {

class Wheel : public Engine::Behaviour,
              public Engine::EventSystems::IPointerUpHandler,
              public Engine::EventSystems::IPointerDownHandler,
              public Engine::EventSystems::IDragHandler {
    ENGINE_COMPONENT(Wheel)
public:
    int MovementRange = 100;
    Engine::Ref<Engine::GameObject> WheelImage;
    float MaxMinRotationAngle = 540.0f;
    float WheelMoveSmoothness = 1.0f;
    std::string horizontalAxisName = "Horizontal";

    void OnPointerUp(Engine::EventSystems::PointerEventData& eventData) override;
    void OnPointerDown(Engine::EventSystems::PointerEventData& eventData) override;
    void OnDrag(Engine::EventSystems::PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    // axis = value / MaxMinRotationAngle.
    void UpdateVirtualAxes(float value);
    float currentAngle() const { return _currWheelAngle; }

private:
    void DragTo(const Engine::Vector2& touch);

    Engine::Vector3 _startPos, _tempWheelPos, _wheelStartPos;
    WidgetAxis horizontalVirtualAxis;
    float _wheelRadius = 0.0f;
    bool _isSteering = false;
    float _currWheelAngle = 0.0f, _angleOld = 0.0f, _angleNew = 0.0f;
    Engine::Ref<Engine::RectTransform> wheelTransform;
};

}  // namespace Game::Character
