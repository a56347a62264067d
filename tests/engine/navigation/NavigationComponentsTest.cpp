// Navigation in running scenes: meshes from colliders, NavMesh queries, agents and carving obstacles
// driven through the player loop.
#include "tests/support/TestWorld.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshModifierVolume.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Engine;

namespace {

// Area indices are also bit positions in area masks: roads are 1 << 3 = 8 and water is 1 << 4 =
// 16. Ground that nothing has marked reports mask 1, which is index 0.
constexpr int kRoads = 3;
constexpr int kWater = 4;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Adds up the straight distances between neighbouring corners. Starting at index 1 makes a path
// with no corner or a single one give 0, so a "shorter than" check means something only after the
// query itself has been asserted.
float Length(const NavMeshPath& p) {
    float d = 0;
    for (size_t i = 1; i < p.corners().size(); ++i) d += Vector3::Distance(p.corners()[i - 1], p.corners()[i]);
    return d;
}

// Tests 101 evenly spaced points on each leg, so the spacing grows with the leg: every 0.1 m on a
// 10 m one. Height is ignored, and the strict comparisons let a path run exactly along the edge of
// the rectangle.
bool Crosses(const NavMeshPath& p, float x0, float x1, float z0, float z1) {
    for (size_t i = 1; i < p.corners().size(); ++i)
        for (int k = 0; k <= 100; ++k) {
            const Vector3 q = Vector3::Lerp(p.corners()[i - 1], p.corners()[i], k / 100.0f);
            if (q.x > x0 && q.x < x1 && q.z > z0 && q.z < z1) return true;
        }
    return false;
}

class NavigationTest : public Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        NavMesh::RegisterArea(kRoads, "Roads", 1.0f);
        NavMesh::RegisterArea(kWater, "Water", 1.0f);
        NavigationSystem::Get().world().SetBuildThreads(1);
    }
    // Registrations survive Runtime::Reset, as the last test checks, so they have to be cleared by
    // hand. Otherwise the areas, and the agent type that test adds, would still be there for the
    // next test in the process.
    void TearDown() override {
        TestWorld::TearDown();
        NavMesh::ClearRegistrations();
    }
    // The position is the middle of the box, not its foot. Floor() therefore sits at y = -0.5 with
    // a thickness of 1 to put its top at 0, and Wall() at y = 1.5 with a height of 3 to stand on
    // it.
    GameObject* Box(const std::string& name, Vector3 position, Vector3 size) {
        GameObject* go = CreateObject(name);
        go->transform()->SetPosition(position);
        go->AddComponent<BoxCollider>()->SetSize(size);
        return go;
    }
    GameObject* Floor(float size = 30) { return Box("Floor", {0, -0.5f, 0}, {size, 1, size}); }
    // With the default floor, which spans x from -15 to 15, Wall(-12, 12) leaves 3 m free at each
    // end, while Wall(-20, 20) overhangs both edges and leaves no way round.
    GameObject* Wall(float x0, float x1) { return Box("Wall", {0.5f * (x0 + x1), 1.5f, 0}, {x1 - x0, 3, 1}); }
    NavMeshAgent* Agent(Vector3 position) {
        GameObject* go = CreateObject("Agent");
        go->transform()->SetPosition(position);
        return go->AddComponent<NavMeshAgent>();
    }
    // Overwritten by each CalculatePath call that is given it, so a length needed later must be
    // saved before the next query.
    NavMeshPath path;
};

TEST_F(NavigationTest, PathGoesAroundAWallOfColliders) {
    Floor();
    Wall(-12, 12);
    // No Step comes before this, so the query itself has to build the mesh from the colliders just
    // created.
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    EXPECT_FALSE(Crosses(path, -12, 12, -0.5f, 0.5f));
    // The straight line is 10 m. Round a wall end at x = 12 each slanted leg is about 12.8 m (12
    // across, 4.5 forward), plus 1 m past the wall, so about 26.6 m before any clearance for the
    // agent.
    EXPECT_GT(Length(path), 25.0f);
}

