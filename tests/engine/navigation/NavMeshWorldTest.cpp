// The navigation world on small hand-made worlds: build, paths, areas, nearest points, mesh rays.
#include "tests/engine/navigation/NavTestWorlds.h"

#include "engine/core/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

using namespace NavTest;
using Engine::NavMeshHit;
using Engine::NavMeshPath;
using Engine::NavMeshPathStatus;
using Engine::NavMeshWorld;

namespace {

// Builds small navigation worlds from boxes, walls and meshes, then compares the answers to
// queries with distances worked out from that geometry. Sources go in under a key, Build turns
// them into tiles, and path, sample, raycast and edge queries read the result, so a changed source
// counts only after the next Build. WorldTest supplies a named-area world, a running key and a
// reusable path; tests that compare several worlds create their own. Expected positions lie about
// half a metre off walls and floor edges, because the mesh stops an agent radius short of them.
// Tolerances absorb the voxel rounding.
constexpr int kRoads = 3;
constexpr int kWater = 4;
// NaN makes every ordered comparison false, so a range check such as d < 0 does not catch it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// GoogleTest creates a new fixture object for each test, so sources, costs and keys never leak
// between tests. Within a test, path is overwritten by each CalculatePath, so check one result
// before asking for the next.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.SetBuildThreads(1);
        world.SetAreaName(kRoads, "Roads");
        world.SetAreaName(kWater, "Water");
    }
    // Keys run 1, 2, 3 in call order. A test that later replaces or removes a source calls
    // SetSource with a key of its own, because this helper does not return the one it used.
    void Add(const Engine::NavMeshBuildSource& s) { world.SetSource(nextKey++, s); }
    NavMeshWorld world;
    std::uint64_t nextKey = 1;
    NavMeshPath path;
};

TEST_F(WorldTest, BuiltInAndNamedAreasAreFoundByName) {
    EXPECT_EQ(world.GetAreaFromName("Walkable"), 0);
    EXPECT_EQ(world.GetAreaFromName("Not Walkable"), 1);
    EXPECT_EQ(world.GetAreaFromName("Jump"), 2);
    EXPECT_EQ(world.GetAreaFromName("Roads"), kRoads);
    EXPECT_EQ(world.GetAreaFromName("Water"), kWater);
    EXPECT_EQ(world.GetAreaFromName("Lava"), -1);
    EXPECT_EQ(world.GetAreaFromName(""), -1);
    // The cost of Jump is 2 from the start; SetUp only names areas and sets no costs.
    EXPECT_FLOAT_EQ(world.GetAreaCost(2), 2.0f);
}

TEST_F(WorldTest, NamingAreasRejectsBuiltInsDuplicatesAndOutOfRange) {
    EXPECT_THROW(world.SetAreaName(0, "Floor"), Engine::Error);
    EXPECT_THROW(world.SetAreaName(16, "Far"), Engine::Error);
    // SetUp has already given this name to area 3, so area 5 cannot take it.
    EXPECT_THROW(world.SetAreaName(5, "Roads"), Engine::Error);
    EXPECT_THROW(world.SetAreaName(5, ""), Engine::Error);
    EXPECT_NO_THROW(world.SetAreaName(kRoads, "Roads"));  // renaming to its own name is fine
}

