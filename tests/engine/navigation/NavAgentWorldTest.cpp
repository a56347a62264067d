// Simulated agents and carving obstacles of the navigation world, stepped by hand on small worlds.
#include "tests/engine/navigation/NavTestWorlds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace NavTest;
using Engine::NavAgentParams;
using Engine::NavMeshHit;
using Engine::NavMeshPath;
using Engine::NavMeshPathStatus;
using Engine::NavMeshWorld;
using Engine::NavObstacleShape;

namespace {

// Fixed step in seconds: 50 updates are one simulated second.
constexpr float kDt = 0.02f;
// Area index, not a mask: queries need the bit 1 << 4 = 16.
constexpr int kWater = 4;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Looks from above and ignores height. The edges don't count as inside, so an agent brushing the
// border has not crossed.
bool InsideRect(const Vector3& p, float x0, float x1, float z0, float z1) {
    return p.x > x0 && p.x < x1 && p.z > z0 && p.z < z1;
}

// The arguments are copies, so flattening them leaves the caller's vectors alone.
float HorizontalAngle(Vector3 a, Vector3 b) {
    a.y = 0;
    b.y = 0;
    return Vector3::Angle(a, b);
}

// Each test gets a new fixture and with it an empty world; sources, agents and obstacles never
// leak from one test to the next.
class AgentWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.SetBuildThreads(1);
        world.SetAreaName(kWater, "Water");
    }
    void BuildFloorAndWall() {
        world.SetSource(1, Floor(30));
        // The wall ends at x = -12 and 12, short of the floor's edges, so the way to the other
        // side leads round one of its ends.
        world.SetSource(2, WallX(-12, 12));
        ASSERT_TRUE(world.Build().ok);
    }
    // Steps until the agent has no path and stands still, or the time runs out; false on time out.
    bool RunUntilArrived(NavMeshWorld::AgentId id, float seconds, bool* crossedWall = nullptr) {
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            world.UpdateAgents(kDt);
            const auto& s = world.GetAgentState(id);
            // The flag is only ever set, never cleared, so the caller must start it at false.
            if (crossedWall && InsideRect(s.position, -12, 12, -0.5f, 0.5f)) *crossedWall = true;
            // A waiting request must not count as arrival, since an agent with no path yet would
            // look finished on the first step. Ending with no path at all does count, so callers
            // check the final position themselves.
            const bool done = !s.pathPending &&
                              (!s.hasPath || world.GetAgentRemainingDistance(id) <= world.GetAgentParams(id).stoppingDistance);
            // Being within the stopping distance is not enough: the agent may still be braking.
            if (done && s.velocity.magnitude() < 0.01f) return true;
        }
        return false;
    }
    NavMeshWorld world;
};

// The parameter is the agent's stopping distance in metres.
class StoppingDistanceTest : public AgentWorldTest, public ::testing::WithParamInterface<float> {};

