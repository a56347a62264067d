#pragma once
// JoyPad: the aim pad. While a finger holds it, the thumb follows the finger and the base is pulled along
// beyond MovementRange; the pad writes the finger's motion (by ControlPadStyle) and, when that is zero, the
// thumb's offset from the base beyond the dead zone, as a stick would.
#include "game/camera/AxisOption.h"
#include "game/camera/WidgetAxis.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Game::Character {

class JoyPad : public Engine::Behaviour,
               public Engine::EventSystems::IPointerUpHandler,
               public Engine::EventSystems::IPointerDownHandler {
    ENGINE_COMPONENT(JoyPad)
public:
    int MovementRange = 100;
    Engine::Ref<Engine::GameObject> Thumb;
    Engine::Ref<Engine::GameObject> Base;
    AxisOption AxesToUse = AxisOption::Both;
    std::string HorizontalAxisName = "Horizontal";
    std::string VerticalAxisName = "Vertical";
    ControlStyle PadControlStyle = ControlStyle::Swipe;
    bool UseJoy = true;
    float JoySensitivity = 1.0f;
    // Dead zone as a share of MovementRange.
    float JoySensitivityLimit = 0.0f;
    float Multipler = 1.0f;
    bool UsePad = true;

    void OnPointerUp(Engine::EventSystems::PointerEventData& eventData) override;
    void OnPointerDown(Engine::EventSystems::PointerEventData& eventData) override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    // The first-frame step (also run by the look switcher): the press point starts at the thumb.
    void FirstFrame();
    // Forgets the finger, puts thumb and base back, writes 0.
    void ResetJoyPad();
    // Caches the anchored start positions (once) and restores them.
    void ResetJoypadPosition();
    // The dead-zone formula without the division by the range.
    static float ClampTwoSided(float subject, float maximum, float lowerLimit);
    // Per axis: sign(c) × clamp(|c| − L×R, 0, (1 − L)×R) / (1 − L) / R; 0 when L ≥ 1, L < 0 or R < 1.
    Engine::Vector3 DeadZoneValue(const Engine::Vector3& v) const;

    bool dragging() const { return dragging_; }
    Engine::Vector3 pointerDelta() const { return pointerDelta_; }

private:
    void CacheStart();
    Engine::Vector3 PointerPosition() const;

    // Scratch of the frame step, reused every frame.
    Engine::Vector3 updinputPosition, updvector, updlocalPosition, updPos, zeroVec, getJoyzero;

    bool useX = true, useY = true;
    WidgetAxis horizontalVirtualAxis, verticalVirtualAxis;
    Engine::Ref<Engine::Transform> thumbTransform, baseTransform;
    Engine::Ref<Engine::RectTransform> thumbRectTransform, baseRectTransform;
    Engine::Vector3 onDownPosition;
    Engine::Vector3 pointerDelta_;
    Engine::Vector3 previousTouchPos;
    Engine::Vector3 thumbStartPosition, baseStartPosition;
    Engine::Vector3 lastPointerPosition;
    bool hasPointer = false;
    bool cached = false;
    bool dragging_ = false;
    int id = -1;
    float maxScreenSide = 1.0f;
};

}  // namespace Game::Character
