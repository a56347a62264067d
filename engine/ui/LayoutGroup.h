/*
 * Declares the layout group hierarchy. LayoutGroup keeps the padding, the alignment, the list of
 * participating children and the totals per axis, and answers size queries from those totals, so a
 * group can itself be an element of a parent group. HorizontalOrVerticalLayoutGroup adds one
 * algorithm for both directions, and its two subclasses only choose the direction through the
 * isVertical argument. The setters just store values, which take effect when the layout steps next
 * run.
 */
#pragma once
// Layout groups place their active children (those not ignoring layout) inside their rect less padding:
// HorizontalLayoutGroup in a row, VerticalLayoutGroup in a column (top to bottom), GridLayoutGroup in cells.
// Children are anchored at the group's top-left corner and sized by their min / preferred / flexible sizes
// when the group controls that size; surplus space goes to flexible children, or to childAlignment when there
// is none. A group with no children reports its padding as its size.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutInterfaces.h"

#include <vector>

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

// The numbers matter: GetAlignmentOnAxis derives column and row from them by remainder and
// division by 3, so reordering or inserting values would change every alignment.
enum class TextAnchor {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8
};

// Whole units inward from each edge. The constructor takes left, right, top, bottom, so
// RectOffset(5, 15, 2, 3) has horizontal() 20 and vertical() 5.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    RectOffset() = default;
    RectOffset(int l, int r, int t, int b) : left(l), right(r), top(t), bottom(b) {}
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// Both an element and a controller: it reports sizes upward in the calculation steps and places
// its children in the set steps.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
    ENGINE_COMPONENT(LayoutGroup)
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& p) { padding_ = p; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }

    // Fills rectChildren_ only and computes no totals. A subclass that overrides it has to call
    // this version before it reads the list.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}
    // The size getters return what the last calculation stored and compute nothing themselves.
    // Index 0 is width and index 1 is height, as for the axis arguments below.
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    // Lower than LayoutElement's default of 1, so a LayoutElement on the same object overrides the
    // group's sizes wherever it gives a value that isn't negative.
    int layoutPriority() const override { return 0; }

    RectTransform* rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

protected:
    void OnEngineAttached() override;
    void OnEngineEnable() override;
    void OnEngineDisable() override;

    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // The way for subclasses to publish totals, since the fields are private. Minimum and
    // preferred are expected to include the padding, which SetChildrenAlongAxis relies on when it
    // compares them with the full rect size.
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos) const { SetChildAlongAxisWithScale(rect, axis, pos, 1.0f); }
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const {
        SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f);
    }
    void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor) const;
    void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size, float scaleFactor) const;

    // Pointers that the group doesn't own, valid for the layout run that gathered them. Between
    // runs the list can lag behind the actual children.
    std::vector<RectTransform*> rectChildren_;

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    Vector2 totalMin_, totalPreferred_, totalFlexible_;
};

// Row and column differ only in which axis adds the children up and which takes their maximum, so
// both share this code.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(HorizontalOrVerticalLayoutGroup)
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    bool childForceExpandWidth() const { return forceExpandWidth_; }
    void SetChildForceExpandWidth(bool v) { forceExpandWidth_ = v; }
    bool childForceExpandHeight() const { return forceExpandHeight_; }
    void SetChildForceExpandHeight(bool v) { forceExpandHeight_ = v; }
    bool childControlWidth() const { return controlWidth_; }
    void SetChildControlWidth(bool v) { controlWidth_ = v; }
    bool childControlHeight() const { return controlHeight_; }
    void SetChildControlHeight(bool v) { controlHeight_ = v; }
    bool childScaleWidth() const { return scaleWidth_; }
    void SetChildScaleWidth(bool v) { scaleWidth_ = v; }
    bool childScaleHeight() const { return scaleHeight_; }
    void SetChildScaleHeight(bool v) { scaleHeight_ = v; }
    bool reverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool v) { reverse_ = v; }

protected:
    // Both methods must get the same isVertical for an axis; otherwise the totals would be summed
    // one way and spent the other.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
    float spacing_ = 0;
    // With control and expansion both on by default, children fill the group in both directions
    // unless told otherwise.
    bool forceExpandWidth_ = true, forceExpandHeight_ = true;
    bool controlWidth_ = true, controlHeight_ = true;
    bool scaleWidth_ = false, scaleHeight_ = false;
    // Reverses only the order of placement; rectChildren_ and the totals are unaffected.
    bool reverse_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT(HorizontalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override {
        // The list has to be fresh before CalcAlongAxis walks it.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    // Doesn't gather children again, so it works on the list from the horizontal step.
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

// Same order of steps as the row, but here axis 1 adds the children up and axis 0 takes the widest
// one.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT(VerticalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace Engine::UI
