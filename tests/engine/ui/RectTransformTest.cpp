// Rect transforms: placement by anchors, pivot, size delta and anchored position; offsets; edges; world
// corners and screen positions; re-parenting with and without keeping the placement; canvas scaling.
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

using Testing::UiTest;

// Checks where rects end up by comparing their world corners with pixel positions worked out by
// hand. On the fixture's 800 x 600 overlay canvas one world unit is one pixel, so the corners can
// be read directly as screen positions. `BottomLeft` and `TopRight` supply them, and `NearVec2`
// allows for rounding where a result is not exact. Tests that change the screen size, the scaler
// or the canvas mode call `Step()` before reading results, so the canvas can take up the change.
class RectTransformTest : public UiTest {};

// Compares each axis on its own, with the limit included. It is not a distance: both axes may be
// off by the full tolerance.
MATCHER_P2(NearVec2, expected, tolerance, "") {
    return std::fabs(arg.x - expected.x) <= tolerance && std::fabs(arg.y - expected.y) <= tolerance;
}

// Corners run from bottom-left (0) through top-left (1) to top-right (2). After a rotation, index
// 0 is still the rect's own corner and need not be the lowest on screen.
Vector2 BottomLeft(const RectTransform* rt) {
    const auto c = rt->GetWorldCorners();
    return Vector2(c[0].x, c[0].y);
}
Vector2 TopRight(const RectTransform* rt) {
    const auto c = rt->GetWorldCorners();
    return Vector2(c[2].x, c[2].y);
}

TEST_F(RectTransformTest, TheOverlayCanvasCoversTheScreenInPixels) {
    EXPECT_EQ(canvasObject->rect().size(), Vector2(800, 600));
    EXPECT_EQ(BottomLeft(canvasObject), Vector2(0, 0));
    EXPECT_EQ(TopRight(canvasObject), Vector2(800, 600));
}

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRect) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Vector2 bottomLeft, topRight;  // screen pixels on the 800 x 600 canvas
    };
    // The size is the anchor box plus the size delta, and the pivot lands at its share of the
    // anchor box plus the anchored position. In the last case the box is (200, 150) to (600, 450),
    // the size 400 x 300 and the pivot the bottom-left corner, so x runs from 200 + 5 = 205 to
    // 605.
    const Case cases[] = {
        // centred 100 x 50
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {350, 275}, {450, 325}},
        // bottom-left corner anchor, pivot at its own bottom-left, moved in by 10
        {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 10}, {10, 10}, {110, 60}},
        // top-right anchor, pivot top-right, moved in by 20
        {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {-20, -20}, {680, 530}, {780, 580}},
        // stretched over the parent, 10 px smaller on each side
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {10, 10}, {790, 590}},
        // stretched horizontally along the top, 40 high
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 40}, {0, 0}, {0, 560}, {800, 600}},
        // anchor box of the middle half, pivot off-centre
        {{0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0}, {0, 0}, {5, 0}, {205, 150}, {605, 450}},
    };
    for (const Case& c : cases) {
        // The position and size given here are placeholders; each placement value is set from the
        // case below.
        RectTransform* rt = MakeRect("r", {0, 0}, {1, 1});
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchored);
        EXPECT_THAT(BottomLeft(rt), NearVec2(c.bottomLeft, 1e-3f)) << c.anchorMin << c.anchorMax << c.pivot;
        EXPECT_THAT(TopRight(rt), NearVec2(c.topRight, 1e-3f)) << c.anchorMin << c.anchorMax << c.pivot;
        EXPECT_EQ(rt->anchoredPosition(), c.anchored);
        // Removed at once, so the canvas holds one test rect at a time.
        DestroyImmediate(rt->gameObject());
    }
}

