// Layout groups and fitters place children as expected, at two screen sizes, and survive odd input.
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/render/Font.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

using Testing::UiTest;
using namespace Engine::UI;

// Tests build a small tree of rects under an 800 x 600 canvas, let Step run a frame so that layout
// happens, then read the results from world corners with XSpan and YSpanFromTop. Changes made
// after a Step show once the next Step or a forced rebuild has run.
class LayoutTest : public UiTest {
protected:
    // Makes a child whose wishes come from a LayoutElement. The negative default for flexibleWidth
    // states no wish, and the starting size of 10 x 10 remains where no group controls the child.
    RectTransform* Child(RectTransform* parent, const std::string& name, float preferredWidth, float flexibleWidth = -1) {
        RectTransform* rt = MakeRect(name, {0, 0}, {10, 10}, parent);
        auto* le = rt->gameObject()->AddComponent<LayoutElement>();
        le->SetPreferredWidth(preferredWidth);
        le->SetFlexibleWidth(flexibleWidth);
        return rt;
    }
    // Left edge and width in the parent's space, measured from the parent's left edge.
    static Vector2 XSpan(const RectTransform* child) {
        // Corners run from the lower left clockwise: 0 lower left, 1 upper left, 2 upper right.
        const auto c = child->GetWorldCorners();
        const auto p = child->parentRect()->GetWorldCorners();
        return Vector2(c[0].x - p[0].x, c[2].x - c[0].x);
    }
    // Gives the gap from the parent's top edge down to the child's, then the child's height, so
    // that positions grow downwards in the order a vertical group fills.
    static Vector2 YSpanFromTop(const RectTransform* child) {
        const auto c = child->GetWorldCorners();
        const auto p = child->parentRect()->GetWorldCorners();
        return Vector2(p[1].y - c[1].y, c[1].y - c[0].y);
    }
};

TEST_F(LayoutTest, AHorizontalGroupGivesSurplusToFlexibleChildrenAtEveryScreenSize) {
    // A bar along the bottom of the screen.
    RectTransform* bar = MakeRect("bar", {0, 0}, {0, 100});
    // The anchors span the full width, so a size delta of 0 makes the bar as wide as the screen
    // and lets it follow a change of display size.
    bar->SetAnchorMin({0, 0});
    bar->SetAnchorMax({1, 0});
    bar->SetPivot({0.5f, 0});
    auto* group = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding(RectOffset(10, 10, 5, 5));
    group->SetSpacing(10);
    // With forcing off, surplus goes to children with a flexible width. That leaves a and b at
    // their preferred widths and gives the rest to c.
    group->SetChildForceExpandWidth(false);
    RectTransform* a = Child(bar, "a", 100);
    RectTransform* b = Child(bar, "b", 150);
    RectTransform* c = Child(bar, "c", 50, 1);
    Step();
    EXPECT_EQ(XSpan(a), Vector2(10, 100));
    // Padding 10, a's 100 and spacing 10 put b at 120; b's 150 and another 10 put c at 280. From
    // there c reaches to the right padding, which makes it 510 wide.
    EXPECT_EQ(XSpan(b), Vector2(120, 150));
    EXPECT_EQ(XSpan(c), Vector2(280, 800 - 10 - 280));
    // The height is the bar's 100 less 5 of padding above and below.
    EXPECT_EQ(YSpanFromTop(a), Vector2(5, 90));

    Screen::SetDisplaySize(1920, 1080);
    Step();
    EXPECT_EQ(XSpan(a), Vector2(10, 100));
    EXPECT_EQ(XSpan(c), Vector2(280, 1920 - 10 - 280));
    EXPECT_EQ(YSpanFromTop(c), Vector2(5, 90));
}

