// The two ground-plane kd-trees and the side points built on them: answers checked against a brute-force scan
// over seeded point sets, the k-nearest search's early pruning, staleness after objects move, rebuild rate.
#include "game/missions/KdTree2D.h"
#include "game/missions/KdTree2D2.h"
#include "game/missions/NearestSidePointsUtil.h"

#include "tests/support/TestWorld.h"

#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
using Game::Missions::KdTree2D;
using Game::Missions::KdTree2D2;
using Game::Missions::NearestSidePointsUtil;

namespace {

// Squared distances order points just as distances do and spare the root.
float Sqr(const Vector2& a, const Vector2& b) { return (a - b).sqrMagnitude(); }

// A fixed seed repeats the same points on each run, so a failure can be reproduced. The braces
// evaluate x before y, which keeps the sequence of draws defined.
std::vector<Vector2> SeededPoints(unsigned seed, int n, float extent) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> coord(-extent, extent);
    std::vector<Vector2> points;
    for (int i = 0; i < n; ++i) points.push_back({coord(rng), coord(rng)});
    return points;
}

// Returns the squared distance and not the point, so a tree that picks another point at equal
// distance still agrees. An empty set gives the largest float.
float BruteNearest(const std::vector<Vector2>& points, const Vector2& target) {
    float best = std::numeric_limits<float>::max();
    for (const Vector2& p : points) best = std::min(best, Sqr(p, target));
    return best;
}

TEST(KdTree2D2Test, EmptyTreeAnswersNothing) {
    KdTree2D2 tree;
    EXPECT_FALSE(tree.FindClosest({1, 2}).has_value());
    EXPECT_TRUE(tree.FindKClosest2({1, 2}, 3).empty());
    EXPECT_TRUE(tree.GetAllPoints().empty());
    EXPECT_EQ(tree.Count(), 0);
}

TEST(KdTree2D2Test, KBelowOneIsEmpty) {
    KdTree2D2 tree;
    // The tree holds a point, so the empty answers below come from k alone.
    tree.Add({1, 1});
    EXPECT_TRUE(tree.FindKClosest2({0, 0}, 0).empty());
    EXPECT_TRUE(tree.FindKClosest2({0, 0}, -3).empty());
}

TEST(KdTree2D2Test, SmallLayouts) {
    KdTree2D2 single;
    single.Add({3, -4});
    for (const Vector2 target : {Vector2{0, 0}, Vector2{1000, 1000}, Vector2{3, -4}}) {
        EXPECT_EQ(single.FindClosest(target), (Vector2{3, -4}));
        // Asking for five of one point returns that one, without padding or failure.
        EXPECT_EQ(single.FindKClosest2(target, 5), (std::vector<Vector2>{{3, -4}}));
    }

    KdTree2D2 three;
    for (const Vector2 p : {Vector2{0, 0}, Vector2{10, 0}, Vector2{0, 10}}) three.Add(p);
    // From (6, 1) the squared distances are 17 to (10, 0), 37 to (0, 0) and 117 to (0, 10).
    EXPECT_EQ(three.FindClosest({6, 1}), (Vector2{10, 0}));

    KdTree2D2 twins;
    // Equal points are kept as separate entries, both counted and both returned.
    twins.Add({2, 2});
    twins.Add({2, 2});
    EXPECT_EQ(twins.Count(), 2);
    EXPECT_EQ(twins.FindKClosest2({0, 0}, 2).size(), 2u);
}

// Points in increasing x on one line all hang to the right: a chain, still answered right.
TEST(KdTree2D2Test, ChainOfIncreasingXAnswersLikeAScan) {
    // The levels split on x and y in turn. Here x grows and y is equal throughout, and an equal
    // value goes right, so the tree gets as deep as it has points: 200.
    KdTree2D2 tree;
    std::vector<Vector2> points;
    for (int i = 0; i < 200; ++i) points.push_back({static_cast<float>(i), 0.0f});
    for (const Vector2& p : points) tree.Add(p);
    // The targets lie within the line, before its first point and beyond its last.
    for (const Vector2 target : {Vector2{57.3f, 4}, Vector2{-20, 0}, Vector2{400, -9}}) {
        EXPECT_FLOAT_EQ(Sqr(*tree.FindClosest(target), target), BruteNearest(points, target));
    }
    const auto three = tree.FindKClosest2({57.3f, 0}, 3);
    // The distances from 57.3 are 0.3, 0.7 and 1.3, with 59 next at 1.7; the answer is ordered by
    // distance and not by x.
    EXPECT_EQ(three, (std::vector<Vector2>{{57, 0}, {58, 0}, {56, 0}}));
}

