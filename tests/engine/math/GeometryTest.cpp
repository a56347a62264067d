/*
 * Checks boxes, rays, planes and rectangles on shapes whose answers can be worked out by hand. The
 * box tests share one constant box, and the test that grows it works on a copy, so the tests do
 * not depend on their order. Edge rules differ by type: a box includes its faces and counts
 * touching as intersecting, while a rectangle leaves out its maximum edges and does not count
 * touching as overlap. Tests with an output argument preset it to an impossible value, so an
 * output left unwritten shows up.
 */
#include "MathTestUtil.h"

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/RectInt.h"

#include <gtest/gtest.h>

using namespace Engine;
using MathTest::Near;

namespace {

// A 2 x 4 x 6 box around (1, 2, 3): x in [0, 2], y in [0, 4], z in [0, 6].
const Bounds kBox(Vector3(1, 2, 3), Vector3(2, 4, 6));

TEST(BoundsShape, CentreExtentsMinMax) {
    EXPECT_TRUE(kBox.extents().Equals(Vector3(1, 2, 3)));
    EXPECT_TRUE(kBox.min().Equals(Vector3(0, 0, 0)));
    EXPECT_TRUE(kBox.max().Equals(Vector3(2, 4, 6)));
    EXPECT_TRUE(kBox.size().Equals(Vector3(2, 4, 6)));
    Bounds b;
    // The centre is halfway, (-1 + 3) / 2 = 1 in x, and the extents are half the size, here 2.
    b.SetMinMax(Vector3(-1, -1, -1), Vector3(3, 1, 1));
    EXPECT_TRUE(b.center().Equals(Vector3(1, 0, 0)));
    EXPECT_TRUE(b.extents().Equals(Vector3(2, 1, 1)));
    // Moving one corner keeps the opposite one, so centre and extents both have to change: in x
    // the centre goes to 0 and the extent to 3.
    b.SetMin(Vector3(-3, -1, -1));
    EXPECT_TRUE(b.max().Equals(Vector3(3, 1, 1)));
    EXPECT_TRUE(b.min().Equals(Vector3(-3, -1, -1)));
}

TEST(BoundsShape, ContainsIncludesFaces) {
    const struct { Vector3 p; bool inside; } cases[] = {
        {{1, 2, 3}, true},  {{0, 0, 0}, true},    {{2, 4, 6}, true},     {{2.0001f, 2, 3}, false},
        {{1, -0.01f, 3}, false}, {{1, 2, 6.01f}, false}, {{0, 4, 0}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(kBox.Contains(c.p), c.inside) << c.p;
}

TEST(BoundsShape, EncapsulateAndExpand) {
    // A box of size zero still contains its centre, so the origin counts as the first point and
    // the box grows from there.
    Bounds b(Vector3::zero, Vector3::zero);
    b.Encapsulate(Vector3(2, -1, 0));
    b.Encapsulate(Vector3(-1, 3, 1));
    EXPECT_TRUE(b.min().Equals(Vector3(-1, -1, 0)));
    EXPECT_TRUE(b.max().Equals(Vector3(2, 3, 1)));
    // This box reaches from 9 to 11 in x and from -1 to 1 in z, so it moves the maximum in x and
    // the minimum in z at once.
    b.Encapsulate(Bounds(Vector3(10, 0, 0), Vector3(2, 2, 2)));
    EXPECT_TRUE(b.max().Equals(Vector3(11, 3, 1)));
    EXPECT_TRUE(b.min().Equals(Vector3(-1, -1, -1)));
    Bounds e = kBox;
    // The amount is added to the whole size, half on each side, so 2 becomes 4 while the centre
    // stays.
    e.Expand(2.0f);
    EXPECT_TRUE(e.size().Equals(Vector3(4, 6, 8)));
    EXPECT_TRUE(e.center().Equals(kBox.center()));
    // A negative amount shrinks: 8 - 8 leaves a box that is flat in z.
    e.Expand(Vector3(0, 0, -8));
    EXPECT_TRUE(e.size().Equals(Vector3(4, 6, 0)));
}

TEST(BoundsShape, IntersectsCountsTouching) {
    const struct { Bounds other; bool hit; } cases[] = {
        {Bounds(Vector3(1, 2, 3), Vector3(1, 1, 1)), true},   // inside
        {Bounds(Vector3(3, 2, 3), Vector3(2, 2, 2)), true},   // touching face x = 2
        {Bounds(Vector3(3.01f, 2, 3), Vector3(2, 2, 2)), false},
        {Bounds(Vector3(1, 2, 3), Vector3(100, 100, 100)), true},  // contains the box
        {Bounds(Vector3(1, -2, 3), Vector3(1, 1, 1)), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kBox.Intersects(c.other), c.hit) << c.other;
        // Asked the other way round, the answer must be the same, including when one box lies
        // wholly inside the other.
        EXPECT_EQ(c.other.Intersects(kBox), c.hit) << c.other;
    }
}

TEST(BoundsRay, IntersectRayTable) {
    // Distances are in world units because Ray normalises its direction: one step along (1, 1, 1)
    // to the corner is 1.7320508, not 1. A start inside the box hits at 0, and a miss reports 0 as
    // well, so only the returned flag tells them apart.
    const struct { Vector3 origin, dir; bool hit; float distance; } cases[] = {
        {{-5, 2, 3}, {1, 0, 0}, true, 5},            // straight at the x = 0 face
        {{1, 10, 3}, {0, -1, 0}, true, 6},           // down onto the top
        {{1, 2, 3}, {0, 0, 1}, true, 0},             // starts inside
        {{-5, 2, 3}, {-1, 0, 0}, false, 0},          // pointing away
        {{5, 2, 3}, {1, 0, 0}, false, 0},            // box behind
        {{-5, 5, 3}, {1, 0, 0}, false, 0},           // parallel, outside the y slab
        {{-5, 4, 3}, {1, 0, 0}, true, 5},            // parallel, grazing the top face
        {{-1, -1, -1}, {1, 1, 1}, true, 1.7320508f}, // diagonal into the corner
        {{-1, 5, 3}, {1, -1, 0}, true, 1.4142135f},  // enters through the top
        {{3, 5, 3}, {1, -1, 0}, false, 0},
    };
    for (const auto& c : cases) {
        float d = -1;
        const Ray ray(c.origin, c.dir);
        EXPECT_EQ(kBox.IntersectRay(ray, d), c.hit) << c.origin << " " << c.dir;
        EXPECT_NEAR(d, c.distance, 1e-5f) << c.origin << " " << c.dir;
        EXPECT_EQ(kBox.IntersectRay(ray), c.hit);
        // The point of entry lies on the surface, so the closest point of the box must be that
        // point itself. Misses and starts inside have no such entry.
        if (c.hit && c.distance > 0) {
            EXPECT_TRUE(Near(kBox.ClosestPoint(ray.GetPoint(d)), ray.GetPoint(d), 1e-5f));
        }
    }
}

TEST(BoundsPoint, ClosestPointAndSqrDistance) {
    EXPECT_TRUE(kBox.ClosestPoint(Vector3(1, 1, 1)).Equals(Vector3(1, 1, 1)));
    // Each axis is clamped separately: 5 goes to 2, -3 goes to 0 and 3 stays. The squared distance
    // is then 3 * 3 + 3 * 3 = 18.
    EXPECT_TRUE(kBox.ClosestPoint(Vector3(5, -3, 3)).Equals(Vector3(2, 0, 3)));
    EXPECT_FLOAT_EQ(kBox.SqrDistance(Vector3(5, -3, 3)), 9.0f + 9.0f);
    // A point inside is at distance 0, not at its distance to the nearest face.
    EXPECT_EQ(kBox.SqrDistance(Vector3(1, 1, 1)), 0.0f);
}

TEST(RayBasics, DirectionIsNormalised) {
    const Ray r(Vector3(1, 0, 0), Vector3(0, 0, 10));
    EXPECT_TRUE(r.direction().Equals(Vector3::forward));
    // Had the length 10 been kept, this point would lie at z = 25.
    EXPECT_TRUE(r.GetPoint(2.5f).Equals(Vector3(1, 0, 2.5f)));
    Ray s;
    s.SetDirection(Vector3(3, 4, 0));
    EXPECT_TRUE(Near(s.direction(), Vector3(0.6f, 0.8f, 0), 1e-6f));
}

TEST(PlaneBasics, ConstructionDistanceAndSide) {
    const Plane ground(Vector3(0, 2, 0), Vector3(5, 1, 5));  // y = 1, normal up
    EXPECT_TRUE(ground.normal().Equals(Vector3::up));
    // The stored distance is minus the normal times a point on the plane, so y = 1 gives -1. A
    // point's signed distance is its height plus that: 4 - 1 = 3.
    EXPECT_FLOAT_EQ(ground.distance(), -1.0f);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(0, 4, 0)), 3.0f);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(0, -1, 0)), -2.0f);
    EXPECT_TRUE(ground.GetSide(Vector3(0, 2, 0)));
    // A point exactly on the plane is not on the positive side.
    EXPECT_FALSE(ground.GetSide(Vector3(0, 1, 0)));
    EXPECT_TRUE(ground.SameSide(Vector3(0, 5, 0), Vector3(9, 2, -3)));
    EXPECT_FALSE(ground.SameSide(Vector3(0, 5, 0), Vector3(9, -2, -3)));
    EXPECT_TRUE(Near(ground.ClosestPointOnPlane(Vector3(3, 7, -2)), Vector3(3, 1, -2), 1e-6f));

    // The order of the points sets the direction: the normal is the cross product of the edges to
    // the second and third point, here z with x, giving up. Swapping those two would turn it down.
    const Plane tri(Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0));
    EXPECT_TRUE(Near(tri.normal(), Vector3::up, 1e-6f));
    EXPECT_FLOAT_EQ(tri.distance(), 0.0f);

    // Flipping keeps the same plane but negates normal and distance, so the signed distances
    // change sign.
    Plane f = ground;
    f.Flip();
    EXPECT_TRUE(f.normal().Equals(Vector3::down));
    EXPECT_FLOAT_EQ(f.GetDistanceToPoint(Vector3(0, 4, 0)), -3.0f);
}