TEST_F(RectTransformTest, StretchedAndCornerAnchoredRectsFollowAScreenResize) {
    RectTransform* bar = MakeRect("bar", {0, 0}, {0, 40});
    bar->SetAnchorMin({0, 1});
    bar->SetAnchorMax({1, 1});
    bar->SetPivot({0.5f, 1});
    // The anchors and pivot are changed afterwards, and {-10, 10} is kept as a number. It then
    // counts from the bottom-right corner, so the left edge is at 800 - 10 - 64 = 726.
    RectTransform* corner = MakeRect("corner", {-10, 10}, {64, 64});
    corner->SetAnchorMin({1, 0});
    corner->SetAnchorMax({1, 0});
    corner->SetPivot({1, 0});
    RectTransform* child = MakeRect("child", {0, 0}, {10, 10}, corner);
    Step();
    EXPECT_EQ(TopRight(bar), Vector2(800, 600));
    EXPECT_EQ(BottomLeft(corner), Vector2(726, 10));

    Screen::SetDisplaySize(1920, 1080);
    Step();
    EXPECT_EQ(BottomLeft(bar), Vector2(0, 1040));
    EXPECT_EQ(TopRight(bar), Vector2(1920, 1080));
    EXPECT_EQ(BottomLeft(corner), Vector2(1846, 10));
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, 10)) << "anchored position is kept, the rect moves";
    // The corner now starts at (1846, 10), and half of its 64 px leads to the child's centre at
    // (1878, 42).
    EXPECT_EQ(child->position(), Vector3(1878, 42, 0)) << "children move with their parent";
}

TEST_F(RectTransformTest, OffsetsAndEdgesAreAnotherViewOfTheSamePlacement) {
    RectTransform* rt = MakeRect("r", {0, 0}, {100, 100});
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));
    // 800 - 10 - 30 = 760 and 600 - 20 - 40 = 540: with stretched anchors the offsets are insets
    // from the parent's edges.
    EXPECT_EQ(rt->rect().size(), Vector2(760, 540));
    EXPECT_EQ(BottomLeft(rt), Vector2(10, 20));

    // Moves both x anchors to the right edge, which ends the horizontal stretch. The rect then
    // spans 800 - 15 - 200 = 585 to 785, while y stays stretched until the Top call.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 15, 200);
    EXPECT_EQ(rt->anchorMin().x, 1.0f);
    EXPECT_EQ(rt->anchorMax().x, 1.0f);
    EXPECT_NEAR(TopRight(rt).x, 785.0f, 1e-3f);
    EXPECT_NEAR(BottomLeft(rt).x, 585.0f, 1e-3f);
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 50);
    EXPECT_NEAR(TopRight(rt).y, 595.0f, 1e-3f);
    EXPECT_NEAR(BottomLeft(rt).y, 545.0f, 1e-3f);

    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
    EXPECT_FLOAT_EQ(rt->rect().width(), 120.0f);
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* rt = MakeRect("r", {0, 0}, {100, 100});
    rt->SetPosition(Vector3(100, 200, 0));  // a widget puts its thumb under the finger
    // The parent's centre is (400, 300), so the anchored position is (100 - 400, 200 - 300).
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-300, -100));
    rt->SetAnchoredPosition({0, 0});
    EXPECT_EQ(rt->position(), Vector3(400, 300, 0));
}

TEST_F(RectTransformTest, ReparentingKeepsThePlacementOrThePlaceOnScreen) {
    RectTransform* left = MakeRect("left", {-200, 0}, {200, 200});
    RectTransform* right = MakeRect("right", {200, 0}, {300, 300});
    RectTransform* item = MakeRect("item", {10, 20}, {50, 50}, left);
    // `left` is centred at (200, 300), and the item sits 10 and 20 from there.
    ASSERT_EQ(item->position(), Vector3(210, 320, 0));

    item->SetParent(right, false);  // placement kept: same anchored position in the new parent
    EXPECT_EQ(item->anchoredPosition(), Vector2(10, 20));
    EXPECT_EQ(item->position(), Vector3(610, 320, 0));

    item->SetParent(left, true);  // place on screen kept
    EXPECT_EQ(item->position(), Vector3(610, 320, 0));
    // `right` put the item at x = 610. Seen from the centre of `left` at 200 that is 410, so
    // keeping the place means rewriting the anchored position.
    EXPECT_EQ(item->anchoredPosition(), Vector2(410, 20));
    EXPECT_EQ(item->rect().size(), Vector2(50, 50));

    // The same through the Transform directly.
    item->transform()->SetParent(right->transform(), false);
    EXPECT_EQ(item->anchoredPosition(), Vector2(410, 20));
    EXPECT_EQ(item->position(), Vector3(1010, 320, 0));
    item->transform()->SetParent(left->transform(), true);
    EXPECT_EQ(item->position(), Vector3(1010, 320, 0));
}