TEST_F(NavigationTest, BlockedGoalGivesAPartialPath) {
    Floor();
    Wall(-20, 20);
    // A partial path also returns true, so the status has to be checked to tell it from a complete
    // one. Its last corner must lie on the start's side of the wall, whose near face is at z =
    // -0.5.
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.corners().back().z, -0.5f);
}

TEST_F(NavigationTest, MaskWithoutRoadsAvoidsARoadMarkedByAModifier) {
    Floor();
    // A road across the floor, leaving a way round at x > 10.
    GameObject* road = Box("Road", {-2.5f, 0.05f, 0}, {25, 0.1f, 4});
    auto* modifier = road->AddComponent<NavMeshModifier>();
    modifier->SetOverrideArea(true);
    modifier->SetArea(NavMesh::GetAreaFromName("Roads"));
    ASSERT_EQ(NavMesh::GetAreaFromName("Roads"), kRoads);

    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -8}, {0, 0, 8}, NavMesh::AllAreas, path));
    // Straight across is 16 m, so this limit proves the road is walked over when the mask allows
    // it.
    EXPECT_LT(Length(path), 16.5f);
    const int noRoads = ~(1 << NavMesh::GetAreaFromName("Roads"));
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -8}, {0, 0, 8}, noRoads, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // The road covers x from -15 to 10 and z from -2 to 2. The rectangle is 0.2 m smaller at its
    // open edges, so a path that hugs the border of the marked area still passes.
    EXPECT_FALSE(Crosses(path, -15, 9.8f, -1.8f, 1.8f));

    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0.5f, 0}, hit, 1.0f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << kRoads);
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0.5f, 0}, hit, 5.0f, noRoads));
    EXPECT_GT(std::abs(hit.position.z), 1.9f);  // off the road
}

TEST_F(NavigationTest, ModifierVolumeMarksWaterAndTheFilterOverloadSeesIt) {
    Floor();
    GameObject* river = CreateObject("River");
    river->transform()->SetPosition({0, 0, 5});
    auto* volume = river->AddComponent<NavMeshModifierVolume>();
    // Centred on z = 5 this covers z from 3.5 to 6.5, and 40 m is wider than the floor, so no dry
    // way leads round the river.
    volume->SetSize({40, 2, 3});
    volume->SetArea(kWater);
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({2, 0, 5}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << kWater);
    NavMeshQueryFilter dry;
    dry.SetAreaMask(~(1 << kWater));
    // From the middle of the river the nearest dry ground is 1.5 m away, beyond the 1 m search
    // radius. The 0.5 m search above succeeds because water is allowed there.
    EXPECT_FALSE(NavMesh::SamplePosition({2, 0, 5}, hit, 1.0f, dry));
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, 0}, {0, 0, 10}, dry, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);

    // The volume switched off: dry land again after the next collection.
    volume->SetEnabled(false);
    Step();
    ASSERT_TRUE(NavMesh::SamplePosition({2, 0, 5}, hit, 0.5f, NavMesh::AllAreas));
    // The ground is back to area 0, whose mask is 1 << 0.
    EXPECT_EQ(hit.mask, 1);
}