TEST_P(StoppingDistanceTest, SelfMovingAgentWalksAroundTheWallAndStopsWithinItsStoppingDistance) {
    BuildFloorAndWall();
    NavAgentParams p;
    p.stoppingDistance = GetParam();
    const auto id = world.AddAgent({0, 0, -5}, p);
    ASSERT_TRUE(world.GetAgentState(id).onMesh);
    const Vector3 goal{0, 0, 5};
    ASSERT_TRUE(world.SetAgentDestination(id, goal));
    // Setting a destination only files a request. The path is found in the next UpdateAgents, and
    // until then the remaining distance is infinite rather than 0, so it can't be mistaken for
    // arrival.
    EXPECT_TRUE(world.GetAgentState(id).pathPending);
    EXPECT_TRUE(std::isinf(world.GetAgentRemainingDistance(id)));
    world.UpdateAgents(kDt);
    EXPECT_FALSE(world.GetAgentState(id).pathPending);
    EXPECT_TRUE(world.GetAgentState(id).hasPath);
    EXPECT_EQ(world.GetAgentState(id).pathStatus, NavMeshPathStatus::PathComplete);
    // The straight line is 10 m. Round the wall's end at (12, 0, 0) it is at least 2 * sqrt(12^2 +
    // 5^2) = 26 m, less the little walked in this first step.
    EXPECT_GT(world.GetAgentRemainingDistance(id), 25.0f);

    bool crossed = false;
    ASSERT_TRUE(RunUntilArrived(id, 30.0f, &crossed));
    EXPECT_FALSE(crossed);
    const auto& s = world.GetAgentState(id);
    const float left = Vector3::Distance(s.position, goal);
    // For a stopping distance of 2 the agent must end between 1 and 2.15 m from the goal. For 0
    // the lower bound says nothing and is skipped.
    EXPECT_LE(left, GetParam() + 0.15f);
    if (GetParam() >= 0.5f) {
        EXPECT_GT(left, GetParam() * 0.5f);  // it did not walk all the way
    }
    EXPECT_LT(s.desiredVelocity.magnitude(), 1e-3f);
    // Standing still, it stays where it stopped.
    const Vector3 stopped = s.position;
    for (int i = 0; i < 50; ++i) world.UpdateAgents(kDt);
    EXPECT_LT(Vector3::Distance(world.GetAgentState(id).position, stopped), 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Distances, StoppingDistanceTest, ::testing::Values(0.0f, 0.5f, 2.0f));

TEST_F(AgentWorldTest, SteerOnlyAgentWantsToGoTowardsTheNextCornerWhileItsBodyIsMovedForIt) {
    BuildFloorAndWall();
    const auto id = world.AddAgent({0, 0, -5}, NavAgentParams{});
    ASSERT_TRUE(world.SetAgentDestination(id, {0, 0, 5}));
    // Finds the path before the loop, whose condition would otherwise be false at once.
    world.UpdateAgents(kDt);
    Vector3 body{0, 0, -5};
    int checked = 0;
    // Ends when the agent drops its path on arrival; 3000 frames, one minute, is the limit if it
    // never does.
    for (int i = 0; i < 3000 && world.GetAgentState(id).hasPath; ++i) {
        const auto& s = world.GetAgentState(id);
        const Vector3 toCorner = s.steeringTarget - s.position;
        // Close to a corner, or at very low speed, the direction swings quickly and says little,
        // so those frames are left out.
        if (toCorner.magnitude() > 0.5f && s.desiredVelocity.magnitude() > 0.1f) {
            EXPECT_LT(HorizontalAngle(s.desiredVelocity, toCorner), 20.0f) << "frame " << i;
            ++checked;
        }
        // The body (root motion, say) walks a little slower than the agent would, along what it wants.
        Vector3 step = s.desiredVelocity * (0.8f * kDt);
        step.y = 0;
        body = body + step;
        // The body's place is handed over before the update, so the next desired velocity is
        // worked out from where the body really is.
        world.SetAgentPosition(id, body);
        EXPECT_LT(Vector3::Distance(world.GetAgentState(id).position, body), 0.2f);
        world.UpdateAgents(kDt);
    }
    // Makes sure the angle test above ran often enough to mean something, as its condition could
    // have skipped every frame.
    EXPECT_GT(checked, 100);
    EXPECT_LT(Vector3::Distance(body, {0, 0, 5}), 0.3f);
}

TEST_F(AgentWorldTest, SteerOnlyAgentCarriedFarAwayIsPlacedAgainAndPlansFromThere) {
    BuildFloorAndWall();
    const auto id = world.AddAgent({0, 0, -5}, NavAgentParams{});
    ASSERT_TRUE(world.SetAgentDestination(id, {0, 0, 5}));
    world.UpdateAgents(kDt);
    // Thrown over the wall: on the goal's side now.
    world.SetAgentPosition(id, {0, 0, 3});
    world.UpdateAgents(kDt);
    const auto& s = world.GetAgentState(id);
    EXPECT_NEAR(s.position.z, 3.0f, 0.1f);
    EXPECT_TRUE(s.hasPath);
    // From z = 3 the goal is 2 m away. A path kept from before the throw would still measure more
    // than 20 m.
    EXPECT_LT(world.GetAgentRemainingDistance(id), 2.5f);
    // Off the mesh altogether: not on the mesh, and back on when it returns.
    world.SetAgentPosition(id, {100, 0, 100});
    world.UpdateAgents(kDt);
    EXPECT_FALSE(world.GetAgentState(id).onMesh);
    // An agent off the mesh refuses a destination at once instead of filing a request that can't
    // be answered.
    EXPECT_FALSE(world.SetAgentDestination(id, {0, 0, 5}));
    world.SetAgentPosition(id, {4, 0, 4});
    world.UpdateAgents(kDt);
    EXPECT_TRUE(world.GetAgentState(id).onMesh);
}

TEST_F(AgentWorldTest, BadDestinationsGiveAClearAnswer) {
    BuildFloorAndWall();
    const auto id = world.AddAgent({0, 0, -5}, NavAgentParams{});
    // Coordinates that are not finite are refused on the spot and leave no request or destination
    // behind.
    EXPECT_FALSE(world.SetAgentDestination(id, {kNaN, 0, 0}));
    EXPECT_FALSE(world.SetAgentDestination(id, {0, std::numeric_limits<float>::infinity(), 0}));
    EXPECT_FALSE(world.GetAgentState(id).pathPending);
    EXPECT_FALSE(world.GetAgentState(id).hasDestination);

    // Far off the mesh: accepted, then found to have no path.
    EXPECT_TRUE(world.SetAgentDestination(id, {500, 0, 500}));
    world.UpdateAgents(kDt);
    EXPECT_FALSE(world.GetAgentState(id).pathPending);
    EXPECT_FALSE(world.GetAgentState(id).hasPath);
    EXPECT_EQ(world.GetAgentState(id).pathStatus, NavMeshPathStatus::PathInvalid);
    // With nothing pending and no path, the distance is 0, unlike the infinity reported while a
    // request waits. Read it together with hasPath or the status.
    EXPECT_EQ(world.GetAgentRemainingDistance(id), 0.0f);

    EXPECT_FALSE(world.WarpAgent(id, {kNaN, 0, 0}));
    EXPECT_FALSE(world.WarpAgent(id, {500, 0, 500}));
    EXPECT_NEAR(world.GetAgentState(id).position.z, -5, 0.1f);  // not moved by the failed warp

    // An unknown agent answers like one off the mesh.
    EXPECT_FALSE(world.SetAgentDestination(9999, {0, 0, 0}));
    EXPECT_FALSE(world.GetAgentState(9999).onMesh);
    NavMeshHit hit;
    EXPECT_FALSE(world.SampleAgentPath(9999, -1, 10, hit));
}

TEST_F(AgentWorldTest, AgentInAnEmptyWorldIsOffTheMeshUntilOneIsBuilt) {
    // Adding an agent works without any mesh and returns an id that stays valid; the agent is put
    // on the mesh later.
    const auto id = world.AddAgent({0, 0, -5}, NavAgentParams{});
    EXPECT_FALSE(world.GetAgentState(id).onMesh);
    EXPECT_FALSE(world.SetAgentDestination(id, {0, 0, 5}));
    world.UpdateAgents(kDt);
    world.SetSource(1, Floor(30));
    world.Build();
    // The build alone is not relied on to place the agent: its state is read only after an update.
    world.UpdateAgents(kDt);
    EXPECT_TRUE(world.GetAgentState(id).onMesh);
    EXPECT_TRUE(world.SetAgentDestination(id, {0, 0, 5}));
}

TEST_F(AgentWorldTest, UnreachableGoalWalksToTheClosestPointAndStops) {
    world.SetSource(1, Floor(30));
    // Unlike the 12 m wall, this one reaches past both edges of the floor, so no way round is
    // left.
    world.SetSource(2, WallX(-20, 20));
    ASSERT_TRUE(world.Build().ok);
    const auto id = world.AddAgent({0, 0, -5}, NavAgentParams{});
    ASSERT_TRUE(world.SetAgentDestination(id, {0, 0, 5}));
    world.UpdateAgents(kDt);
    EXPECT_EQ(world.GetAgentState(id).pathStatus, NavMeshPathStatus::PathPartial);
    ASSERT_TRUE(RunUntilArrived(id, 20.0f));
    // The wall's near face is at z = -0.5, and the agent's centre stays about half a metre in
    // front of it.
    EXPECT_NEAR(world.GetAgentState(id).position.z, -1.0f, 0.3f);
}

TEST_F(AgentWorldTest, StoppedAgentBrakesKeepsItsPathAndGoesOnWhenResumed) {
    BuildFloorAndWall();
    const auto id = world.AddAgent({0, 0, -5}, NavAgentParams{});
    ASSERT_TRUE(world.SetAgentDestination(id, {0, 0, 5}));
    for (int i = 0; i < 50; ++i) world.UpdateAgents(kDt);
    EXPECT_GT(world.GetAgentState(id).velocity.magnitude(), 2.0f);
    world.SetAgentStopped(id, true);
    // One second is enough to brake from over 2 m/s to a stand. Stopping keeps the path and only
    // takes away the wish to move.
    for (int i = 0; i < 50; ++i) world.UpdateAgents(kDt);
    EXPECT_LT(world.GetAgentState(id).velocity.magnitude(), 0.01f);
    EXPECT_TRUE(world.GetAgentState(id).hasPath);
    EXPECT_TRUE(world.GetAgentState(id).isStopped);
    EXPECT_LT(world.GetAgentState(id).desiredVelocity.magnitude(), 1e-4f);
    // No new destination is set: the kept path must be enough to go on.
    world.SetAgentStopped(id, false);
    ASSERT_TRUE(RunUntilArrived(id, 30.0f));
    EXPECT_LT(Vector3::Distance(world.GetAgentState(id).position, {0, 0, 5}), 0.2f);

    world.SetAgentDestination(id, {0, 0, -5});
    world.UpdateAgents(kDt);
    world.ResetAgentPath(id);
    // Read without an update in between, because the reset drops the path at once. The speed is
    // lost only over the updates that follow.
    EXPECT_FALSE(world.GetAgentState(id).hasPath);
    for (int i = 0; i < 50; ++i) world.UpdateAgents(kDt);
    EXPECT_LT(world.GetAgentState(id).velocity.magnitude(), 0.01f);
}

TEST_F(AgentWorldTest, SamplingThePathStopsAtDistanceAtTheEndOrWhereAnExcludedAreaBegins) {
    world.SetSource(1, Floor(30));
    // The strip is 2 m deep, so the water covers z = -1 to 1 and spans the full width of the
    // floor.
    world.SetSource(2, Modifier({0, 0, 0}, {30, 2, 2}, kWater));  // water across the way
    ASSERT_TRUE(world.Build().ok);
    const auto id = world.AddAgent({0, 0, -8}, NavAgentParams{});
    ASSERT_TRUE(world.SetAgentDestination(id, {0, 0, 8}));
    world.UpdateAgents(kDt);
    NavMeshHit hit;
    const int water = 1 << kWater;

    // The result says whether sampling stopped early. False means the whole distance was covered;
    // hit is filled in both cases.
    EXPECT_FALSE(world.SampleAgentPath(id, -1, 4.0f, hit));  // still on the path at 4 m
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.position.z, -4.0f, 0.2f);
    // Plain floor is area 0, whose bit is 1.
    EXPECT_EQ(hit.mask, 1);

    // The path from z = -8 to 8 is about 16 m, so a request for 50 m runs out at its end.
    EXPECT_TRUE(world.SampleAgentPath(id, -1, 50.0f, hit));  // the path ends first
    EXPECT_NEAR(hit.position.z, 8.0f, 0.2f);
    EXPECT_NEAR(hit.distance, 16.0f, 0.3f);

    // The path itself crosses the water, but the sampling mask shuts it out. The hit names the
    // area that blocked the way, not the one the agent stands on.
    EXPECT_TRUE(world.SampleAgentPath(id, ~water, 50.0f, hit));  // stops where the water begins
    EXPECT_NEAR(hit.position.z, -1.0f, 0.3f);
    EXPECT_EQ(hit.mask, water);

    // 8 m from z = -8 is z = 0, in the middle of the strip. All areas are allowed here, so water
    // is reported without ending the walk.
    EXPECT_FALSE(world.SampleAgentPath(id, -1, 8.0f, hit));  // at 8 m it is in the water
    EXPECT_EQ(hit.mask, water);
    EXPECT_FALSE(world.SampleAgentPath(id, -1, kNaN, hit));
}