TEST_F(RectTransformTest, KeepingThePlaceOnScreenKeepsTheSizeOfAStretchedRect) {
    RectTransform* small = MakeRect("small", {0, 0}, {100, 100});
    RectTransform* big = MakeRect("big", {0, 0}, {400, 400});
    RectTransform* fill = MakeRect("fill", {0, 0}, {0, 0}, small);
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({1, 1});
    ASSERT_EQ(fill->rect().size(), Vector2(100, 100));
    fill->SetParent(big, true);
    EXPECT_EQ(fill->rect().size(), Vector2(100, 100));
    // The stretched anchors now span 400, so the size delta has to become 100 - 400 = -300 for the
    // rect to stay 100 wide.
    EXPECT_EQ(fill->sizeDelta(), Vector2(-300, -300));
    fill->SetParent(small, false);
    EXPECT_EQ(fill->rect().size(), Vector2(-200, -200)) << "placement kept: the size delta now shrinks past zero";
}

TEST_F(RectTransformTest, ACopyUnderANewParentKeepsItsPlacement) {
    RectTransform* panel = MakeRect("panel", {100, 0}, {300, 300});
    RectTransform* templ = MakeRect("template", {0, 0}, {80, 30});
    templ->SetAnchorMin({0, 1});
    templ->SetAnchorMax({0, 1});
    templ->SetPivot({0, 1});
    templ->SetAnchoredPosition({5, -5});
    // Passing false keeps the template's anchors and anchored position as numbers, so the copy is
    // laid out against the panel and not left where the template stands.
    GameObject* copy = Instantiate(templ->gameObject(), panel->transform(), false);
    auto* rt = copy->GetComponent<RectTransform>();
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(5, -5));
    // Panel's top-left is (350, 450); the copy's top-left is 5 in from it.
    EXPECT_EQ(Vector2(rt->GetWorldCorners()[1].x, rt->GetWorldCorners()[1].y), Vector2(355, 445));
}

TEST_F(RectTransformTest, SiblingOrderIsTheTransformsOrder) {
    RectTransform* a = MakeRect("a", {0, 0}, {1, 1});
    RectTransform* b = MakeRect("b", {0, 0}, {1, 1});
    // Index 0 relies on the canvas having no other children before `a`.
    EXPECT_EQ(a->GetSiblingIndex(), 0);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    a->SetAsLastSibling();
    EXPECT_EQ(b->GetSiblingIndex(), 0);
    EXPECT_EQ(canvasObject->GetChild(1), a->transform());
}

TEST_F(RectTransformTest, ScreenPositionsThroughTheUtility) {
    RectTransform* rt = MakeRect("r", {100, 50}, {40, 40});
    // No camera means an overlay canvas, where world and screen positions coincide. The rect spans
    // (480, 330) to (520, 370).
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, rt->position()), Vector2(500, 350));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {515, 365}));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {520, 370})) << "edges count";
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {521, 350}));
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {490, 345}, nullptr, local));
    // Local points count from the pivot, here the centre at (500, 350).
    EXPECT_EQ(local, Vector2(-10, -5));
}

TEST_F(RectTransformTest, ARotatedRectIsHitWhereItIsDrawn) {
    RectTransform* rt = MakeRect("r", {0, 0}, {200, 20});
    // The rect now covers x 390 to 410 and y 200 to 400. The second point below would be inside
    // the rect without the turn, so a test that ignored rotation would fail on both points.
    rt->SetLocalEulerAngles(Vector3(0, 0, 90));  // now tall and thin
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {400, 390}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {490, 300}));
}