TEST_F(LayoutTest, ForceExpandSharesSurplusEvenlyAndInactiveOrIgnoredChildrenTakeNoPlace) {
    RectTransform* row = MakeRect("row", {0, 0}, {330, 40});
    // Expansion is not set here: the test relies on the group forcing it by default.
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(15);
    RectTransform* a = Child(row, "a", 0);
    RectTransform* hidden = Child(row, "hidden", 500);
    hidden->gameObject()->SetActive(false);
    RectTransform* ignored = Child(row, "ignored", 500);
    ignored->gameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    RectTransform* b = Child(row, "b", 0);
    RectTransform* c = Child(row, "c", 0);
    Step();
    // Three children take part, so two gaps of 15 leave 300 of the 330 and each gets 100. Counting
    // the hidden or the ignored one, or its gap, would shift b and c.
    EXPECT_EQ(XSpan(a), Vector2(0, 100));
    EXPECT_EQ(XSpan(b), Vector2(115, 100));
    EXPECT_EQ(XSpan(c), Vector2(230, 100));
    EXPECT_EQ(ignored->sizeDelta(), Vector2(10, 10)) << "an ignored child keeps its own size";
}

TEST_F(LayoutTest, AVerticalGroupThatControlsNoSizeAlignsChildrenInItsMiddle) {
    RectTransform* column = MakeRect("column", {0, 0}, {200, 300});
    auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    // With control and expansion both off the group moves its children but leaves their sizes as
    // they were made.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    group->SetSpacing(10);
    RectTransform* a = MakeRect("a", {0, 0}, {100, 50}, column);
    RectTransform* b = MakeRect("b", {0, 0}, {60, 30}, column);
    Step();
    // 90 of 300 used: 105 above, 105 below; each centred across.
    EXPECT_EQ(YSpanFromTop(a), Vector2(105, 50));
    // Follows a: 105 + 50 + the spacing of 10. Across, a starts at (200 - 100) / 2 and b at (200 -
    // 60) / 2.
    EXPECT_EQ(YSpanFromTop(b), Vector2(165, 30));
    EXPECT_EQ(XSpan(a), Vector2(50, 100));
    EXPECT_EQ(XSpan(b), Vector2(70, 60));
    // The preferred height is what the children need, 50 + 10 + 30, and not the 300 the column
    // has.
    EXPECT_EQ(LayoutUtility::GetPreferredHeight(column), 90.0f);
}

TEST_F(LayoutTest, ReverseArrangementPlacesTheLastChildFirst) {
    RectTransform* column = MakeRect("column", {0, 0}, {100, 100});
    auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetReverseArrangement(true);
    RectTransform* first = MakeRect("first", {0, 0}, {10, 10}, column);
    RectTransform* second = MakeRect("second", {0, 0}, {10, 10}, column);
    Step();
    // Only the order is turned round; the two still share the height of 100 evenly, and second,
    // the later sibling, comes out on top.
    EXPECT_EQ(YSpanFromTop(second), Vector2(0, 50));
    EXPECT_EQ(YSpanFromTop(first), Vector2(50, 50));
}

TEST_F(LayoutTest, AGridFillsItsCellsFromTheStartCorner) {
    RectTransform* grid = MakeRect("grid", {0, 0}, {400, 400});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 50});
    g->SetSpacing({10, 5});
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(3);
    std::vector<RectTransform*> cells;
    // Seven cells in three columns make rows of 3, 3 and 1. Their own size of 1 x 1 gives way to
    // the cell size.
    for (int i = 0; i < 7; ++i) cells.push_back(MakeRect("cell" + std::to_string(i), {0, 0}, {1, 1}, grid));
    Step();
    EXPECT_EQ(XSpan(cells[0]), Vector2(0, 100));
    EXPECT_EQ(YSpanFromTop(cells[0]), Vector2(0, 50));
    // Cell 4 is column 1 of row 1, so x = 100 + 10 and y = 50 + 5. Cell 6 starts row 2 at y = 2 *
    // 55.
    EXPECT_EQ(XSpan(cells[4]), Vector2(110, 100));
    EXPECT_EQ(YSpanFromTop(cells[4]), Vector2(55, 50));
    EXPECT_EQ(XSpan(cells[6]), Vector2(0, 100));
    EXPECT_EQ(YSpanFromTop(cells[6]), Vector2(110, 50));
    // Three rows of 50 and two gaps of 5.
    EXPECT_EQ(LayoutUtility::GetPreferredHeight(grid), 160.0f);

    // Changes the filling order within the block of cells, not where the block sits. It is 320
    // wide and stays at the left of the 400, so its last column starts at 220 and not at 300.
    g->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    Step();
    // From the lower right, along rows: the first cell is the rightmost of the bottom row of three.
    EXPECT_EQ(XSpan(cells[0]), Vector2(220, 100));
    EXPECT_EQ(YSpanFromTop(cells[0]), Vector2(110, 50));
}

