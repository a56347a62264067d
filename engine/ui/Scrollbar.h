#pragma once
// Scrollbar: a handle of `size` (0..1 of the track) at `value` (0..1, optionally in numberOfSteps steps)
// along its direction; dragging the handle or pressing the track beside it (a page toward the press) moves it
// and raises onValueChanged. A scroll view drives and follows its scrollbars.
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Scrollbar : public Selectable,
                  public EventSystems::IBeginDragHandler,
                  public EventSystems::IDragHandler,
                  public EventSystems::IInitializePotentialDragHandler {
    ENGINE_COMPONENT(Scrollbar)
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    using ScrollEvent = BindingEvent<float>;

    RectTransform* handleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* r);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void SetSize(float s);
    int numberOfSteps() const { return steps_; }
    void SetNumberOfSteps(int n);
    ScrollEvent& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(EventSystems::PointerEventData& eventData) override;
    void OnBeginDrag(EventSystems::PointerEventData& eventData) override;
    void OnDrag(EventSystems::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(EventSystems::PointerEventData& eventData) override;

protected:
    void OnEngineEnable() override;

private:
    void Set(float input, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(EventSystems::PointerEventData& eventData);
    bool MayDrag(const EventSystems::PointerEventData& eventData) const;
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool reverse() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0.0f;
    float size_ = 0.2f;
    int steps_ = 0;
    Vector2 offset_;
    ScrollEvent onValueChanged_;
};

}  // namespace Engine::UI