TEST_F(NavigationTest, OnlyStaticSolidCollidersOnSourceLayersBuildTheMesh) {
    Floor();
    struct Case {
        const char* name;
        std::function<void(GameObject*)> setup;
        bool blocks;
    };
    const Case cases[] = {
        {"Static", [](GameObject*) {}, true},
        {"Trigger", [](GameObject* go) { go->GetComponent<BoxCollider>()->SetIsTrigger(true); }, false},
        {"DynamicBody", [](GameObject* go) { go->AddComponent<RigidBody>()->SetUseGravity(false); }, false},
        {"KinematicBody", [](GameObject* go) { go->AddComponent<RigidBody>()->SetIsKinematic(true); }, false},
        {"Ignored", [](GameObject* go) { go->AddComponent<NavMeshModifier>()->SetIgnoreFromBuild(true); }, false},
        {"Disabled", [](GameObject* go) { go->GetComponent<BoxCollider>()->SetEnabled(false); }, false},
        {"OnAnAgent", [](GameObject* go) { go->AddComponent<NavMeshAgent>(); }, false},
        {"LeftOutLayer", [](GameObject* go) { go->SetLayer(9); }, false},
    };
    // Leaves out layer 9, which the last case puts its box on. It is set before the first query,
    // so the mesh is first built with the mask in place.
    NavigationSystem::Get().SetSourceLayerMask(~(1 << 9));
    float x = -12;
    // All boxes are created and altered before anything is queried, so one mesh covers every case.
    // The 2 m boxes stand 3 m apart, leaving 1 m between neighbours. The second loop must repeat
    // the same x sequence to match each result to its case.
    for (const Case& c : cases) {
        GameObject* go = Box(c.name, {x, 1, 0}, {2, 2, 2});
        c.setup(go);
        x += 3;
    }
    x = -12;
    for (const Case& c : cases) {
        NavMeshHit hit;
        ASSERT_TRUE(NavMesh::SamplePosition({x, 0, 0}, hit, 3, NavMesh::AllAreas)) << c.name;
        // A blocking box leaves the nearest floor more than a metre from its middle.
        EXPECT_EQ(Vector3::Distance(hit.position, {x, 0, 0}) > 1.0f, c.blocks) << c.name;
        x += 3;
    }
}

TEST_F(NavigationTest, MovingOrDestroyingAStaticColliderRebuildsWhereItWasAndIsNow) {
    Floor();
    GameObject* wall = Wall(-12, 12);
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_GT(Length(path), 25.0f);
    wall->transform()->SetPosition({0, 1.5f, 10});  // out of the way
    // One Step is enough for the mesh to follow the moved collider. The wall now covers z from 9.5
    // to 10.5, behind the goal, so the direct 10 m path must return. That fails if the old place
    // is not rebuilt.
    Step();
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_NEAR(Length(path), 10.0f, 0.2f);
    wall->transform()->SetPosition({0, 1.5f, 0});
    Step();
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_GT(Length(path), 25.0f);
    Object::DestroyImmediate(wall);
    Step();
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_NEAR(Length(path), 10.0f, 0.2f);
}

TEST_F(NavigationTest, SwitchingPartOfTheWorldOffAndOnTakesItsCollidersOutAndBack) {
    Floor();
    GameObject* sector = CreateObject("Sector");
    Wall(-12, 12)->transform()->SetParent(sector->transform());
    GameObject* late = Box("LateWall", {0, 1.5f, 6}, {30, 3, 1});
    late->SetActive(false);  // off when the world is first collected
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_GT(Length(path), 25.0f);
    sector->SetActive(false);
    Step();
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_NEAR(Length(path), 10.0f, 0.2f);
    sector->SetActive(true);
    Step();
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_GT(Length(path), 25.0f);
    late->SetActive(true);
    Step();
    // The late wall covers z from 5.5 to 6.5 over the full width of the floor. The goal moves from
    // z = 5 to 8 to lie behind it, since the old goal is on the near side and would not show that
    // the wall counts.
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 8}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
}

TEST_F(NavigationTest, AdditiveSceneAddsItsGroundAndUnloadingTakesItAway) {
    Floor();
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({100, 0, 0}, hit, 1, NavMesh::AllAreas));
    Scene island = LoadScene("Island", [this] { Box("Island", {100, -0.5f, 0}, {20, 1, 20}); }, LoadSceneMode::Additive);
    EXPECT_TRUE(NavMesh::SamplePosition({100, 0, 0}, hit, 1, NavMesh::AllAreas));
    SceneManager::UnloadSceneAsync(island);
    Step(2);
    EXPECT_FALSE(NavMesh::SamplePosition({100, 0, 0}, hit, 1, NavMesh::AllAreas));
    // The first scene's floor must still be there: unloading takes out the island's ground alone.
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 1, NavMesh::AllAreas));
}