// The search prunes against the farthest point it holds although it holds fewer than k: (-10, 0) is never
// looked at, so three are asked for and two come back.
TEST(KdTree2D2Test, KNearestPrunesBeforeTheListIsFull) {
    KdTree2D2 tree;
    for (const Vector2 p : {Vector2{0, 0}, Vector2{-10, 0}, Vector2{5, 0}}) tree.Add(p);
    // The right side is searched first, as the target lies there. Then (0, 0) and (5, 0) are held,
    // the farther one 100 away. The root's split is also 100 away, so the left side can't come
    // closer than what is held and is skipped.
    EXPECT_EQ(tree.FindKClosest2({100, 0}, 3), (std::vector<Vector2>{{5, 0}, {0, 0}}));
}

TEST(KdTree2D2Test, SeededSetsAgreeWithABruteForceScan) {
    for (unsigned seed : {1u, 7u, 42u, 2024u}) {
        const auto points = SeededPoints(seed, 800, 500.0f);
        KdTree2D2 tree;
        for (const Vector2& p : points) tree.Add(p);
        ASSERT_EQ(tree.Count(), 800);
        // The shifted seed gives targets unrelated to the points, and the wider extent of 600
        // against 500 allows targets outside the area they cover.
        const auto targets = SeededPoints(seed + 100, 60, 600.0f);
        for (const Vector2& t : targets) {
            const float nearest = BruteNearest(points, t);
            EXPECT_FLOAT_EQ(Sqr(*tree.FindClosest(t), t), nearest) << seed;
            // k = 1 is exact; for larger k the first is still the nearest, the list sorted and drawn from the set.
            ASSERT_EQ(tree.FindKClosest2(t, 1).size(), 1u);
            EXPECT_FLOAT_EQ(Sqr(tree.FindKClosest2(t, 1)[0], t), nearest);
            const auto seven = tree.FindKClosest2(t, 7);
            ASSERT_FALSE(seven.empty());
            // Seven is an upper bound and not a promise, because the early pruning may return
            // fewer.
            EXPECT_LE(seven.size(), 7u);
            EXPECT_FLOAT_EQ(Sqr(seven[0], t), nearest);
            // The order is by distance from the target, so the comparison has to measure from t.
            EXPECT_TRUE(std::is_sorted(seven.begin(), seven.end(),
                                       [&](const Vector2& a, const Vector2& b) { return Sqr(a, t) < Sqr(b, t); }));
            for (const Vector2& p : seven) EXPECT_NE(std::find(points.begin(), points.end(), p), points.end());
        }
    }
}

TEST(KdTree2D2Test, PreOrderListingAndCopiesKeepTheShape) {
    KdTree2D2 tree;
    // Root (5,5); (2,1) and (1,9) left of it, (2,1) splitting on y; (8,0) right.
    for (const Vector2 p : {Vector2{5, 5}, Vector2{8, 0}, Vector2{2, 1}, Vector2{1, 9}}) tree.Add(p);
    // A node comes before its left side and that before its right, so (8, 0) is last although it
    // was inserted second.
    const std::vector<Vector2> preOrder{{5, 5}, {2, 1}, {1, 9}, {8, 0}};
    EXPECT_EQ(tree.GetAllPoints(), preOrder);
    KdTree2D2 copy(tree);
    EXPECT_EQ(copy.GetAllPoints(), preOrder);
    EXPECT_EQ(copy.Count(), 4);
}