TEST(PlaneBasics, Raycast) {
    const Plane ground(Vector3::up, Vector3(0, 1, 0));
    // A plane behind the ray is a miss that still reports the negative distance -5, and a parallel
    // ray reports 0, so callers must check the result before using the distance. In the last row
    // the direction becomes (0.6, -0.8, 0), and falling by 1 takes 1 / 0.8 = 1.25.
    const struct { Vector3 origin, dir; bool hit; float enter; } cases[] = {
        {{0, 6, 0}, {0, -1, 0}, true, 5},
        {{0, 6, 0}, {0, 1, 0}, false, -5},   // plane behind the ray
        {{0, 6, 0}, {1, 0, 0}, false, 0},    // parallel
        {{0, -2, 0}, {0, 1, 0}, true, 3},    // from below
        {{0, 2, 0}, {3, -4, 0}, true, 1.25f},
    };
    for (const auto& c : cases) {
        float enter = 99;
        EXPECT_EQ(ground.Raycast(Ray(c.origin, c.dir), enter), c.hit) << c.origin << " " << c.dir;
        EXPECT_NEAR(enter, c.enter, 1e-5f);
    }
}

TEST(RectBasics, EdgesAndSetters) {
    Rect r(1, 2, 3, 4);
    EXPECT_EQ(r.xMax(), 4.0f);
    EXPECT_EQ(r.yMax(), 6.0f);
    EXPECT_TRUE(r.center().Equals(Vector2(2.5f, 4)));
    // Setting an edge changes the size, while setting the centre below only moves the rectangle: 4
    // by 8 around the origin starts at (-2, -4).
    r.SetXMin(0);  // keeps the right edge
    EXPECT_EQ(r.width(), 4.0f);
    EXPECT_EQ(r.xMax(), 4.0f);
    r.SetYMax(10);
    EXPECT_EQ(r.height(), 8.0f);
    r.SetCenter(Vector2(0, 0));
    EXPECT_TRUE(r.min().Equals(Vector2(-2, -4)));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
    EXPECT_EQ(Rect(1, 2, 3, 4).ToString(), "(x:1.00, y:2.00, width:3.00, height:4.00)");
}