TEST_F(AgentWorldTest, AGivenPathIsFollowedAndOneFromElsewhereLeadsToItsEnd) {
    BuildFloorAndWall();
    const auto id = world.AddAgent({0, 0, -5}, NavAgentParams{});
    NavMeshPath path;
    ASSERT_TRUE(world.CalculatePath({0, 0, -5}, {6, 0, -8}, AllAreas(), path));
    ASSERT_TRUE(world.SetAgentPath(id, path));
    // The path is taken over as it stands, so no request waits and it can be followed without a
    // planning step.
    EXPECT_FALSE(world.GetAgentState(id).pathPending);
    EXPECT_TRUE(world.GetAgentState(id).hasPath);
    ASSERT_TRUE(RunUntilArrived(id, 20.0f));
    EXPECT_LT(Vector3::Distance(world.GetAgentState(id).position, {6, 0, -8}), 0.2f);

    // A path that starts somewhere else: the agent heads for where it ends.
    ASSERT_TRUE(world.CalculatePath({-8, 0, 8}, {-6, 0, 8}, AllAreas(), path));
    ASSERT_TRUE(world.SetAgentPath(id, path));
    ASSERT_TRUE(RunUntilArrived(id, 30.0f));
    EXPECT_LT(Vector3::Distance(world.GetAgentState(id).position, {-6, 0, 8}), 0.2f);

    NavMeshPath invalid;
    // A default-constructed path leads nowhere and is refused.
    EXPECT_FALSE(world.SetAgentPath(id, invalid));
    NavMeshPath current;
    world.SetAgentDestination(id, {6, 0, 8});
    world.UpdateAgents(kDt);
    ASSERT_TRUE(world.GetAgentPath(id, current));
    EXPECT_NEAR(current.corners().back().x, 6, 0.2f);
    EXPECT_EQ(current.status(), NavMeshPathStatus::PathComplete);
}

