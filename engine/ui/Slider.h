/*
 * Declares a control whose two public value setters meet in one private Set, which takes a flag
 * for sending the callback, so code can put a value in with or without telling the listeners.
 * Presses and drags come in through the event handler overrides. Two small private helpers reduce
 * the direction to an axis index and a reversed flag. The fill and handle are held through Ref and
 * handed out as plain pointers.
 */
#pragma once
// Slider: a value between minValue and maxValue (whole numbers optional) shown by a fill rect (stretched, or
// a Filled image's fill amount) and a handle, set by pressing or dragging along its direction; raises
// onValueChanged when the value changes.
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Slider : public Selectable, public EventSystems::IDragHandler, public EventSystems::IInitializePotentialDragHandler {
    ENGINE_COMPONENT(Slider)
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    using SliderEvent = BindingEvent<float>;

    RectTransform* fillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* r);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    float minValue() const { return minValue_; }
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    float value() const;
    void SetValue(float v) { Set(v, true); }
    // Differs from SetValue only in the flag; it suits code that mirrors a value held elsewhere
    // and must not set off its own listener.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    SliderEvent& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(EventSystems::PointerEventData& eventData) override;
    void OnDrag(EventSystems::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(EventSystems::PointerEventData& eventData) override;

protected:
    void OnEngineEnable() override;

private:
    void Set(float input, bool sendCallback);
    float ClampValue(float input) const;
    void UpdateVisuals();
    void UpdateDrag(EventSystems::PointerEventData& eventData, const Camera* camera);
    bool MayDrag(const EventSystems::PointerEventData& eventData) const;
    // 0 is horizontal and 1 vertical. With reverse() this splits the four directions into two
    // independent choices: TopToBottom gives axis 1 and reverse true, LeftToRight gives 0 and
    // false.
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool reverse() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Vector2 offset_;
    SliderEvent onValueChanged_;
};

}  // namespace Engine::UI
