/*
 * Measures and places the children of a layout group, one axis at a time. The horizontal input
 * step gathers the participating child rects into rectChildren_, and the three steps after it
 * reuse that list. CalcAlongAxis turns the children's sizes into totals for the group, and
 * SetChildrenAlongAxis later reads those totals to share out the group's actual size. Each axis
 * therefore has to be calculated before it is set, and the horizontal calculation has to come
 * first of all.
 */
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ComponentCast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UISystem.h"

#include <algorithm>

namespace Engine::UI {

// GetStartOffset and SetChildrenAlongAxis dereference rectTransform() without a check, so the
// object must have a RectTransform for as long as the group takes part in layout.
void LayoutGroup::OnEngineAttached() { RectTransform::Ensure(gameObject()); }
void LayoutGroup::OnEngineEnable() { Detail::UISystem::Get().AddLayoutController(this); }
void LayoutGroup::OnEngineDisable() {
    // Find may yield null, in which case there is no registration to undo; enabling goes through
    // Get and uses the result directly.
    if (auto* s = Detail::UISystem::Find()) s->RemoveLayoutController(this);
}

RectTransform* LayoutGroup::rectTransform() const {
    return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

// Rebuilt from scratch on each call, so children that were deactivated, added or reordered are
// picked up here and nowhere else. The order of the transform's children becomes the layout order.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (Transform* child : transform()->children()) {
        GameObject* go = child->gameObject();
        if (!go->activeInHierarchy()) continue;
        auto* rect = go->GetComponent<RectTransform>();
        if (!rect) continue;
        // One live ignorer that answers true is enough to leave the child out; another that
        // answers false does not bring it back.
        bool ignored = false;
        for (Component* c : go->components()) {
            const auto* ig = ComponentCast<const ILayoutIgnorer>(c);
            if (ig && IsLive(c) && ig->ignoreLayout()) ignored = true;
        }
        if (!ignored) rectChildren_.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Distance from the group's left or top edge to where the content starts. With width 200, padding
// 10 on both sides and content 100, the surplus is 80, so centred content starts at 10 + 40 = 50.
// Content that is too large gives a negative surplus, and centred or far-edge alignment then moves
// the start back past the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = rectTransform()->rect().size()[axis];
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

// Moves the child without resizing it. Position pos counts rightward or downward from the group's
// top-left corner, while anchoredPosition refers to the pivot and its y grows upward, hence the
// negated vertical form. For pos 10, height 40, pivot 0.5 and scale 1, y becomes -10 - 20 = -30.
void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor) const {
    if (!rect) return;
    if (rect->anchorMin() != Vector2::up) rect->SetAnchorMin(Vector2::up);
    if (rect->anchorMax() != Vector2::up) rect->SetAnchorMax(Vector2::up);
    Vector2 anchored = rect->anchoredPosition();
    const float want = axis == 0 ? pos + rect->sizeDelta()[axis] * rect->pivot()[axis] * scaleFactor
                                 : -pos - rect->sizeDelta()[axis] * (1.0f - rect->pivot()[axis]) * scaleFactor;
    // Written only on a difference, so a layout that has settled leaves the transform untouched
    // from frame to frame.
    if (anchored[axis] != want) {
        anchored[axis] = want;
        rect->SetAnchoredPosition(anchored);
    }
}

// Also sets the size on this axis. The size goes into sizeDelta unscaled, and scaleFactor only
// affects how far the pivot lies from the child's edge, because the transform's own scale already
// enlarges what is drawn.
void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size, float scaleFactor) const {
    if (!rect) return;
    if (rect->anchorMin() != Vector2::up) rect->SetAnchorMin(Vector2::up);
    if (rect->anchorMax() != Vector2::up) rect->SetAnchorMax(Vector2::up);
    Vector2 sizeDelta = rect->sizeDelta();
    if (sizeDelta[axis] != size) {
        sizeDelta[axis] = size;
        rect->SetSizeDelta(sizeDelta);
    }
    Vector2 anchored = rect->anchoredPosition();
    const float want = axis == 0 ? pos + size * rect->pivot()[axis] * scaleFactor
                                 : -pos - size * (1.0f - rect->pivot()[axis]) * scaleFactor;
    if (anchored[axis] != want) {
        anchored[axis] = want;
        rect->SetAnchoredPosition(anchored);
    }
}