TEST_F(AgentWorldTest, ManyAgentsKeepTheirStateWhenTheCrowdGrows) {
    world.SetSource(1, Floor(60));
    ASSERT_TRUE(world.Build().ok);
    std::vector<NavMeshWorld::AgentId> ids;
    for (int i = 0; i < 20; ++i) {
        // Start positions run from x = -20 to 18 in steps of 2, and each goal lies straight ahead,
        // 40 m away.
        ids.push_back(world.AddAgent({-20.0f + 2.0f * i, 0, -20}, NavAgentParams{}));
        ASSERT_TRUE(world.SetAgentDestination(ids.back(), {-20.0f + 2.0f * i, 0, 20}));
    }
    for (int i = 0; i < 20; ++i) world.UpdateAgents(kDt);
    // Beyond the first crowd's room.
    for (int i = 0; i < 30; ++i) ids.push_back(world.AddAgent({-20.0f + 1.3f * i, 0, 25}, NavAgentParams{}));
    EXPECT_EQ(world.AgentCount(), 50);
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(world.GetAgentState(ids[static_cast<size_t>(i)]).onMesh);
        // Moving to a larger crowd may mean asking for the path again, so a pending request is
        // accepted as well as a path.
        EXPECT_TRUE(world.GetAgentState(ids[static_cast<size_t>(i)]).hasPath || world.GetAgentState(ids[static_cast<size_t>(i)]).pathPending);
    }
    // 30 s for 40 m. Only the first 20 agents have goals, so the later ones are not checked for
    // arrival.
    for (int i = 0; i < 1500; ++i) world.UpdateAgents(kDt);
    for (int i = 0; i < 20; ++i)
        EXPECT_LT(std::abs(world.GetAgentState(ids[static_cast<size_t>(i)]).position.z - 20.0f), 1.0f) << i;
    world.RemoveAgent(ids[0]);
    EXPECT_FALSE(world.HasAgent(ids[0]));
    EXPECT_EQ(world.AgentCount(), 49);
}

