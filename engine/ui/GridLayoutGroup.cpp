/*
 * Lays children out in a grid of equal cells. The two Calculate methods report the size the grid
 * wants per axis, and SetCellsAlongAxis then applies it: the horizontal pass only sizes the
 * children, the vertical pass places them on both axes. The flexible vertical calculation and the
 * placement read the group's current rect, so the width must be settled before them. Column and
 * row counts are worked out anew in each step from the constraint, the cell size and the spacing.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine::UI {
namespace {

// Division rounded up, with a small allowance so that float error just above a whole number adds
// no extra line: 7 over 3 gives 3, 6 over 3 gives 2.
int CeilDiv(int a, float b) { return static_cast<int>(std::ceil(static_cast<float>(a) / b - 0.001f)); }

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren_.size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, static_cast<float>(constraintCount_));
    } else {
        minColumns = 1;
        // Aims at a roughly square grid: 10 children prefer 4 columns, while the minimum stays at
        // 1.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float h = static_cast<float>(padding().horizontal());
    // Each column brings one gap, so the last one is taken off again: 3 columns of 100 with
    // spacing 10 and padding 20 need 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(h + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                          h + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren_.size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, static_cast<float>(constraintCount_));
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        const float width = rectTransform()->rect().width();
        const float step = cellSize_.x + spacing_.x;
        // One spacing is added to the width because the last column needs no gap after it: 320
        // wide with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The 0.001 keeps an
        // exact fit from losing a column to rounding. A step of zero or less cannot be divided by,
        // so all children count as one row.
        const int cellCountX = step <= 0 ? std::max(count, 1)
                                         : std::max(1, static_cast<int>(std::floor(
                                                           (width - static_cast<float>(padding().horizontal()) + spacing_.x + 0.001f) / step)));
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellCountX)));
    }
    const float minSpace = static_cast<float>(padding().vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    // Minimum and preferred height are equal, as the row count is already decided here.
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int count = static_cast<int>(rectChildren_.size());
    if (axis == 0) {
        // Sizes first (both axes), positions on the vertical pass once the sizes are known.
        for (RectTransform* child : rectChildren_) {
            // Both anchors on the same point make sizeDelta the child's actual size, whatever the
            // size of the group.
            if (child->anchorMin() != Vector2::up) child->SetAnchorMin(Vector2::up);
            if (child->anchorMax() != Vector2::up) child->SetAnchorMax(Vector2::up);
            if (child->sizeDelta().x != cellSize_.x || child->sizeDelta().y != cellSize_.y) child->SetSizeDelta(cellSize_);
        }
        return;
    }
    // The clamps below use count as their upper bound, which must not fall under their lower bound
    // of 1.
    if (count == 0) return;
    const Vector2 size = rectTransform()->rect().size();
    int cellCountX = 1, cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        // Rounds up in whole numbers: 7 children in 3 columns take 2 full rows and 1 more.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        // INT_MAX stands for no limit when cells do not advance; the clamps below bring it down to
        // what the children need.
        cellCountX = cellSize_.x + spacing_.x <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((size.x - static_cast<float>(padding().horizontal()) +
                                                                    spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
        cellCountY = cellSize_.y + spacing_.y <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((size.y - static_cast<float>(padding().vertical()) +
                                                                    spacing_.y + 0.001f) / (cellSize_.y + spacing_.y))));
    }
    // The low bit of the corner selects right, the high one lower: LowerRight is 3, giving 1 and
    // 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Cells really occupied, not those that would fit: 10 children with room for 4 columns and
        // 5 rows use 4 by 3. Alignment and mirroring rely on these counts.
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, std::max(1, static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis)))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, std::max(1, static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis)))));
    }
    const Vector2 required(static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                           static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (startAxis_ == Axis::Horizontal) {
            // With 3 cells per row, child 5 lands in column 2 of row 1.
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        // Mirrors within the occupied block, so with 3 columns in use column 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform* child = rectChildren_[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

}  // namespace Engine::UI