// Horizontal and vertical --------------------------------------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
    // A child whose size the group doesn't control counts with its current size as both minimum
    // and preferred, so it can't be squeezed or stretched.
    if (!controlSize) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their cell then grows with the surplus while the child
    // keeps its size inside it.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const bool controlSize = axis == 0 ? controlWidth_ : controlHeight_;
    const bool useScale = axis == 0 ? scaleWidth_ : scaleHeight_;
    const bool forceExpand = axis == 0 ? forceExpandWidth_ : forceExpandHeight_;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when this axis runs across the stacking direction. A column (isVertical true) gives
    // false on axis 1, where children follow one another, and true on axis 0, where they lie side
    // by side in the same span; a row gives the opposite.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            const float s = child->localScale()[axis];
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOtherAxis) {
            // Across the stacking direction the children share the same span, so the largest one
            // decides instead of the sum.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop added one spacing per child, but n children have n - 1 gaps. Three children of 50
    // with spacing 10 come to 180, less 10 is 170. With no children nothing was added, and the
    // totals stay at the padding.
    if (!alongOtherAxis && !rectChildren_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Keeps preferred from falling below minimum, so the divisor for minMaxLerp in
    // SetChildrenAlongAxis is never negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Needs the totals that CalcAlongAxis stored for the same axis with the same isVertical, and the
// child list they were computed from.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform()->rect().size()[axis];
    const bool controlSize = axis == 0 ? controlWidth_ : controlHeight_;
    const bool useScale = axis == 0 ? scaleWidth_ : scaleHeight_;
    const bool forceExpand = axis == 0 ? forceExpandWidth_ : forceExpandHeight_;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const int count = static_cast<int>(rectChildren_.size());
    std::vector<int> order(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = reverse_ ? count - 1 - i : i;

    if (alongOtherAxis) {
        const float innerSize = size - static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
        for (int i : order) {
            RectTransform* child = rectChildren_[static_cast<std::size_t>(i)];
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float scale = useScale ? child->localScale()[axis] : 1.0f;
            // With innerSize 100, minimum 20 and preferred 60, an inflexible child gets 60 and a
            // flexible one the full 100. A minimum above innerSize wins, and the child then
            // overflows.
            const float required = Mathf::Clamp(innerSize, min, flexible > 0 ? size : preferred);
            const float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxisWithScale(child, axis, start, required, scale);
            } else {
                // The child keeps its size, so alignment is applied a second time, to the slack
                // between the child and its cell.
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxisWithScale(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float itemFlexibleMultiplier = 0;
    const float surplus = size - GetTotalPreferredSize(axis);
    // Space beyond the preferred total goes one of two ways. With no flexible child the whole run
    // is shifted by the alignment; the padding is subtracted first because GetStartOffset adds it
    // again. Otherwise each unit of flexibility is worth an equal share: surplus 90 over weights 1
    // and 2 gives 30 per unit, so 30 and 60 extra.
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical()));
        else if (GetTotalFlexibleSize(axis) > 0)
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // How far the children grow from minimum towards preferred. Size 150 between totals of 100 and
    // 200 gives 0.5, so a child with 40 and 80 gets 60. When the totals are equal the division is
    // skipped and the value stays 0.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (int i : order) {
        RectTransform* child = rectChildren_[static_cast<std::size_t>(i)];
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float scale = useScale ? child->localScale()[axis] : 1.0f;
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(child, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scale);
        }
        // Advances by the scaled size, matching the scaled sizes that CalcAlongAxis summed into
        // the totals.
        pos += childSize * scale + spacing_;
    }
}

}  // namespace Engine::UI