TEST_F(AgentWorldTest, AgentWhoseGroundIsRemovedIsOffTheMeshUntilItComesBack) {
    world.SetSource(1, Floor(30));
    // The platform spans x = 35 to 45 with its top at y = 0, level with the floor but with a wide
    // gap between them. Losing it leaves no ground near the agent.
    world.SetSource(2, Box({40, -0.5f, 0}, {10, 1, 10}));  // a separate platform
    ASSERT_TRUE(world.Build().ok);
    const auto id = world.AddAgent({40, 0, 0}, NavAgentParams{});
    ASSERT_TRUE(world.GetAgentState(id).onMesh);
    ASSERT_TRUE(world.SetAgentDestination(id, {42, 0, 2}));
    world.UpdateAgents(kDt);
    world.RemoveSource(2);
    // Removing a source takes effect only in the next build, and agents notice it in the updates
    // after that.
    world.Build();
    for (int i = 0; i < 5; ++i) world.UpdateAgents(kDt);
    EXPECT_FALSE(world.GetAgentState(id).onMesh);
    EXPECT_FALSE(world.GetAgentState(id).hasPath);
    world.SetSource(2, Box({40, -0.5f, 0}, {10, 1, 10}));
    world.Build();
    world.UpdateAgents(kDt);
    EXPECT_TRUE(world.GetAgentState(id).onMesh);
    // The agent had only one update to walk before its ground went, so it must come back close to
    // x = 40.
    EXPECT_NEAR(world.GetAgentState(id).position.x, 40, 1.0f);
}