TEST_F(NavigationTest, EmptySceneAndBadPointsGiveClearAnswers) {
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {5, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 10, NavMesh::AllAreas));
    NavMeshAgent* agent = Agent({0, 0, 0});
    Step();
    EXPECT_FALSE(agent->isOnNavMesh());
    // Without a mesh under the agent the request is refused outright, so neither a path nor a
    // pending one may be left behind.
    EXPECT_FALSE(agent->SetDestination({5, 0, 5}));
    EXPECT_FALSE(agent->hasPath());
    NavMeshHit sample;
    EXPECT_FALSE(agent->SamplePathPosition(NavMesh::AllAreas, 50, sample));
    EXPECT_FALSE(sample.hit);

    Floor();
    // The queries above already ran on the empty scene, so a new collection is asked for, and Step
    // carries it out. The agent made before there was any floor must then find itself on the mesh.
    NavigationSystem::Get().MarkSourcesDirty();
    Step();
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({kNaN, 0, 0}));
    EXPECT_FALSE(agent->pathPending());
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {kNaN, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_FALSE(NavMesh::SamplePosition({5000, 0, 5000}, hit, 10, NavMesh::AllAreas));
    EXPECT_FALSE(agent->Warp({5000, 0, 5000}));
    EXPECT_EQ(NavMesh::GetAreaFromName("NoSuchArea"), -1);
}

TEST_F(NavigationTest, SelfMovingAgentReachesItsGoalAndStopsWithinItsStoppingDistance) {
    Floor();
    Wall(-12, 12);
    NavMeshAgent* agent = Agent({0, 0, -5});
    agent->SetStoppingDistance(1.0f);
    agent->SetSpeed(5.0f);
    const Vector3 goal{0, 0, 5};
    ASSERT_TRUE(agent->SetDestination(goal));
    // SetDestination only queues the search. The path is there after the next Step, so hasPath and
    // pathStatus are read after it.
    EXPECT_TRUE(agent->pathPending());
    Step();
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    bool crossed = false;
    // A frame is 0.02 s, so this is 20 s, or up to 100 m at 5 m/s, for a walk of roughly 27 m.
    for (int i = 0; i < 1000; ++i) {
        Step();
        const Vector3 p = agent->transform()->position();
        if (p.x > -12 && p.x < 12 && p.z > -0.5f && p.z < 0.5f) crossed = true;
    }
    EXPECT_FALSE(crossed);
    const Vector3 at = agent->transform()->position();
    const float left = Vector3::Distance({at.x, 0, at.z}, goal);
    EXPECT_LE(left, 1.0f);
    // The lower bound shows that the stopping distance is respected: an agent that walked right up
    // to the goal would fail here.
    EXPECT_GT(left, 0.5f);
    EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance());
    EXPECT_LT(agent->velocity().magnitude(), 0.01f);
    EXPECT_LT(agent->desiredVelocity().magnitude(), 1e-3f);
    // It turned to face the way it walked: the last leg heads roughly from the wall end towards the goal.
    EXPECT_GT(std::abs(agent->transform()->forward().x), 0.5f);
}

TEST_F(NavigationTest, SteerOnlyAgentFollowsItsTransformAndWantsToGoTowardsTheNextCorner) {
    Floor();
    Wall(-12, 12);
    NavMeshAgent* agent = Agent({0, 0, -5});
    agent->SetUpdatePosition(false);
    agent->SetUpdateRotation(false);
    ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
    Step();
    Transform* body = agent->transform();
    int checked = 0;
    for (int i = 0; i < 2000 && agent->hasPath(); ++i) {
        const Vector3 here = body->position();
        const Vector3 toCorner = agent->steeringTarget() - here;
        const Vector3 want = agent->desiredVelocity();
        // Close to a corner the direction swings quickly, and at very low speed it means little,
        // so those frames are not compared.
        if (toCorner.magnitude() > 0.5f && want.magnitude() > 0.1f) {
            EXPECT_LT(Vector3::Angle({want.x, 0, want.z}, {toCorner.x, 0, toCorner.z}), 20.0f) << "frame " << i;
            ++checked;
        }
        // The "root motion": the test moves the body, slower than the agent would go.
        body->SetPosition(here + Vector3(want.x, 0, want.z) * (0.7f * 0.02f));
        Step();
        // The agent must stay with the body although the body covers just 70 % of the wanted
        // distance. If it ran ahead at its own speed the gap would grow past this limit.
        EXPECT_LT(Vector3::Distance(agent->nextPosition(), body->position()), 0.25f);
    }
    // Guards against passing without testing anything, for example if the path vanished early or
    // nearly every frame was skipped.
    EXPECT_GT(checked, 100);
    EXPECT_LT(Vector3::Distance(body->position(), {0, 0, 5}), 0.3f);
}