// A rect tweened to a scale of (1.15, 1.15, 0), flat in z as 2-D tweens leave it, is hit only where it is
// drawn; so is a child under it. Without an inverse of its matrix every point read as its middle.
TEST_F(RectTransformTest, ARectFlattenedInZIsHitOnlyWhereItIsDrawn) {
    RectTransform* rt = MakeRect("r", {100, 50}, {40, 40});
    // Each half side grows from 20 to 23, so the rect spans (477, 327) to (523, 373). The zero in
    // z makes the full matrix singular.
    rt->SetLocalScale({1.15f, 1.15f, 0.0f});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {522, 372})) << "inside the grown rect";
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {524, 350})) << "just right of it";
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {100, 100})) << "far away";
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {511.5f, 355.75f}, nullptr, local));
    // The scale is divided out again: 11.5 / 1.15 = 10 and 5.75 / 1.15 = 5.
    EXPECT_THAT(local, NearVec2(Vector2(10, 5), 1e-3f));

    // The child inherits the flat scale. Its offset of 10 becomes 11.5 on screen, which puts its
    // centre at x = 511.5.
    RectTransform* child = MakeRect("child", {10, 0}, {10, 10}, rt);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(child, {511.5f, 350}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(child, {300, 300}));
}

TEST_F(RectTransformTest, TheScalerMatchesAReferenceResolution) {
    auto* scaler = canvasObject->gameObject()->AddComponent<UI::CanvasScaler>();
    scaler->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1920, 1080});
    struct Case {
        int w, h;
        UI::CanvasScaler::ScreenMatchMode mode;
        float match, scale;
    };
    using M = UI::CanvasScaler::ScreenMatchMode;
    // At 960 x 1080 the width ratio is 0.5 and the height ratio 1. An even match gives their
    // geometric mean, sqrt(0.5); Expand takes the smaller ratio and Shrink the larger. In the
    // first three cases both ratios are equal, so the match value makes no difference.
    const Case cases[] = {
        {1920, 1080, M::MatchWidthOrHeight, 0.5f, 1.0f},  {960, 540, M::MatchWidthOrHeight, 0.0f, 0.5f},
        {1280, 720, M::MatchWidthOrHeight, 1.0f, 2.0f / 3.0f}, {960, 1080, M::MatchWidthOrHeight, 0.5f, std::sqrt(0.5f)},
        {960, 1080, M::Expand, 0, 0.5f},                  {960, 1080, M::Shrink, 0, 1.0f},
    };
    for (const Case& c : cases) {
        Screen::SetDisplaySize(c.w, c.h);
        scaler->SetScreenMatchMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        Step();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h;
        // The canvas size is in scaled units: at 960 x 540 and scale 0.5 the rect is 1920 wide,
        // and the product is 960 pixels again.
        EXPECT_NEAR(canvasObject->rect().width() * canvas->scaleFactor(), static_cast<float>(c.w), 1e-2f);
        EXPECT_NEAR(TopRight(canvasObject).x, static_cast<float>(c.w), 1e-2f) << "still the whole screen in pixels";
    }
    scaler->SetReferenceResolution({0, 0});  // nonsense: no division by zero, a finite scale
    Step();
    EXPECT_TRUE(std::isfinite(canvas->scaleFactor()));
    EXPECT_GT(canvas->scaleFactor(), 0.0f);
}

TEST_F(RectTransformTest, ACameraCanvasFillsTheCameraView) {
    auto* cam = CreateWith<Camera>("cam");
    cam->SetOrthographic(true);
    // Half the view height, so 6 world units cover 600 px and one pixel is 0.01 units. The rect is
    // still laid out in pixels, which gives (360, 270) to (440, 330) on screen.
    cam->SetOrthographicSize(3);
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    canvas->SetPlaneDistance(10);
    RectTransform* rt = MakeRect("r", {0, 0}, {80, 60});
    Step();
    const Vector2 bl = RectTransformUtility::WorldToScreenPoint(cam, rt->GetWorldCorners()[0]);
    const Vector2 tr = RectTransformUtility::WorldToScreenPoint(cam, rt->GetWorldCorners()[2]);
    // A wider tolerance than for overlay rects, since these points pass through the canvas scale
    // and the camera's projection.
    EXPECT_THAT(bl, NearVec2(Vector2(360, 270), 0.05f));
    EXPECT_THAT(tr, NearVec2(Vector2(440, 330), 0.05f));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {400, 300}, cam));
    // 5 px beyond the right edge at 440. The camera has to be passed in, because world units are
    // not pixels here.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {445, 300}, cam));
}

}  // namespace
}  // namespace Engine