// --- carving

class CarvingTest : public AgentWorldTest {
protected:
    void SetUp() override {
        // The base version must run first, since it sets up the world that the floor is then added
        // to.
        AgentWorldTest::SetUp();
        world.SetSource(1, Floor(30));
        ASSERT_TRUE(world.Build().ok);
    }
    // The default points lie 10 m apart on open floor, so any longer result means a detour round a
    // hole.
    float PathLengthNow(Vector3 a = {0, 0, -5}, Vector3 b = {0, 0, 5}) {
        NavMeshPath p;
        // Uses EXPECT because the ASSERT macros return without a value and only fit void
        // functions.
        EXPECT_TRUE(world.CalculatePath(a, b, AllAreas(), p));
        return PathLength(p);
    }
};

TEST_F(CarvingTest, ObstacleBetweenTwoPointsReroutesAndRemovingItRestoresTheShortPath) {
    EXPECT_NEAR(PathLengthNow(), 10.0f, 0.1f);
    for (const auto kind : {NavObstacleShape::Kind::Box, NavObstacleShape::Kind::Capsule}) {
        NavObstacleShape s;
        // Size is meant for the box, radius and height for the capsule. Both sets are filled in so
        // that one shape serves both passes.
        s.kind = kind;
        s.center = {0, 1, 0};
        s.size = {8, 2, 1};
        s.radius = 3.0f;
        s.height = 2.0f;
        const auto id = world.AddObstacle(s);
        // Adding an obstacle does not change the mesh by itself. UpdateCarving does, and it
        // returns true once no work is left.
        EXPECT_TRUE(world.UpdateCarving());
        NavMeshPath p;
        ASSERT_TRUE(world.CalculatePath({0, 0, -5}, {0, 0, 5}, AllAreas(), p));
        EXPECT_EQ(p.status(), NavMeshPathStatus::PathComplete);
        // Even with no agent radius the detours are longer than 11 m: about 13 m round the box,
        // and for the 3 m circle two tangents of 4 m plus an arc of 3.9 m, about 11.9 m.
        EXPECT_GT(PathLength(p), 11.0f);
        // The square of 2.1 m fits inside the 3 m circle, as its corners lie 2.97 m from the
        // centre. Testing the full 3 m square would also catch paths that rightly cut its corners.
        EXPECT_FALSE(kind == NavObstacleShape::Kind::Box ? PathCrossesRect(p, -4, 4, -0.5f, 0.5f)
                                                          : PathCrossesRect(p, -2.1f, 2.1f, -2.1f, 2.1f));
        world.RemoveObstacle(id);
        EXPECT_TRUE(world.UpdateCarving());
        EXPECT_NEAR(PathLengthNow(), 10.0f, 0.1f);
    }
    EXPECT_EQ(world.ObstacleCount(), 0);
}