class KdTree2DTest : public Engine::Testing::TestWorld {
protected:
    // The ground coordinates come first and the height last, unlike the x, y, z order of the
    // position it sets.
    Transform* Point(float x, float z, float y = 0.0f) {
        Transform* t = CreateObject("P" + std::to_string(made++))->transform();
        t->SetPosition({x, y, z});
        return t;
    }
    // Leaves out y as the tree does, so it can be compared with a scan over 2D points whose second
    // coordinate is z.
    static float GroundSqr(const Transform* t, const Vector3& p) {
        const Vector3 q = t->position();
        return (q.x - p.x) * (q.x - p.x) + (q.z - p.z) * (q.z - p.z);
    }
    int made = 0;
};

TEST_F(KdTree2DTest, EmptyTreeFindsNothingAndKeepsItsAverages) {
    KdTree2D<Transform> tree;
    EXPECT_EQ(tree.FindClosest({1, 2, 3}), nullptr);
    EXPECT_TRUE(tree.FindClose({1, 2, 3}).empty());
    // A negative index throws here because there is no first element to fall back on; a filled
    // tree answers it with its first.
    EXPECT_THROW(tree[-1], Engine::OutOfRangeError);
    // Searches on an empty tree leave both averages at zero.
    EXPECT_EQ(tree.AverageSearchLength(), 0.0f);
    EXPECT_EQ(tree.AverageSearchDeep(), 0.0f);
}

TEST_F(KdTree2DTest, SeededSetsAgreeWithABruteForceScan) {
    const auto points = SeededPoints(99, 300, 200.0f);
    std::vector<Transform*> all;
    for (const Vector2& p : points) all.push_back(Point(p.x, p.y));
    KdTree2D<Transform> tree;
    tree.AddAll(all);
    ASSERT_EQ(tree.Count(), 300);
    for (const Vector2& t : SeededPoints(5, 80, 250.0f)) {
        // The height of 50, with every point at 0, must not influence the answer.
        const Vector3 at{t.x, 50.0f, t.y};
        Transform* found = tree.FindClosest(at);
        ASSERT_NE(found, nullptr);
        EXPECT_FLOAT_EQ(GroundSqr(found, at), BruteNearest(points, t));
        // The visit trace ends no later than where the answer was found and never repeats a node.
        const auto trace = tree.FindClose(at);
        EXPECT_NE(std::find(trace.begin(), trace.end(), found), trace.end());
        // Sorting a copy by address puts repeated nodes side by side, where adjacent_find detects
        // them.
        std::vector<Transform*> sorted = trace;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    }
    EXPECT_GT(tree.AverageSearchLength(), 0.0f);
}

TEST_F(KdTree2DTest, HeightsNeverMatter) {
    KdTree2D<Transform> tree;
    Transform* low = Point(0, 0, -100);
    Transform* far = Point(3, 0, 0);
    tree.Add(low);
    tree.Add(far);
    // On the ground low is 0.5 away and far 2.5. Measured in space, low would be about 600 away
    // and far about 500, so counting heights would turn the answer round.
    EXPECT_EQ(tree.FindClosest({0.5f, 500.0f, 0}), low);
}

TEST_F(KdTree2DTest, IndexerWalksTheInsertionOrder) {
    KdTree2D<Transform> tree;
    Transform* a = Point(5, 5);
    Transform* b = Point(1, 1);
    Transform* c = Point(9, 2);
    tree.AddAll({a, b, c});
    EXPECT_EQ(tree[0], a);
    EXPECT_EQ(tree[2], c);
    // A negative index is clamped to the first element, whereas an index equal to the count
    // throws.
    EXPECT_EQ(tree[-5], a);
    EXPECT_THROW(tree[3], Engine::OutOfRangeError);
    EXPECT_EQ(tree.ToList(), (std::vector<Transform*>{a, b, c}));
    std::vector<Transform*> walked;
    for (Transform* t : tree) walked.push_back(t);
    EXPECT_EQ(walked, tree.ToList());
    // Find returns the match itself, CountAll a number and FindAll another tree, which keeps the
    // insertion order.
    EXPECT_EQ(tree.Find([&](Transform* t) { return t->position().x < 2; }), b);
    EXPECT_EQ(tree.CountAll([&](Transform* t) { return t->position().x > 2; }), 2);
    EXPECT_EQ(tree.FindAll([&](Transform* t) { return t != b; }).ToList(), (std::vector<Transform*>{a, c}));
}