TEST_F(NavigationTest, CarvingObstacleReroutesThePathAndRemovingItRestoresTheShortOne) {
    Floor();
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::AllAreas, path));
    const float shortLength = Length(path);
    EXPECT_NEAR(shortLength, 10.0f, 0.2f);

    GameObject* car = CreateObject("Car");
    car->transform()->SetPosition({0, 0.75f, 0});
    auto* obstacle = car->AddComponent<NavMeshObstacle>();
    obstacle->SetShape(NavMeshObstacleShape::Box);
    obstacle->SetSize({8, 1.5f, 2});
    obstacle->SetCarving(true);
    // Lets the hole appear in the very next Step instead of after a time of standing still.
    obstacle->SetCarveOnlyStationary(false);
    Step();
    EXPECT_TRUE(obstacle->isCarving());
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // The box reaches from x = -4 to 4 and z = -1 to 1, so the way round is at least 2 x 5.7 + 2 =
    // 13.3 m against the direct 10 m.
    EXPECT_GT(Length(path), shortLength + 1.0f);
    EXPECT_FALSE(Crosses(path, -4, 4, -1, 1));

    // Removes the component and leaves the car object in place, so the hole has to go with the
    // obstacle itself.
    Object::Destroy(obstacle);
    Step(2);
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_NEAR(Length(path), shortLength, 0.05f);
}

TEST_F(NavigationTest, ObstacleCarvingOnlyWhenStationaryWaitsUntilItStandsStill) {
    Floor();
    GameObject* car = CreateObject("Car");
    car->transform()->SetPosition({0, 0.75f, 0});
    auto* obstacle = car->AddComponent<NavMeshObstacle>();
    obstacle->SetShape(NavMeshObstacleShape::Box);
    obstacle->SetSize({8, 1.5f, 2});
    obstacle->SetCarving(true);  // carveOnlyStationary by default, 0.5 s to stationary
    Step(20);                    // 0.4 s
    EXPECT_FALSE(obstacle->isCarving());
    // Now 30 frames, or 0.6 s, have passed, which is beyond the 0.5 s needed.
    Step(10);
    EXPECT_TRUE(obstacle->isCarving());
    // Driving off: the hole goes at once.
    car->transform()->SetPosition({0, 0.75f, 0.5f});
    Step();
    EXPECT_FALSE(obstacle->isCarving());
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_NEAR(Length(path), 10.0f, 0.2f);
    // Nudged by less than the move threshold while standing: still counts as standing.
    Step(30);
    EXPECT_TRUE(obstacle->isCarving());
    car->transform()->SetPosition({0, 0.75f, 0.55f});
    Step();
    EXPECT_TRUE(obstacle->isCarving());
    obstacle->SetCarving(false);
    Step();
    EXPECT_FALSE(obstacle->isCarving());
}