TEST_F(CarvingTest, BoxObstacleTurnsWithItsHeading) {
    NavObstacleShape s;
    s.center = {3, 1, 0};
    s.size = {8, 2, 1};  // across the straight way
    const auto id = world.AddObstacle(s);
    world.UpdateCarving();
    EXPECT_GT(PathLengthNow(), 10.4f);  // round its end at x = -1 (and the agent radius)
    s.yawDegrees = 90;  // now along it, 2.5 m to the side
    // The whole shape is replaced, not just the heading. The box now covers x = 2.5 to 3.5 and z =
    // -4 to 4, so the old hole must close as the new one opens.
    world.MoveObstacle(id, s);
    world.UpdateCarving();
    EXPECT_NEAR(PathLengthNow(), 10.0f, 0.1f);
    s.yawDegrees = 0;
    s.center = {3, 1, 20};  // moved away
    world.MoveObstacle(id, s);
    world.UpdateCarving();
    EXPECT_NEAR(PathLengthNow(), 10.0f, 0.1f);
}

TEST_F(CarvingTest, ObstacleFloatingHighAboveTheFloorDoesNotCarveIt) {
    NavObstacleShape s;
    s.center = {0, 5, 0};  // bottom at 4 m, above an agent's head
    s.size = {8, 2, 1};
    // The same box centred at y = 1 in the other tests stands on the floor and cuts it; only the
    // height differs here.
    world.AddObstacle(s);
    world.UpdateCarving();
    EXPECT_NEAR(PathLengthNow(), 10.0f, 0.1f);
}

TEST_F(CarvingTest, CarvingSurvivesARebuildOfTheTilesUnderIt) {
    NavObstacleShape s;
    s.center = {0, 1, 0};
    s.size = {8, 2, 1};
    world.AddObstacle(s);
    world.UpdateCarving();
    // Without a hole to begin with, the checks after the rebuilds would prove nothing about
    // keeping it.
    ASSERT_GT(PathLengthNow(), 11.0f);
    // A new source in the same tiles rebuilds them; the hole must come back with them.
    world.SetSource(7, Box({-10, 0.5f, -10}, {1, 1, 1}));
    // UpdateCarving is not called again after this: the build itself has to put the hole back.
    world.Build();
    EXPECT_GT(PathLengthNow(), 11.0f);
    // Tiles recreated with more room (sources far away) keep the hole as well.
    for (int i = 1; i <= 4; ++i) world.SetSource(100 + i, Box({i * 300.0f, -0.5f, 0}, {60, 1, 60}));
    world.Build();
    EXPECT_GT(PathLengthNow(), 11.0f);
}

TEST_F(CarvingTest, ManyObstaclesAtOnceAreAllCarved) {
    std::vector<NavMeshWorld::ObstacleId> ids;
    for (int i = 0; i < 150; ++i) {
        NavObstacleShape s;
        s.kind = NavObstacleShape::Kind::Capsule;
        s.radius = 0.2f;
        // Posts 0.4 m wide stand 0.19 m apart, so they overlap into one barrier from x = -14 to
        // 14.31.
        s.center = {-14.0f + 0.19f * i, 1, 0};  // a fence of posts across the floor
        ids.push_back(world.AddObstacle(s));
    }
    // A small budget leaves work for later calls; it all gets done.
    int calls = 0;
    while (!world.UpdateCarving(2) && calls < 1000) ++calls;
    // At least one call must have stopped early, which shows that the budget was kept.
    EXPECT_GT(calls, 0);
    NavMeshPath p;
    ASSERT_TRUE(world.CalculatePath({0, 0, -5}, {0, 0, 5}, AllAreas(), p));
    EXPECT_EQ(p.status(), NavMeshPathStatus::PathPartial);
    for (auto id : ids) world.RemoveObstacle(id);
    // Removed obstacles are also worked off in portions, so one call may not close every hole.
    while (!world.UpdateCarving(8)) {}
    EXPECT_NEAR(PathLengthNow(), 10.0f, 0.1f);
}