TEST_F(KdTree2DTest, RemovalsKeepTheOrderAndRebuild) {
    KdTree2D<Transform> tree;
    Transform* a = Point(0, 0);
    Transform* b = Point(10, 0);
    Transform* c = Point(-10, 0);
    Transform* d = Point(4, 4);
    tree.AddAll({a, b, c, d});
    const auto trace = tree.FindClose({9, 0, 0});
    tree.RemoveAll([](Transform*) { return false; });
    EXPECT_EQ(tree.ToList(), (std::vector<Transform*>{a, b, c, d}));
    // The same trace, and not just the same list, shows that a removal matching nothing leaves the
    // search path as it was.
    EXPECT_EQ(tree.FindClose({9, 0, 0}), trace);

    // Unlike the indexer, RemoveAt doesn't clamp a negative index. Both failures leave the tree
    // whole, as the count shows.
    EXPECT_THROW(tree.RemoveAt(4), Engine::OutOfRangeError);
    EXPECT_THROW(tree.RemoveAt(-1), Engine::OutOfRangeError);
    EXPECT_EQ(tree.Count(), 4);

    tree.RemoveAt(1);
    EXPECT_EQ(tree.ToList(), (std::vector<Transform*>{a, c, d}));
    // With b gone, d at (4, 4) is nearest to (9, 0): 41 squared, against 81 for a and 361 for c.
    EXPECT_EQ(tree.FindClosest({9, 0, 0}), d);
    tree.RemoveAll([&](Transform* t) { return t == a; });
    EXPECT_EQ(tree.ToList(), (std::vector<Transform*>{c, d}));
    EXPECT_EQ(tree.Count(), 2);
    // Of the two left, d is at 32 squared and c at 100.
    EXPECT_EQ(tree.FindClosest({0, 0, 0}), d);
    tree.Clear();
    EXPECT_EQ(tree.Count(), 0);
    EXPECT_EQ(tree.FindClosest({0, 0, 0}), nullptr);
}

// b sits right of the root; moved to x = -1 it is left of it, but the old shape never looks there.
TEST_F(KdTree2DTest, MovedObjectsAreStaleUntilUpdatePositions) {
    KdTree2D<Transform> tree;
    Transform* a = Point(0, 0);
    Transform* b = Point(10, 0);
    tree.AddAll({a, b});
    b->SetPosition({-1, 0, 0});
    // The search goes left of a and finds nothing there. The split at x = 0 is 2 away, no nearer
    // than a itself, so the right side, where b still hangs, is skipped although b is now 1 away.
    EXPECT_EQ(tree.FindClosest({-2, 0, 0}), a);
    tree.UpdatePositions();
    EXPECT_EQ(tree.FindClosest({-2, 0, 0}), b);
    // The rebuild changes the shape and not the insertion order, so indices stay valid.
    EXPECT_EQ(tree.ToList(), (std::vector<Transform*>{a, b}));
    EXPECT_EQ(tree[1], b);
}