TEST_F(LayoutTest, AFlexibleGridFitsAsManyColumnsAsTheWidthAllows) {
    RectTransform* grid = MakeRect("grid", {0, 0}, {350, 400});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    // No constraint is set, so the width decides: 350 holds three columns of 100, and the fourth
    // cell opens the second row.
    g->SetCellSize({100, 100});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("c", {0, 0}, {1, 1}, grid));
    Step();
    EXPECT_EQ(XSpan(cells[2]), Vector2(200, 100));
    EXPECT_EQ(XSpan(cells[3]), Vector2(0, 100));
    EXPECT_EQ(YSpanFromTop(cells[3]), Vector2(100, 100));
}

TEST_F(LayoutTest, AContentSizeFitterSizesARectToItsText) {
    RectTransform* label = MakeRect("label", {0, 0}, {10, 10});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetFont(Font::Default());
    text->SetFontSize(32);
    text->SetText("Hello");
    auto* fitter = label->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Step();
    // A size of 32 is one em: the font's metrics scaled from its own em (the atlas drawn is baked near 32 px).
    const float at32 = 32.0f / text->drawFont()->emSize();
    EXPECT_FLOAT_EQ(label->rect().width(), text->drawFont()->MeasureText("Hello").x * at32);
    EXPECT_FLOAT_EQ(label->rect().height(), text->drawFont()->lineHeight() * at32);
    // Changing the text must by itself bring the fitter to measure again; the test does not ask
    // for a rebuild.
    text->SetText("Hello\nHello");
    Step();
    EXPECT_FLOAT_EQ(label->rect().height(), 2 * text->drawFont()->lineHeight() * at32);
}

TEST_F(LayoutTest, AScrollListGrowsWithItsRows) {
    RectTransform* content = MakeRect("content", {0, 0}, {300, 0});
    // With the pivot on the top edge the list grows downwards as rows are added.
    content->SetPivot({0.5f, 1});
    auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    // Otherwise the rows could be stretched to share spare height instead of keeping their
    // preferred 40.
    group->SetChildForceExpandHeight(false);
    group->SetSpacing(4);
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 5; ++i) {
        RectTransform* row = MakeRect("row", {0, 0}, {10, 10}, content);
        row->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(40);
    }
    Step();
    // Five rows of 40 and four gaps of 4, 216 in all.
    EXPECT_EQ(content->rect().height(), 5 * 40 + 4 * 4);
}

TEST_F(LayoutTest, AnAspectRatioFitterFitsInOrEnvelopesItsParent) {
    RectTransform* r = MakeRect("r", {0, 0}, {10, 10});
    auto* f = r->gameObject()->AddComponent<AspectRatioFitter>();
    f->SetAspectRatio(2);
    f->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
    Step();
    // The parent is 800 x 600. At a ratio of 2 the full width needs 400 of height, which fits; the
    // full height would need a width of 1200, which is what enveloping gives below.
    EXPECT_EQ(r->rect().size(), Vector2(800, 400));
    f->SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
    Step();
    EXPECT_EQ(r->rect().size(), Vector2(1200, 600));
    f->SetAspectMode(AspectRatioFitter::AspectMode::WidthControlsHeight);
    // Bringing the anchors to one point makes the size delta the size itself, so the width is 300
    // and the height 300 / 2.
    r->SetAnchorMin({0.5f, 0.5f});
    r->SetAnchorMax({0.5f, 0.5f});
    r->SetSizeDelta({300, 0});
    Step();
    EXPECT_EQ(r->rect().height(), 150.0f);
    f->SetAspectRatio(0);  // refused values are clamped, never divided by
    Step();
    EXPECT_TRUE(std::isfinite(r->rect().height()));
    // At 0.001 the height becomes 300 / 0.001: very large, but finite.
    EXPECT_FLOAT_EQ(f->aspectRatio(), 0.001f);
}

