#pragma once
// ScrollRect: a scroll view. Dragging moves `content` inside `viewport` (a mask usually clips it); past the
// edges the content stretches back (Elastic), stops (Clamped) or roams freely (Unrestricted); released with
// speed it glides on (inertia, slowed by decelerationRate per second). The scroll wheel moves it by
// scrollSensitivity. normalizedPosition is 0..1 per axis (0 left / bottom); scrollbars follow it and drive it.
// The interface system steps it once a frame after layout, in real time.
#include "engine/core/Event.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace Engine::UI {

class ScrollRect : public Behaviour,
                   public EventSystems::IInitializePotentialDragHandler,
                   public EventSystems::IBeginDragHandler,
                   public EventSystems::IDragHandler,
                   public EventSystems::IEndDragHandler,
                   public EventSystems::IScrollHandler {
    ENGINE_COMPONENT(ScrollRect)
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    // Scene bindings (called without an argument), then listeners with the normalized position.
    class ScrollRectEvent {
    public:
        std::vector<MethodBinding> bindings;
        Subscription AddListener(Delegate<Vector2> d) { return listeners_.Add(std::move(d)); }
        bool RemoveListener(const Delegate<Vector2>& d) { return listeners_.Remove(d); }
        bool RemoveListener(Subscription s) { return listeners_.Remove(s); }
        void RemoveAllListeners() { listeners_.Clear(); }
        std::size_t listenerCount() const { return listeners_.count(); }
        void Invoke(Vector2 position) const {
            const auto snapshot = bindings;
            for (const MethodBinding& b : snapshot) b.Invoke();
            listeners_.Invoke(position);
        }

    private:
        Event<Vector2> listeners_;
    };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* r) { content_ = r; }
    RectTransform* viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* r) { viewport_ = r; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType m) { movementType_ = m; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float e) { elasticity_ = e; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float r) { decelerationRate_ = r; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }
    Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.Get(); }
    void SetHorizontalScrollbar(Scrollbar* s);
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.Get(); }
    void SetVerticalScrollbar(Scrollbar* s);
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(const Vector2& v) { velocity_ = v; }
    ScrollRectEvent& onValueChanged() { return onValueChanged_; }

    Vector2 normalizedPosition() { return Vector2(horizontalNormalizedPosition(), verticalNormalizedPosition()); }
    void SetNormalizedPosition(const Vector2& p);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 0); }
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 1); }
    void StopMovement() { velocity_ = Vector2::zero; }
    RectTransform* viewRect() const;
    bool isDragging() const { return dragging_; }

    void OnInitializePotentialDrag(EventSystems::PointerEventData& eventData) override;
    void OnBeginDrag(EventSystems::PointerEventData& eventData) override;
    void OnDrag(EventSystems::PointerEventData& eventData) override;
    void OnEndDrag(EventSystems::PointerEventData& eventData) override;
    void OnScroll(EventSystems::PointerEventData& eventData) override;

    // One frame of elastic return, inertia and scrollbar sync (the interface system calls it after layout).
    void EngineStep(float unscaledDeltaTime);

protected:
    void OnEngineAttached() override;
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    void UpdateBounds();
    Bounds GetBounds() const;
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPositionOnAxis(float value, int axis);
    void UpdateScrollbars(const Vector2& offset);
    void Listen(Scrollbar* s, Subscription& sub, int axis);
    static float RubberDelta(float overStretching, float viewSize);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    Subscription horizontalSub_, verticalSub_;
    ScrollRectEvent onValueChanged_;

    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    bool updatingScrollbars_ = false;
    Bounds viewBounds_, contentBounds_;
    Bounds prevViewBounds_, prevContentBounds_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
};

}  // namespace Engine::UI