TEST_F(KdTree2DTest, RateTwoRebuildsAtMostEveryHalfSecond) {
    KdTree2D<Transform> tree;
    Transform* a = Point(0, 0);
    Transform* b = Point(10, 0);
    tree.AddAll({a, b});
    // Moves b across the split without a rebuild and reports whether the tree still answers a. It
    // needs a tree last built with b to the right of a; the assertions on it make sure the later
    // checks start from a stale tree.
    const auto staleToB = [&] {
        b->SetPosition({-1, 0, 0});
        return tree.FindClosest({-2, 0, 0}) == a;
    };
    // Never rebuilt: the first timed call rebuilds at once.
    ASSERT_TRUE(staleToB());
    // The argument is a rate per second, so 2 means at least 0.5 s between rebuilds.
    tree.UpdatePositions(2.0f);
    EXPECT_EQ(tree.FindClosest({-2, 0, 0}), b);

    // Back to the right of a's split, then moved left again: only a rebuild finds it.
    b->SetPosition({10, 0, 0});
    // The call without a rate rebuilds at once, although no time has passed since the timed
    // rebuild.
    tree.UpdatePositions();
    RunFor(0.2);
    ASSERT_TRUE(staleToB());
    tree.UpdatePositions(2.0f);  // 0.2 s after the last timed rebuild
    EXPECT_EQ(tree.FindClosest({-2, 0, 0}), a);
    RunFor(0.2);
    tree.UpdatePositions(2.0f);  // 0.4 s
    EXPECT_EQ(tree.FindClosest({-2, 0, 0}), a);
    RunFor(0.1);
    // The wait is measured from the last rebuild and not from the last call: a refused call
    // doesn't restart it, or the one 0.1 s ago would block this one.
    tree.UpdatePositions(2.0f);  // 0.5 s
    EXPECT_EQ(tree.FindClosest({-2, 0, 0}), b);
}

class NearestSidePointsUtilTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        util = CreateWith<NearestSidePointsUtil>("SidePoints");
        // Two points hang under the single parent and one under the list of further parents, so a
        // count of 3 shows that both sources were read.
        util->pointPar = CreateObject("Points")->transform();
        Engine::GameObject* more = CreateObject("MorePoints");
        util->multiPointPars = {more->transform()};
        AddPoint(util->pointPar.Get(), 0, 0);
        AddPoint(util->pointPar.Get(), 50, 0);
        AddPoint(more->transform(), 0, 30);
        hero = CreateObject("Hero")->transform();
    }
    // Each point is a child of its parent. The height of 7 has no effect, since the side points
    // use x and z.
    void AddPoint(Transform* parent, float x, float z) {
        CreateObject("Side", parent->gameObject())->transform()->SetPosition({x, 7, z});
    }
    NearestSidePointsUtil* util = nullptr;
    Transform* hero = nullptr;
};

TEST_F(NearestSidePointsUtilTest, BuildsFromEveryParentInOrder) {
    util->init2();
    EXPECT_TRUE(util->initializedB);
    EXPECT_EQ(util->kdTree_2.Count(), 3);
    hero->SetPosition({1, 0, 29});
    // From (1, 29) the point (0, 30) is nearest, at 2 squared; it comes from the second parent.
    EXPECT_EQ(util->getMultiPoints(hero, 1), (std::vector<Vector2>{{0, 30}}));
    // The query leaves the hero's x and z in target.
    EXPECT_EQ(util->target, (Vector2{1, 29}));
    // A second build starts afresh rather than adding the points twice.
    util->init2();
    EXPECT_EQ(util->kdTree_2.Count(), 3);
}

TEST_F(NearestSidePointsUtilTest, BuildsFiveSecondsAfterStart) {
    // One step lets the component start, since its five seconds count from there; 4.9 s and 5.1 s
    // then enclose the build.
    Step();
    EXPECT_FALSE(util->initializedB);
    RunFor(4.9);
    EXPECT_FALSE(util->initializedB);
    RunFor(0.2);
    EXPECT_TRUE(util->initializedB);
    EXPECT_EQ(util->kdTree_2.Count(), 3);
}

TEST_F(NearestSidePointsUtilTest, AnEarlyQueryBuildsAtOnceAndTheTimedBuildLeavesIt) {
    Step();
    hero->SetPosition({49, 0, 0});
    // Only the front is compared: it is the nearest, while the number returned for k = 7 is not
    // fixed.
    EXPECT_EQ(util->getMultiPoints(hero, 7).front(), (Vector2{50, 0}));
    EXPECT_TRUE(util->initializedB);
    // Added after the build as a probe: a second build by the timer would count 4.
    AddPoint(util->pointPar.Get(), 49, 1);
    // Runs beyond the five seconds, so the timed build has had its turn and left the existing tree
    // alone.
    RunFor(5.5);
    EXPECT_EQ(util->kdTree_2.Count(), 3);
}

}  // namespace