TEST_F(CarvingTest, WalkingAgentGoesAroundAnObstacleThatAppearsInFront) {
    const auto id = world.AddAgent({0, 0, -10}, NavAgentParams{});
    ASSERT_TRUE(world.SetAgentDestination(id, {0, 0, 10}));
    // After 0.6 s the agent is walking on a path straight through the place where the box will
    // appear.
    for (int i = 0; i < 30; ++i) world.UpdateAgents(kDt);
    NavObstacleShape s;
    s.center = {0, 1, 0};
    s.size = {10, 2, 1};
    world.AddObstacle(s);
    // The destination is not set again: the agent must notice by itself that its path is now cut.
    world.UpdateCarving();
    bool crossed = false;
    for (int i = 0; i < 1500; ++i) {
        world.UpdateAgents(kDt);
        if (InsideRect(world.GetAgentState(id).position, -5, 5, -0.5f, 0.5f)) crossed = true;
    }
    EXPECT_FALSE(crossed);
    EXPECT_LT(Vector3::Distance(world.GetAgentState(id).position, {0, 0, 10}), 0.3f);
}

TEST_F(CarvingTest, NonFiniteObstaclesAreRefused) {
    NavObstacleShape s;
    s.center = {kNaN, 0, 0};
    // Id 0 stands for a refused obstacle, so no valid obstacle may use it.
    EXPECT_EQ(world.AddObstacle(s), 0u);
    EXPECT_EQ(world.ObstacleCount(), 0);
    world.RemoveObstacle(12345);  // unknown: nothing happens
    world.MoveObstacle(12345, NavObstacleShape{});
    // With nothing to carve, the work counts as finished and the answer is still true.
    EXPECT_TRUE(world.UpdateCarving());
}

}  // namespace

namespace {

// Uses its own world instead of the fixtures above, so it must set the build threads and floor
// itself.
TEST(NavAgentCarving, AgentCaughtInANewHoleIsPutAtItsEdgeAndWalksBackWhenItCloses) {
    NavMeshWorld world;
    world.SetBuildThreads(1);
    world.SetSource(1, Floor(30));
    ASSERT_TRUE(world.Build().ok);
    const auto id = world.AddAgent({0, 0, 0}, NavAgentParams{});
    ASSERT_TRUE(world.GetAgentState(id).onMesh);
    NavObstacleShape big;
    big.center = {0, 1, 0};
    big.size = {8, 2, 8};  // the agent stands in its middle
    const auto ob = world.AddObstacle(big);
    world.UpdateCarving();
    for (int i = 0; i < 3; ++i) world.UpdateAgents(kDt);
    const Vector3 p = world.GetAgentState(id).position;
    EXPECT_TRUE(world.GetAgentState(id).onMesh);
    // The larger of |x| and |z| measures distance from the centre of a square. The hole reaches 4
    // m plus about half a metre for the radius, and 4.4 leaves a small margin.
    EXPECT_GE(std::max(std::abs(p.x), std::abs(p.z)), 4.4f);  // outside the hole (grown by the radius)
    world.RemoveObstacle(ob);
    world.UpdateCarving();
    // The agent had no destination when it was pushed out, so it needs one to return. 300 updates
    // give it 6 s for about 4.5 m.
    ASSERT_TRUE(world.SetAgentDestination(id, {0, 0, 0}));
    for (int i = 0; i < 300; ++i) world.UpdateAgents(kDt);
    EXPECT_LT(Vector3::Distance(world.GetAgentState(id).position, {0, 0, 0}), 0.2f);
}

}  // namespace