TEST_F(NavigationTest, AgentsLeaveTheSimulationWhenSwitchedOffAndCopiesAreTheirOwn) {
    Floor();
    NavMeshAgent* agent = Agent({-5, 0, -5});
    ASSERT_TRUE(agent->SetDestination({5, 0, 5}));
    Step(5);
    ASSERT_TRUE(agent->hasPath());
    EXPECT_EQ(NavigationSystem::Get().world().AgentCount(), 1);

    GameObject* copy = Object::Instantiate(agent->gameObject());
    auto* twin = copy->GetComponent<NavMeshAgent>();
    EXPECT_EQ(NavigationSystem::Get().world().AgentCount(), 2);
    EXPECT_FALSE(twin->hasPath());  // the path is not copied
    // The copy starts where the original stands, so it is moved away. Having no path it must then
    // stay put, while the original keeps its own.
    twin->Warp({5, 0, -5});
    Step(5);
    EXPECT_NEAR(twin->transform()->position().x, 5, 0.2f);
    EXPECT_TRUE(agent->hasPath());

    agent->SetEnabled(false);
    EXPECT_EQ(NavigationSystem::Get().world().AgentCount(), 1);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
    agent->SetEnabled(true);
    Step();
    EXPECT_TRUE(agent->isOnNavMesh());
    // Switching off drops the path for good: coming back puts the agent on the mesh but does not
    // resume the old destination.
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavigationTest, AgentSamplesItsPathForWaterAhead) {
    Floor();
    GameObject* river = CreateObject("River");
    river->AddComponent<NavMeshModifierVolume>()->SetSize({40, 2, 2});
    river->GetComponent<NavMeshModifierVolume>()->SetArea(NavMesh::GetAreaFromName("Water"));
    NavMeshAgent* agent = Agent({0, 0, -8});
    ASSERT_TRUE(agent->SetDestination({0, 0, 8}));
    Step();
    const int waterMask = 1 << NavMesh::GetAreaFromName("Water");
    NavMeshHit hit;
    // True means the walk along the path ended before the distance was used up, here at the first
    // ground outside the mask. The river covers z from -1 to 1, so that is its near edge, and
    // hit.mask names the area that stopped it.
    EXPECT_TRUE(agent->SamplePathPosition(~waterMask, 50, hit));
    EXPECT_EQ(hit.mask, waterMask);
    EXPECT_NEAR(hit.position.z, -1.0f, 0.3f);
    EXPECT_TRUE(agent->SamplePathPosition(NavMesh::AllAreas, 50, hit));  // the path ends within 50 m
    // 3 m from z = -8 ends near z = -5, on dry ground well short of the goal, so nothing stops the
    // walk and the result is false.
    EXPECT_FALSE(agent->SamplePathPosition(NavMesh::AllAreas, 3, hit));
    EXPECT_EQ(hit.mask & waterMask, 0);
}

TEST_F(NavigationTest, StoppedAgentKeepsItsPathAndResumes) {
    Floor();
    NavMeshAgent* agent = Agent({0, 0, -8});
    ASSERT_TRUE(agent->SetDestination({0, 0, 8}));
    Step(30);
    const Vector3 before = agent->transform()->position();
    agent->Stop();
    Step(50);
    const Vector3 stopped = agent->transform()->position();
    // The agent may roll on while it brakes, so up to 1.5 m is allowed during this first second.
    // The next 20 frames must show it standing still.
    EXPECT_LT(Vector3::Distance(before, stopped), 1.5f);
    Step(20);
    EXPECT_LT(Vector3::Distance(stopped, agent->transform()->position()), 0.01f);
    EXPECT_TRUE(agent->hasPath());
    agent->Resume();
    Step(400);
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), {0, 0, 8}), 0.3f);
}

TEST_F(NavigationTest, RegisteredAreasOutliveARuntimeReset) {
    EXPECT_EQ(NavMesh::GetAreaFromName("Water"), kWater);
    Runtime::Reset();
    EXPECT_EQ(NavMesh::GetAreaFromName("Water"), kWater);
    // Index 1 is refused even under a new name, and below a free index is refused because "Water"
    // already belongs to area 4.
    EXPECT_THROW(NavMesh::RegisterArea(1, "Lava"), Error);
    EXPECT_THROW(NavMesh::RegisterArea(7, "Water"), Error);
    NavMeshBuildSettings big;
    big.agentTypeID = 7;
    big.agentRadius = 1.5f;
    NavMesh::RegisterAgentType(big, "Car");
    EXPECT_EQ(NavMesh::GetSettingsNameFromID(7), "Car");
    Runtime::Reset();
    EXPECT_FLOAT_EQ(NavMesh::GetSettingsByID(7).agentRadius, 1.5f);
    big.agentRadius = -1;
    EXPECT_THROW(NavMesh::RegisterAgentType(big, "Broken"), Error);
}

}  // namespace
