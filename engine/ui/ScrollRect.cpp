/*
 * Moves a content rect under a view rect in response to dragging, the wheel, linked scrollbars and
 * its own momentum. UpdateBounds measures both rects in the view's local space, CalculateOffset
 * tells how far a proposed move would leave a gap at an edge, and SetContentAnchoredPosition
 * carries the move out. The bounds are cached, so they must be refreshed before an offset is
 * computed from them. Input handlers move the content at once, while EngineStep handles
 * spring-back, inertia, scrollbar updates and the change event.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/detail/UISystem.h"

#include <cmath>

namespace Engine::UI {

using EventSystems::PointerEventData;

namespace {
bool Left(const PointerEventData& e) { return e.button() == PointerEventData::InputButton::Left; }
}  // namespace

// Copies settings and references but not running state. The listener subscriptions belong to the
// original; the copy makes its own in OnEngineEnable.
ScrollRect::ScrollRect(const ScrollRect& o)
    : Behaviour(o),
      content_(o.content_),
      viewport_(o.viewport_),
      horizontal_(o.horizontal_),
      vertical_(o.vertical_),
      movementType_(o.movementType_),
      elasticity_(o.elasticity_),
      inertia_(o.inertia_),
      decelerationRate_(o.decelerationRate_),
      scrollSensitivity_(o.scrollSensitivity_),
      horizontalScrollbar_(o.horizontalScrollbar_),
      verticalScrollbar_(o.verticalScrollbar_),
      onValueChanged_(o.onValueChanged_) {}

void ScrollRect::OnEngineAttached() { RectTransform::Ensure(gameObject()); }

void ScrollRect::OnEngineEnable() {
    Detail::UISystem::Get().AddScrollRect(this);
    Listen(horizontalScrollbar_.Get(), horizontalSub_, 0);
    Listen(verticalScrollbar_.Get(), verticalSub_, 1);
}

void ScrollRect::OnEngineDisable() {
    if (auto* s = Detail::UISystem::Find()) s->RemoveScrollRect(this);
    if (Scrollbar* h = horizontalScrollbar_.Get(); h && horizontalSub_) h->onValueChanged().RemoveListener(horizontalSub_);
    if (Scrollbar* v = verticalScrollbar_.Get(); v && verticalSub_) v->onValueChanged().RemoveListener(verticalSub_);
    horizontalSub_ = verticalSub_ = Subscription{};
    // Drag and momentum are dropped so that the content does not carry on moving when the
    // component is enabled again.
    dragging_ = false;
    scrolling_ = false;
    velocity_ = Vector2::zero;
}

void ScrollRect::Listen(Scrollbar* s, Subscription& sub, int axis) {
    if (!s || !isActiveAndEnabled()) return;
    // The listener holds the object's id, not a pointer, and looks it up on each call, so a
    // scrollbar that outlives this component finds nothing and does no harm. The
    // updatingScrollbars_ test keeps changes made by UpdateScrollbars from coming back as scroll
    // requests.
    const ObjectId self = id();
    sub = s->onValueChanged().AddListener([self, axis](float v) {
        auto* me = dynamic_cast<ScrollRect*>(Object::Resolve(self));
        if (me && !me->updatingScrollbars_) me->SetNormalizedPositionOnAxis(v, axis);
    });
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* s) {
    // The old listener has to go before the reference is replaced, or the former scrollbar would
    // still drive the content. While the component is inactive, Listen does nothing and
    // OnEngineEnable subscribes later.
    if (Scrollbar* old = horizontalScrollbar_.Get(); old && horizontalSub_) old->onValueChanged().RemoveListener(horizontalSub_);
    horizontalSub_ = Subscription{};
    horizontalScrollbar_ = s;
    Listen(s, horizontalSub_, 0);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* s) {
    if (Scrollbar* old = verticalScrollbar_.Get(); old && verticalSub_) old->onValueChanged().RemoveListener(verticalSub_);
    verticalSub_ = Subscription{};
    verticalScrollbar_ = s;
    Listen(s, verticalSub_, 1);
}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

Bounds ScrollRect::GetBounds() const {
    RectTransform* content = content_.Get();
    RectTransform* view = viewRect();
    if (!content || !view) return Bounds();
    const auto corners = content->GetWorldCorners();
    const Matrix4x4& toView = view->transform()->worldToLocalMatrix();
    // Starts from a real corner, not from zero, so the box does not stretch to the view's origin.
    // Taking the minimum and maximum over the four corners also encloses rotated content.
    Vector3 min = toView.MultiplyPoint3x4(corners[0]), max = min;
    for (const Vector3& c : corners) {
        const Vector3 p = toView.MultiplyPoint3x4(c);
        min = Vector3::Min(min, p);
        max = Vector3::Max(max, p);
    }
    Bounds b;
    b.SetMinMax(min, max);
    return b;
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    if (!view) return;
    const Rect vr = view->rect();
    viewBounds_ = Bounds(Vector3(vr.center().x, vr.center().y, 0), Vector3(vr.width(), vr.height(), 0));
    contentBounds_ = GetBounds();
    RectTransform* content = content_.Get();
    if (!content) return;
    // Content smaller than the view is treated as view-sized, placed by its pivot.
    Vector3 size = contentBounds_.size(), centre = contentBounds_.center();
    const Vector2 pivot = content->pivot();
    const Vector3 excess = viewBounds_.size() - size;
    if (excess.x > 0) {
        // Grows the box about the content's pivot. With a view 200 wide and content at 0 to 100
        // with pivot 0, the excess is 100 and the centre goes from 50 to 100, giving 0 to 200: the
        // left edge stays put. A pivot of 1 would hold the right edge instead.
        centre.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.size().x;
    }
    if (excess.y > 0) {
        centre.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.size().y;
    }
    contentBounds_.SetSize(size);
    contentBounds_.SetCenter(centre);
}

// Returns the correction to add to a move of delta so that no gap opens at an edge. With the view
// at 0 to 200 and content at 0 to 500, a delta of 30 puts the left edge at 30, so the result is
// -30. Differences within 0.001 are ignored as rounding. Should both edges show a gap, the left
// and the top win.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector3 min = contentBounds_.min(), max = contentBounds_.max();
    if (horizontal_) {
        min.x += delta.x;
        max.x += delta.x;
        const float maxOffset = viewBounds_.max().x - max.x;
        const float minOffset = viewBounds_.min().x - min.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical_) {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = viewBounds_.max().y - max.y;
        const float minOffset = viewBounds_.min().y - min.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // Grows ever more slowly and stays below the view size. Being 100 over in a view of 200 gives
    // (1 - 1 / 1.275) × 200, about 43. The check above avoids dividing by a zero size.
    return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(over);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Vector2 current = content->anchoredPosition();
    // A locked axis keeps its present coordinate, whatever the caller computed for it.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position.x != current.x || position.y != current.y) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

float ScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    const float cs = contentBounds_.size().x, vs = viewBounds_.size().x;
    // Content that fits has no range to divide by, so the answer is one end or the other.
    // Otherwise 0 means the left edges meet and 1 the right ones: content 500 wide starting at
    // -150 in a view from 0 to 200 gives 150 / 300 = 0.5. Overscrolling can take the result
    // outside 0 to 1.
    if (cs <= vs || Mathf::Approximately(cs, vs)) return viewBounds_.min().x > contentBounds_.min().x ? 1.0f : 0.0f;
    return (viewBounds_.min().x - contentBounds_.min().x) / (cs - vs);
}

float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    const float cs = contentBounds_.size().y, vs = viewBounds_.size().y;
    if (cs <= vs || Mathf::Approximately(cs, vs)) return viewBounds_.min().y > contentBounds_.min().y ? 1.0f : 0.0f;
    return (viewBounds_.min().y - contentBounds_.min().y) / (cs - vs);
}

void ScrollRect::SetNormalizedPosition(const Vector2& p) {
    SetNormalizedPositionOnAxis(p.x, 0);
    SetNormalizedPositionOnAxis(p.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* content = content_.Get();
    if (!content || !std::isfinite(value)) return;
    UpdateBounds();
    // The inverse of the getters. With 300 hidden, a view starting at 0 and a value of 0.5, the
    // content should start at -150, and it is shifted by the difference from where it starts now.
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    const float contentMin = viewBounds_.min()[axis] - value * hidden;
    Vector3 local = content->localPosition();
    const float want = local[axis] + contentMin - contentBounds_.min()[axis];
    // Smaller differences are left alone, which also preserves the velocity; a real jump cancels
    // momentum on that axis.
    if (std::fabs(local[axis] - want) > 0.01f) {
        local[axis] = want;
        content->SetLocalPosition(local);
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

void ScrollRect::UpdateScrollbars(const Vector2& offset) {
    updatingScrollbars_ = true;
    if (Scrollbar* h = horizontalScrollbar_.Get()) {
        const float cs = contentBounds_.size().x;
        // The handle shows the visible fraction, less any overscroll: a view of 200 over content
        // of 500 gives 0.4, and an offset of 50 shrinks it to 0.3. Empty content gives a full
        // handle.
        h->SetSize(cs > 0 ? Mathf::Clamp01((viewBounds_.size().x - std::fabs(offset.x)) / cs) : 1.0f);
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar_.Get()) {
        const float cs = contentBounds_.size().y;
        v->SetSize(cs > 0 ? Mathf::Clamp01((viewBounds_.size().y - std::fabs(offset.y)) / cs) : 1.0f);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
    updatingScrollbars_ = false;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (!Left(e)) return;
    // Coasting content stops at the press, before a drag has begun.
    velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!Left(e) || !isActiveAndEnabled() || !content_.Get()) return;
    UpdateBounds();
    // Records where the pointer and the content were at the start. OnDrag works from this pair and
    // not from step to step, so rounding does not build up during a long drag.
    pointerStartLocalCursor_ = Vector2::zero;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position(), e.pressEventCamera(),
                                                            pointerStartLocalCursor_);
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !Left(e) || !isActiveAndEnabled() || !content_.Get()) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position(), e.pressEventCamera(), local))
        return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    // The cached bounds describe the content where it is now, so the delta is taken from the
    // current position, not from the start of the drag.
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        // Adding the offset has already brought the content back to the edge; this lets part of
        // the overshoot through again. In a view of 200, a pointer 100 too far shows the content
        // about 43 past the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (!Left(e)) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content_.Get()) return;
    UpdateBounds();
    Vector2 delta = e.scrollDelta();
    delta.y *= -1;  // wheel up shows what is above
    // With a single axis enabled, the stronger wheel component drives it, so an ordinary vertical
    // wheel also scrolls a horizontal list.
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (e.IsScrolling()) scrolling_ = true;
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may pass the edge here and is brought back by EngineStep.
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::EngineStep(float dt) {
    RectTransform* content = content_.Get();
    if (!content) return;
    UpdateBounds();
    Vector2 offset = CalculateOffset(Vector2::zero);
    if (dt > 0 && !dragging_ && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                float smoothTime = elasticity_;
                // A wheel event since the last step softens the spring, so that it does not fight
                // the wheel as hard.
                if (scrolling_) smoothTime *= 3.0f;
                // The target is the current position plus the correction, that is, the edge
                // itself. SmoothDamp updates speed, which is stored so that the next step
                // continues the same motion.
                position[axis] = Mathf::SmoothDamp(content->anchoredPosition()[axis],
                                                   content->anchoredPosition()[axis] + offset[axis], speed,
                                                   smoothTime, Mathf::Infinity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                velocity_[axis] = speed;
            } else if (inertia_) {
                // Raising the rate to dt makes the decay independent of the frame rate: a rate of
                // 0.1 leaves a tenth of the velocity after one second, however many steps that
                // took. Speeds below 1 become zero so that the motion ends.
                velocity_[axis] *= std::pow(decelerationRate_, dt);
                if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            // Inertia may have carried the position past an edge, so it is corrected before being
            // applied.
            offset = CalculateOffset(position - content->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        // Estimates the pointer's speed from the movement since the stored position, so it must
        // run before prevPosition_ is updated below. Blending by dt × 10 smooths out jerks: a step
        // of 0.02 takes over a fifth of the new value. The result is the momentum left on release.
        const Vector2 newVelocity = (content->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
    const Vector2 position = content->anchoredPosition();
    // Scrollbars and listeners hear about a change in either bounds or position, so resizing the
    // view or the content counts too. hasPrev_ forces a report on the first step.
    if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ || position.x != prevPosition_.x ||
        position.y != prevPosition_.y) {
        UpdateScrollbars(offset);
        onValueChanged_.Invoke(normalizedPosition());
        // Stored after the listeners have run, so a move they make through this component counts
        // as already reported and does not raise the event again on the next step.
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = content->anchoredPosition();
        hasPrev_ = true;
    }
    scrolling_ = false;
}

}  // namespace Engine::UI