TEST_F(LayoutTest, AGroupWithoutChildrenReportsItsPadding) {
    RectTransform* row = MakeRect("row", {0, 0}, {10, 10});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding(RectOffset(10, 20, 3, 4));
    // Spacing belongs between children, so with none it must add nothing to the size.
    group->SetSpacing(50);
    auto* fitter = row->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
    auto* grid = MakeRect("grid", {0, 0}, {10, 10})->gameObject()->AddComponent<GridLayoutGroup>();
    (void)grid;
    Step();
    // Padding alone: 10 + 20 across and 3 + 4 down. The two axes use different fit modes, so both
    // the preferred and the minimum size are checked.
    EXPECT_EQ(row->rect().size(), Vector2(30, 7));
    // A flexible grid's minimum is one column, even with nothing in it.
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(grid->rectTransform()), 100.0f);
    // No cells means no rows, so unlike the width the height is 0.
    EXPECT_EQ(LayoutUtility::GetPreferredHeight(grid->rectTransform()), 0.0f);
}

TEST_F(LayoutTest, NegativeSizesMakeEmptyRectsNotCrashes) {
    RectTransform* row = MakeRect("row", {0, 0}, {100, 50});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // 200 of padding in a width of 100 leaves -100 for the child, whose width must stop at 0.
    group->SetPadding(RectOffset(100, 100, 0, 0));  // more padding than room
    RectTransform* a = Child(row, "a", -20);        // a negative preferred size is "no opinion"
    UI::Image* image = MakeImage("img", {0, 0}, {-50, -50});
    // Records the events that reach the image, so that the tap below can be shown to miss it.
    image->gameObject()->AddComponent<Testing::EventRecorder>();
    Step();
    EXPECT_GE(a->rect().width(), 0.0f);
    EXPECT_EQ(image->EngineGeometry().currentVertCount(), 0);
    // Taps the point the image is placed at. An empty rect has to be missed by pointer hits as
    // well as draw nothing.
    Tap(1, Screen({0, 0}));
    EXPECT_TRUE(image->gameObject()->GetComponent<Testing::EventRecorder>()->log.empty());
}

TEST_F(LayoutTest, NestedGroupsLayOutOuterFirst) {
    RectTransform* outer = MakeRect("outer", {0, 0}, {400, 100});
    outer->gameObject()->AddComponent<HorizontalLayoutGroup>();
    RectTransform* left = MakeRect("left", {0, 0}, {10, 10}, outer);
    RectTransform* right = MakeRect("right", {0, 0}, {10, 10}, outer);
    (void)right;
    left->gameObject()->AddComponent<VerticalLayoutGroup>();
    RectTransform* top = MakeRect("top", {0, 0}, {10, 10}, left);
    RectTransform* bottom = MakeRect("bottom", {0, 0}, {10, 10}, left);
    Step();
    EXPECT_EQ(XSpan(left), Vector2(0, 200));
    // The inner group has to see the 200 that the outer one gave to left. Laid out the other way
    // round, top would have been fitted to left's starting width of 10.
    EXPECT_EQ(XSpan(top), Vector2(0, 200));
    EXPECT_EQ(YSpanFromTop(bottom), Vector2(50, 50));
}

TEST_F(LayoutTest, LayoutCanBeForcedWithoutWaitingForTheFrame) {
    RectTransform* row = MakeRect("row", {0, 0}, {300, 50});
    row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    RectTransform* a = MakeRect("a", {0, 0}, {10, 10}, row);
    RectTransform* b = MakeRect("b", {0, 0}, {10, 10}, row);
    Step();
    EXPECT_EQ(XSpan(b), Vector2(150, 150));
    RectTransform* c = MakeRect("c", {0, 0}, {10, 10}, row);
    // No Step comes in between: the new child is placed by the call itself, and three children now
    // share 300.
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_EQ(XSpan(c), Vector2(200, 100));
    c->gameObject()->SetActive(false);
    // This call names no rect, so the group must have been marked for layout when c was switched
    // off. The other two then go back to 150 each.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(XSpan(b), Vector2(150, 150));
    (void)a;
}

}  // namespace
}  // namespace Engine