TEST_F(WorldTest, PathGoesAroundAWall) {
    Add(Floor(30));
    Add(WallX(-12, 12));
    ASSERT_TRUE(world.Build().ok);

    ASSERT_TRUE(world.CalculatePath({0, 0, -5}, {0, 0, 5}, AllAreas(), path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.cornerCount(), 3);
    EXPECT_NEAR(path.corners().front().z, -5, 0.2f);
    EXPECT_NEAR(path.corners().back().z, 5, 0.2f);
    // The wall is never crossed, so the way is far longer than 10 m.
    EXPECT_FALSE(PathCrossesRect(path, -12.0f, 12.0f, -0.5f, 0.5f));
    // Half the way is at least the long side of a 12 by 5 triangle, which is 13 m. The bound is
    // therefore 2 * 13 - 1 = 25 m, where the 1 m is slack.
    EXPECT_GT(PathLength(path), 2 * std::sqrt(12.0f * 12.0f + 5.0f * 5.0f) - 1.0f);
}

TEST_F(WorldTest, BlockedGoalGivesPartialPathEndingAtTheWall) {
    Add(Floor(30));
    Add(WallX(-20, 20));  // from edge to edge
    ASSERT_TRUE(world.Build().ok);

    // A blocked goal still returns true; only the status tells a partial path from a complete one.
    ASSERT_TRUE(world.CalculatePath({0, 0, -5}, {0, 0, 5}, AllAreas(), path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    ASSERT_GE(path.cornerCount(), 2);
    const Vector3 end = path.corners().back();
    // The near face of the wall is at z = -0.5, so the path must end in front of it and not inside
    // it.
    EXPECT_LT(end.z, -0.5f);
    EXPECT_GT(end.z, -2.0f);  // as close to the goal as the wall lets it
}

struct RoadCase {
    const char* name;
    bool asModifier;  // road strip marked by a volume, or a thin slab of road
};

void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }

// Takes WithParamInterface and not TestWithParam, because the latter also derives from
// ::testing::Test and would give the class that base twice.
class RoadStripTest : public WorldTest, public ::testing::WithParamInterface<RoadCase> {};

// The strip is centred at x = -2.5 and 25 m wide, so it covers x from -15 to 10 and z from -2 to
// 2. Both ways of marking the road must give the same results.
TEST_P(RoadStripTest, MaskWithoutRoadsAvoidsTheStrip) {
    Add(Floor(30));
    // Road across the floor except a 5 m way round at x > 10.
    if (GetParam().asModifier)
        Add(Modifier({-2.5f, 0, 0}, {25, 2, 4}, kRoads));
    else
        Add(Box({-2.5f, 0.05f, 0}, {25, 0.1f, 4}, kRoads));
    ASSERT_TRUE(world.Build().ok);

    ASSERT_TRUE(world.CalculatePath({0, 0, -8}, {0, 0, 8}, AllAreas(), path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // From z = -8 to 8 is 16 m, which leaves half a metre of slack.
    EXPECT_LT(PathLength(path), 16.5f);  // straight across the road

    ASSERT_TRUE(world.CalculatePath({0, 0, -8}, {0, 0, 8}, Without(kRoads), path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // The rectangle is 0.2 m smaller than the strip on its open sides, so a corner rounded to a
    // voxel at the border does not count as crossing.
    EXPECT_FALSE(PathCrossesRect(path, -15.0f, 9.8f, -1.8f, 1.8f));
    // Round the strip's end at x = 10 is about 11.7 + 4 + 11.7 = 27.3 m, so 24 m separates the
    // detour from the 16 m straight line.
    EXPECT_GT(PathLength(path), 24.0f);

    // Where the way round is closed, the road-less query cannot get across.
    Add(Box({12.5f, 1.5f, 0}, {5, 3, 1}));
    // The added box fills x from 10 to 15, the whole way round, and it takes this second build to
    // close it.
    world.Build();
    ASSERT_TRUE(world.CalculatePath({0, 0, -8}, {0, 0, 8}, Without(kRoads), path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
}

INSTANTIATE_TEST_SUITE_P(Strips, RoadStripTest,
                         ::testing::Values(RoadCase{"Modifier", true}, RoadCase{"Slab", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTest, ExpensiveAreaIsWalkedAroundWhenTheDetourIsCheaper) {
    Add(Floor(30));
    Add(Modifier({-2.5f, 0, 0}, {25, 2, 4}, kRoads));
    ASSERT_TRUE(world.Build().ok);
    // Set after Build and without another one: costs are applied by the query and are not baked
    // into the tiles. Straight across costs 12 + 4 * 20 = 92 against about 27 for the detour.
    world.SetAreaCost(kRoads, 20.0f);
    ASSERT_TRUE(world.CalculatePath({0, 0, -8}, {0, 0, 8}, AllAreas(), path));
    EXPECT_FALSE(PathCrossesRect(path, -15.0f, 9.8f, -1.8f, 1.8f));

    // The filter's own cost wins over the area's.
    Engine::NavMeshQueryFilter cheap = AllAreas();
    // At cost 1 the straight 16 m is cheaper again, although the world still says 20 for this
    // area.
    cheap.SetAreaCost(kRoads, 1.0f);
    ASSERT_TRUE(world.CalculatePath({0, 0, -8}, {0, 0, 8}, cheap, path));
    EXPECT_LT(PathLength(path), 16.5f);
}

TEST_F(WorldTest, NotWalkableSourceBlocksWithoutBeingWalkable) {
    Add(Floor(30));
    Add(Box({0, 0.25f, 0}, {40, 0.5f, 2}, 1));  // a low "Not Walkable" bar across the floor
    ASSERT_TRUE(world.Build().ok);
    NavMeshHit hit;
    // The point is level with the top of the bar and the floor is 0.5 m below, out of the 0.3 m
    // reach. Only a walkable bar top could answer here.
    EXPECT_FALSE(world.SamplePosition({0, 0.5f, 0}, hit, 0.3f, AllAreas()));
    // The bar is 40 m long on a 30 m floor, so there is no way round its ends.
    ASSERT_TRUE(world.CalculatePath({0, 0, -5}, {0, 0, 5}, AllAreas(), path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
}

struct SampleCase {
    const char* name;
    Vector3 query;
    float maxDistance;
    bool found;
    Vector3 expected;  // when found
};

void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.name; }

class SamplePositionTest : public WorldTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(SamplePositionTest, NearestPointWithinDistance) {
    Add(Floor(30));
    Add(WallX(-12, 12));
    ASSERT_TRUE(world.Build().ok);
    const SampleCase& c = GetParam();
    NavMeshHit hit;
    EXPECT_EQ(world.SamplePosition(c.query, hit, c.maxDistance, AllAreas()), c.found);
    // The hit flag must agree with the return value, on a miss as well.
    EXPECT_EQ(hit.hit, c.found);
    if (c.found) {
        EXPECT_NEAR(hit.position.x, c.expected.x, 0.25f);
        EXPECT_NEAR(hit.position.y, c.expected.y, 0.25f);
        EXPECT_NEAR(hit.position.z, c.expected.z, 0.25f);
        // The distance is the full 3D one, so height above the floor counts towards maxDistance.
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.query, hit.position), 1e-3f);
        // The mask is a bit and not an area index: Walkable is area 0, which gives 1 << 0 = 1.
        EXPECT_EQ(hit.mask, 1);  // Walkable
    } else {
        EXPECT_FALSE(std::isfinite(hit.distance));
    }
}

// Points 2.5 m above the floor are found with a reach of 3 and missed with 2. From z = 0.2 inside
// the wall the nearer side is z = 1, 0.8 m away, against 1.2 m to z = -1. The floor ends at x = 15
// but its mesh at 14.5, so a start at 16.5 has 2 m to cover.
INSTANTIATE_TEST_SUITE_P(
    Cases, SamplePositionTest,
    ::testing::Values(SampleCase{"OnTheFloor", {3, 0, 4}, 1, true, {3, 0, 4}},
                      SampleCase{"AboveTheFloor", {3, 2.5f, 4}, 3, true, {3, 0, 4}},
                      SampleCase{"TooHighForTheDistance", {3, 2.5f, 4}, 2, false, {}},
                      SampleCase{"InsideTheWallSnapsBesideIt", {0, 0, 0.2f}, 2, true, {0, 0, 1.0f}},
                      SampleCase{"PastTheFloorEdge", {16.5f, 0, 0}, 3, true, {14.5f, 0, 0}},
                      SampleCase{"FarOffTheMesh", {1000, 0, 1000}, 10, false, {}},
                      SampleCase{"NaNPoint", {kNaN, 0, 0}, 10, false, {}},
                      SampleCase{"NaNDistance", {0, 0, 5}, kNaN, false, {}},
                      SampleCase{"NegativeDistance", {0, 0, 5}, -1, false, {}},
                      SampleCase{"InfiniteDistance", {0, 0, 5}, kInf, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTest, RaycastStopsAtTheWallAndPassesOpenFloor) {
    Add(Floor(30));
    Add(WallX(-12, 12));
    ASSERT_TRUE(world.Build().ok);
    NavMeshHit hit;
    // True means the ray was blocked, not that it got through.
    EXPECT_TRUE(world.Raycast({0, 0, -5}, {0, 0, 5}, hit, AllAreas()));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.z, -1.0f, 0.25f);  // wall face minus the agent radius
    EXPECT_NEAR(hit.distance, 4.0f, 0.3f);
    // The normal points back at the side the ray came from, here towards negative z.
    EXPECT_LT(hit.normal.z, -0.9f);

    // The wall ends at x = -12 and the floor at -15. Half a metre off each leaves -14.5 to -12.5
    // open, and the ray runs down the middle of it.
    EXPECT_FALSE(world.Raycast({-13.5f, 0, -5}, {-13.5f, 0, 5}, hit, AllAreas()));  // the gap beside the wall
    EXPECT_FALSE(hit.hit);
    // With nothing in the way, the reported position is the end of the ray.
    EXPECT_NEAR(hit.position.z, 5, 0.05f);

    // Starting off the mesh is blocked where it starts.
    EXPECT_TRUE(world.Raycast({500, 0, 500}, {0, 0, 0}, hit, AllAreas()));
    EXPECT_FLOAT_EQ(hit.distance, 0.0f);
    EXPECT_TRUE(world.Raycast({kNaN, 0, 0}, {0, 0, 0}, hit, AllAreas()));
}

TEST_F(WorldTest, ClosestEdgeIsTheWallFace) {
    Add(Floor(30));
    Add(WallX(-12, 12));
    ASSERT_TRUE(world.Build().ok);
    NavMeshHit hit;
    ASSERT_TRUE(world.FindClosestEdge({0, 0, -3}, hit, AllAreas()));
    // From z = -3 to the mesh edge at z = -1 is 2 m; the edge lies an agent radius before the wall
    // itself.
    EXPECT_NEAR(hit.distance, 2.0f, 0.3f);
    EXPECT_NEAR(hit.position.z, -1.0f, 0.3f);
    EXPECT_LT(hit.normal.z, -0.9f);
    EXPECT_FALSE(world.FindClosestEdge({1000, 0, 0}, hit, AllAreas()));
    EXPECT_FALSE(world.FindClosestEdge({kNaN, 0, 0}, hit, AllAreas()));
}

TEST_F(WorldTest, EmptyWorldAnswersEveryQueryWithAClearFailure) {
    const auto report = world.Build();
    // Building nothing is a success with zero tiles, so ok does not mean that there is a mesh to
    // query.
    EXPECT_TRUE(report.ok);
    EXPECT_EQ(report.tilesBuilt, 0);
    EXPECT_FALSE(world.HasMesh());
    EXPECT_FALSE(world.CalculatePath({0, 0, 0}, {1, 0, 1}, AllAreas(), path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    EXPECT_EQ(path.cornerCount(), 0);
    NavMeshHit hit;
    EXPECT_FALSE(world.SamplePosition({0, 0, 0}, hit, 100, AllAreas()));
    EXPECT_FALSE(world.FindClosestEdge({0, 0, 0}, hit, AllAreas()));
    // Raycast answers true here because a ray with no mesh to start on counts as blocked.
    EXPECT_TRUE(world.Raycast({0, 0, 0}, {1, 0, 0}, hit, AllAreas()));
    // Unknown agent type: same answers.
    EXPECT_FALSE(world.CalculatePath({0, 0, 0}, {1, 0, 1}, AllAreas(42), path));
}

TEST_F(WorldTest, QueriesWithEndsOffTheMeshOrNotFiniteAreInvalid) {
    Add(Floor(30));
    ASSERT_TRUE(world.Build().ok);
    // Off-mesh and non-finite points are each tried as the start and as the end. The point at y =
    // 50 is straight above the floor, but too high to count as being on it.
    const Vector3 cases[][2] = {{{0, 0, 0}, {500, 0, 0}},  {{500, 0, 0}, {0, 0, 0}},   {{0, 0, 0}, {0, 50, 0}},
                                {{kNaN, 0, 0}, {1, 0, 1}}, {{0, 0, 0}, {1, kInf, 1}}, {{0, -kInf, 0}, {1, 0, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0].ToString() + " -> " + c[1].ToString());
        EXPECT_FALSE(world.CalculatePath(c[0], c[1], AllAreas(), path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
        EXPECT_EQ(path.cornerCount(), 0);
    }
}

TEST_F(WorldTest, CornersCopyIntoACallerBufferUpToItsSize) {
    Add(Floor(30));
    Add(WallX(-12, 12));
    ASSERT_TRUE(world.Build().ok);
    ASSERT_TRUE(world.CalculatePath({0, 0, -5}, {0, 0, 5}, AllAreas(), path));
    const int n = path.cornerCount();
    Vector3 buffer[64];
    EXPECT_EQ(path.GetCornersNonAlloc(buffer, 64), n);
    EXPECT_TRUE(buffer[n - 1].Equals(path.corners().back()));
    Vector3 small[2];
    // The result is the number of corners written, not the number the path has, so a full buffer
    // may mean a shortened copy.
    EXPECT_EQ(path.GetCornersNonAlloc(small, 2), 2);
    EXPECT_TRUE(small[1].Equals(path.corners()[1]));
    EXPECT_EQ(path.GetCornersNonAlloc(nullptr, 5), 0);
    EXPECT_EQ(path.GetCornersNonAlloc(buffer, -1), 0);
    // Clearing also resets the status, so an emptied path cannot pass for a complete one.
    path.ClearCorners();
    EXPECT_EQ(path.cornerCount(), 0);
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
}

TEST_F(WorldTest, OnlyChangedSourcesRebuildAndOnlyTheirTiles) {
    world.UpdateSettings([] {
        Engine::NavMeshBuildSettings s;
        s.overrideTileSize = true;
        s.tileSize = 32;  // 5.3 m tiles: the 60 m floor is 12 x 12 tiles
        return s;
    }());
    world.SetSource(1, Floor(60));
    world.SetSource(2, WallX(-12, 12));
    const auto first = world.Build();
    ASSERT_TRUE(first.ok);
    EXPECT_GE(first.tilesBuilt, 144);
    EXPECT_FALSE(world.NeedsBuild());

    world.SetSource(2, WallX(-12, 12));  // same again
    // Setting an equal source under the same key is not a change, so callers may resubmit
    // everything without causing a rebuild.
    EXPECT_FALSE(world.NeedsBuild());

    ASSERT_TRUE(world.CalculatePath({0, 0, -5}, {0, 0, 5}, AllAreas(), path));
    EXPECT_GT(PathLength(path), 20.0f);
    world.RemoveSource(2);
    // Removal only marks the affected tiles; the mesh keeps the wall until the next Build.
    EXPECT_TRUE(world.NeedsBuild());
    const auto second = world.Build();
    EXPECT_LT(second.tilesBuilt, 30);  // the wall's tiles and their neighbours only
    ASSERT_TRUE(world.CalculatePath({0, 0, -5}, {0, 0, 5}, AllAreas(), path));
    // With the wall gone the path is one straight segment, so only its start and end remain as
    // corners.
    EXPECT_EQ(path.cornerCount(), 2);
    EXPECT_NEAR(PathLength(path), 10.0f, 0.1f);
}

TEST_F(WorldTest, SourcesFarApartGrowTheMeshAndKeepEarlierTiles) {
    Engine::NavMeshBuildSettings small = world.GetSettingsByID(0);
    small.overrideTileSize = true;
    small.tileSize = 16;  // many tiles per floor, so the new floors overflow the first mesh's room
    world.UpdateSettings(small);
    Add(Floor(30));
    ASSERT_TRUE(world.Build().ok);
    const auto generation = world.meshGeneration();
    // Each box is 1 m thick and centred at y = -0.5, which puts its top at y = 0. The last one is
    // at x = 1200, where a later query looks.
    for (int i = 1; i <= 6; ++i) Add(Box({i * 200.0f, -0.5f, 0}, {30, 1, 30}));
    ASSERT_TRUE(world.Build().ok);
    EXPECT_NE(world.meshGeneration(), generation);  // recreated with more room
    NavMeshHit hit;
    // The first floor must still answer after the mesh was recreated, although its source did not
    // change.
    EXPECT_TRUE(world.SamplePosition({0, 0, 0}, hit, 1, AllAreas()));
    EXPECT_TRUE(world.SamplePosition({1200, 0, 0}, hit, 1, AllAreas()));
    EXPECT_TRUE(world.CalculatePath({-5, 0, 0}, {5, 0, 0}, AllAreas(), path));
}

TEST_F(WorldTest, BrokenSourcesAreSkipped) {
    Add(Floor(30));
    Engine::NavMeshBuildSource nanBox = Box({kNaN, 0, 0}, {1, 1, 1});
    Add(nanBox);
    Engine::NavMeshBuildSource noMesh;
    noMesh.shape = Engine::NavMeshBuildSourceShape::Mesh;
    Add(noMesh);
    auto mesh = std::make_shared<Engine::NavMeshSourceMesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}};
    mesh->indices = {0, 1, 7, 0, 1};  // out of range and a dangling pair
    Engine::NavMeshBuildSource badMesh;
    badMesh.shape = Engine::NavMeshBuildSourceShape::Mesh;
    badMesh.sourceMesh = mesh;
    Add(badMesh);
    // One unusable source must not fail the build or cost the good floor its mesh.
    EXPECT_TRUE(world.Build().ok);
    EXPECT_TRUE(world.CalculatePath({-5, 0, 0}, {5, 0, 0}, AllAreas(), path));
}

TEST_F(WorldTest, MeshSourceIsWalkableWhicheverWayItIsWound) {
    for (const bool clockwise : {true, false}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
        NavMeshWorld w;
        w.SetBuildThreads(1);
        auto mesh = std::make_shared<Engine::NavMeshSourceMesh>();
        mesh->vertices = {{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}};
        // Swapping the last two indices of each triangle turns its normal over while covering the
        // same square.
        mesh->indices = clockwise ? std::vector<int>{0, 1, 2, 0, 2, 3} : std::vector<int>{0, 2, 1, 0, 3, 2};
        Engine::NavMeshBuildSource s;
        s.shape = Engine::NavMeshBuildSourceShape::Mesh;
        s.sourceMesh = mesh;
        // The vertices are local, so the query below at x = 100, y = 2 succeeds only if the
        // transform is applied to them.
        s.transform = Engine::Matrix4x4::TRS({100, 2, 0}, Engine::Quaternion::identity, Vector3::one);
        w.SetSource(1, s);
        ASSERT_TRUE(w.Build().ok);
        NavMeshHit hit;
        ASSERT_TRUE(w.SamplePosition({100, 2, 0}, hit, 0.5f, AllAreas()));
        EXPECT_NEAR(hit.position.y, 2.0f, 0.2f);
    }
}

TEST_F(WorldTest, SlopesSteeperThanTheAgentSlopeAreNotWalkable) {
    Add(Floor(30));
    Add(Box({0, 2, 8}, {6, 0.2f, 8}, 0, 0));
    Engine::NavMeshBuildSource steep = Box({-8, 2, -8}, {6, 0.2f, 8});
    // Replaces the transform that Box made, keeping its centre but tilting the slab by 60 degrees
    // about x.
    steep.transform = Engine::Matrix4x4::TRS({-8, 2, -8}, Engine::Quaternion::Euler(60, 0, 0), Vector3::one);
    Add(steep);
    Engine::NavMeshBuildSource gentle = Box({8, 1, -8}, {6, 0.2f, 8});
    gentle.transform = Engine::Matrix4x4::TRS({8, 1, -8}, Engine::Quaternion::Euler(20, 0, 0), Vector3::one);
    Add(gentle);
    ASSERT_TRUE(world.Build().ok);
    NavMeshHit hit;
    // The reach of 0.4 m is shorter than the drop to the floor at both points, so only the slab
    // itself can answer.
    EXPECT_TRUE(world.SamplePosition({8, 1.1f, -8}, hit, 0.4f, AllAreas()));
    EXPECT_FALSE(world.SamplePosition({-8, 2.0f, -8}, hit, 0.4f, AllAreas()));
}

TEST_F(WorldTest, SphereAndCapsuleSourcesBlockTheFloor) {
    Add(Floor(30));
    Engine::NavMeshBuildSource sphere;
    sphere.shape = Engine::NavMeshBuildSourceShape::Sphere;
    sphere.size = {4, 4, 4};
    sphere.transform = Engine::Matrix4x4::TRS({-6, 1, 0}, Engine::Quaternion::identity, Vector3::one);
    Add(sphere);
    Engine::NavMeshBuildSource capsule;
    capsule.shape = Engine::NavMeshBuildSourceShape::Capsule;
    capsule.size = {2, 6, 2};
    capsule.transform = Engine::Matrix4x4::TRS({6, 3, 0}, Engine::Quaternion::identity, Vector3::one);
    Add(capsule);
    ASSERT_TRUE(world.Build().ok);
    NavMeshHit hit;
    for (const Vector3& p : {Vector3{-6, 0, 0}, Vector3{6, 0, 0}}) {
        ASSERT_TRUE(world.SamplePosition(p, hit, 5, AllAreas()));
        // Each point is at floor level under the centre of a shape. Floor left open there would
        // answer at almost no distance, so 0.9 m shows that the shape blocked it.
        EXPECT_GT(Vector3::Distance(p, hit.position), 0.9f) << p.ToString();
    }
}

TEST(NavWorldThreads, BuildIsTheSameOnOneThreadAndOnMany) {
    NavMeshPath paths[2];
    for (int run = 0; run < 2; ++run) {
        NavMeshWorld w;
        // The first run builds on one thread and the second on six, from identical sources under
        // identical keys.
        w.SetBuildThreads(run == 0 ? 1 : 6);
        w.SetSource(1, Floor(80));
        std::uint64_t key = 2;
        for (int i = -3; i <= 3; ++i)
            for (int j = -3; j <= 3; ++j)
                if ((i + j) % 2 == 0) w.SetSource(key++, Box({i * 10.0f, 1.5f, j * 10.0f}, {4, 3, 4}));
        ASSERT_TRUE(w.Build().ok);
        ASSERT_TRUE(w.CalculatePath({-35, 0, -35}, {35, 0, 34}, AllAreas(), paths[run]));
    }
    // Paths are compared corner by corner and not by length, so tiles that differ with the number
    // of threads show up as a moved or extra corner.
    ASSERT_EQ(paths[0].cornerCount(), paths[1].cornerCount());
    for (int i = 0; i < paths[0].cornerCount(); ++i)
        EXPECT_TRUE(paths[0].corners()[static_cast<size_t>(i)].Equals(paths[1].corners()[static_cast<size_t>(i)]));
}

TEST_F(WorldTest, AgentTypesBuildTheirOwnMeshes) {
    Add(Floor(30));
    Add(WallX(-15, -1.0f));
    Add(WallX(1.0f, 15));  // a 2 m gap in the wall
    Engine::NavMeshBuildSettings big = world.CreateSettings();
    // The gap is 2 m wide and the mesh loses a radius on both sides: 2 - 2 * 0.5 leaves 1 m for
    // the default agent, 2 - 2 * 1 leaves nothing for this one.
    big.agentRadius = 1.0f;
    world.UpdateSettings(big);
    ASSERT_TRUE(world.Build().ok);
    ASSERT_TRUE(world.CalculatePath({0, 0, -5}, {0, 0, 5}, AllAreas(0), path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    ASSERT_TRUE(world.CalculatePath({0, 0, -5}, {0, 0, 5}, AllAreas(big.agentTypeID), path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);  // too wide for the gap

    Engine::NavMeshBuildSettings bad = big;
    bad.agentRadius = -1;
    EXPECT_THROW(world.UpdateSettings(bad), Engine::Error);
    Engine::NavMeshBuildSettings unknown;
    unknown.agentTypeID = 99;
    // UpdateSettings changes only agent types that exist; an unknown id throws and does not create
    // one.
    EXPECT_THROW(world.UpdateSettings(unknown), Engine::Error);
    // Looking up an unknown id does not throw; callers must check the returned agentTypeID for -1.
    EXPECT_EQ(world.GetSettingsByID(99).agentTypeID, -1);
}

}  // namespace

namespace {

// Upright boxes are voxelized as columns; anything tilted goes through the triangles. Both must block the
// same ground and leave the same roof.
TEST(NavWorldBoxes, UprightBoxColumnsMatchTheTriangleRasterization) {
    for (const float yaw : {0.0f, 30.0f, 90.0f}) {
        SCOPED_TRACE(yaw);
        NavMeshWorld columns, triangles;
        for (NavMeshWorld* w : {&columns, &triangles}) {
            w->SetBuildThreads(1);
            w->SetSource(1, Floor(30));
        }
        Engine::NavMeshBuildSource box = Box({1.3f, 1.5f, -0.7f}, {6, 3, 2.5f}, 0, yaw);
        columns.SetSource(2, box);
        // A tilt of 0.001 degrees is enough for the box to stop being upright, yet moves its
        // corners by less than 0.1 mm, so both worlds describe practically the same box.
        box.transform = Engine::Matrix4x4::TRS({1.3f, 1.5f, -0.7f}, Engine::Quaternion::Euler(0.001f, yaw, 0), Vector3::one);
        triangles.SetSource(2, box);
        ASSERT_TRUE(columns.Build().ok);
        ASSERT_TRUE(triangles.Build().ok);
        int differ = 0, blocked = 0, total = 0;
        // The steps give 38 by 32 = 1216 points. More than 60 must be blocked and at most 14 may
        // differ.
        for (float x = -6; x <= 8; x += 0.37f) {
            for (float z = -7; z <= 6; z += 0.41f) {
                NavMeshHit a, b;
                // The roof is 3 m up, far out of the 0.2 m reach, so it cannot answer for floor
                // that the box blocks.
                const bool ha = columns.SamplePosition({x, 0, z}, a, 0.2f, AllAreas());
                const bool hb = triangles.SamplePosition({x, 0, z}, b, 0.2f, AllAreas());
                differ += ha != hb;
                blocked += !ha;
                ++total;
            }
        }
        EXPECT_GT(blocked, total / 20);            // the box does block something
        EXPECT_LE(differ, total / 100 + 2) << differ << " of " << total;  // voxel-edge differences only
        NavMeshHit roofA, roofB;
        // The box is 3 m high and centred at y = 1.5, so its roof is at y = 3, just below this
        // point.
        ASSERT_TRUE(columns.SamplePosition({1.3f, 3.1f, -0.7f}, roofA, 0.5f, AllAreas()));
        ASSERT_TRUE(triangles.SamplePosition({1.3f, 3.1f, -0.7f}, roofB, 0.5f, AllAreas()));
        EXPECT_NEAR(roofA.position.y, roofB.position.y, 0.1f);
    }
}

}  // namespace