TEST(RectBasics, ContainsExcludesMaxEdges) {
    const Rect r(0, 0, 10, 5);
    // Leaving out the maximum edges means that a point on the border between two adjoining
    // rectangles belongs to just one of them.
    const struct { Vector2 p; bool in; } cases[] = {
        {{0, 0}, true}, {{9.99f, 4.99f}, true}, {{10, 2}, false}, {{5, 5}, false}, {{-0.01f, 1}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(r.Contains(c.p), c.in) << c.p;
    // A negative size puts the start at the far corner: this covers 0 to 10 and 0 to 5, but counts
    // only when the caller passes true to allow it.
    const Rect inverted(10, 5, -10, -5);
    EXPECT_FALSE(inverted.Contains(Vector2(5, 2)));
    EXPECT_TRUE(inverted.Contains(Vector2(5, 2), true));
}

TEST(RectBasics, OverlapsAndNormalizedPoints) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Overlaps(Rect(5, 5, 10, 10)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));  // touching edges do not overlap
    // Put in order, this one spans 11 to 15 and would miss anyway. The next spans 9 to 15 and does
    // overlap, once inverted sizes are allowed.
    EXPECT_FALSE(r.Overlaps(Rect(15, 15, -4, -4)));
    EXPECT_TRUE(r.Overlaps(Rect(15, 15, -6, -6), true));
    EXPECT_TRUE(Rect::NormalizedToPoint(r, Vector2(0.25f, 1)).Equals(Vector2(2.5f, 10)));
    // The result is clamped: y = 20 would be 2 but gives 1.
    EXPECT_TRUE(Rect::PointToNormalized(r, Vector2(5, 20)).Equals(Vector2(0.5f, 1)));
    // A rectangle without size gives 0 instead of dividing by zero.
    EXPECT_TRUE(Rect::PointToNormalized(Rect(3, 3, 0, 0), Vector2(5, 5)).Equals(Vector2(0, 0)));
}

TEST(RectIntBasics, ContainsOverlapsClamp) {
    const RectInt r(0, 0, 4, 3);
    // Cells run from 0 to 3 across and 0 to 2 up, so (3, 2) is the last one inside and x = 4 is
    // already out.
    EXPECT_TRUE(r.Contains(Vector2Int(3, 2)));
    EXPECT_FALSE(r.Contains(Vector2Int(4, 2)));
    EXPECT_TRUE(r.Overlaps(RectInt(3, 2, 5, 5)));
    EXPECT_FALSE(r.Overlaps(RectInt(4, 0, 1, 1)));
    RectInt c(-2, 1, 10, 10);
    // The start in x moves from -2 to 0, then the size is cut to what is left: 4 - 0 = 4 wide and
    // 3 - 1 = 2 high.
    c.ClampToBounds(r);
    EXPECT_EQ(c, RectInt(0, 1, 4, 2));
    // With negative sizes the minimum is the far corner: 5 - 2 = 3 and 5 - 3 = 2.
    EXPECT_EQ(RectInt(5, 5, -2, -3).min(), Vector2Int(3, 2));
}

} // namespace
