// The graph NPCs' path follower on a small floor with a wall: corners passed one by one, re-planning toward a
// moving target, the follow radius, modes asked for on an inactive object, roaming, dynamic obstacles and the
// bounded normal draws of the roaming picks.
#include "game/city/ai/NavigateAgent.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::Vector3;
using Vorbek::AI::NavigateAgent;
using Vorbek::AI::NormalRandom;

namespace {

constexpr int kObstacleLayer = 20;

class NavigateAgentTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Engine::NavMeshBuildSettings settings;
        settings.overrideVoxelSize = true;
        settings.voxelSize = 0.25f;
        Engine::NavMesh::RegisterAgentType(settings, "Humanoid");
        Engine::NavigationSystem::Get().world().SetBuildThreads(1);
        Engine::GameObject* floor = CreateObject("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({40, 1, 40});
    }
    void TearDown() override {
        TestWorld::TearDown();
        Engine::NavMesh::ClearRegistrations();
    }
    // A wall across the way from x = -5 to x = 5, at x = 0 from z = -4 to 4.
    void AddWall() {
        Engine::GameObject* wall = CreateObject("Wall");
        wall->transform()->SetPosition({0, 1, 0});
        wall->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 2, 8});
    }
    NavigateAgent* MakeAgent(const Vector3& at, bool active = true) {
        Engine::GameObject* go = CreateObject("Agent");
        go->transform()->SetPosition(at);
        if (!active) go->SetActive(false);
        auto* agent = go->AddComponent<NavigateAgent>();
        return agent;
    }
    static std::vector<Vector3> Corners(const NavigateAgent& agent) {
        std::vector<Vector3> out(static_cast<std::size_t>(agent.CornersCount()));
        agent.GetCornersNonAlloc(out);
        return out;
    }
};

}  // namespace

TEST_F(NavigateAgentTest, CornersArePassedOneByOneAndTheLastRaisesOnPathWillPass) {
    AddWall();
    Engine::NavMesh::UpdateNavMesh();
    NavigateAgent* agent = MakeAgent({-5, 0, 0});
    int passed = 0;
    agent->OnPathWillPass += [&passed] { ++passed; };
    agent->SetDestination({5, 0, 0});
    std::vector<Vector3> corners = Corners(*agent);
    ASSERT_GE(corners.size(), 3u) << "the wall bends the path";
    EXPECT_TRUE(agent->HasPath());
    EXPECT_EQ(agent->PathStatus(), Engine::NavMeshPathStatus::PathComplete);
    EXPECT_FLOAT_EQ(agent->SteeringTarget().x, corners[1].x);

    // Standing on corner 1: the former corner 2 steers now, one corner fewer.
    while (agent->CornersCount() > 2) {
        const int before = agent->CornersCount();
        const Vector3 next = Corners(*agent)[2];
        agent->transform()->SetPosition(agent->SteeringTarget());
        Step();
        EXPECT_EQ(agent->CornersCount(), before - 1);
        EXPECT_FLOAT_EQ(agent->SteeringTarget().x, next.x);
        EXPECT_FLOAT_EQ(agent->SteeringTarget().z, next.z);
    }
    EXPECT_EQ(passed, 0);
    // Two corners left: reaching the last one clears them in that step.
    agent->transform()->SetPosition(agent->SteeringTarget());
    Step();
    EXPECT_EQ(agent->CornersCount(), 0);
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_TRUE(agent->HasReachedDestination());
    EXPECT_TRUE(agent->SteeringTarget() == agent->transform()->position());
}

TEST_F(NavigateAgentTest, NoPathMeansInfiniteRemainingDistanceAndNothingToSteerBy) {
    Engine::NavMesh::UpdateNavMesh();
    NavigateAgent* agent = MakeAgent({0, 0, 0});
    EXPECT_TRUE(std::isinf(agent->RemainingDistance()));
    EXPECT_TRUE(agent->HasReachedDestination());
    EXPECT_FALSE(agent->HasDestination());
    EXPECT_TRUE(agent->Destination() == agent->transform()->position());

    // Far off the mesh: the nearest mesh point within 10 m is not found either; the destination is kept.
    agent->SetDestination({0, 0, 200});
    EXPECT_FALSE(agent->HasPath());
    EXPECT_TRUE(agent->HasDestination());
    EXPECT_TRUE(agent->Destination() == Vector3(0, 0, 200));

    // Just off the floor's edge: planned to the nearest mesh point, the requested point remembered.
    agent->SetDestination({0, 0, 24});
    EXPECT_TRUE(agent->HasPath());
    EXPECT_LT(Corners(*agent).back().z, 20.01f);
    EXPECT_TRUE(agent->Destination() == Vector3(0, 0, 24));
    EXPECT_NEAR(agent->RemainingDistance(), Vector3::Distance(Corners(*agent).front(), Corners(*agent).back()), 1e-3f);
}

TEST_F(NavigateAgentTest, FollowingReplansTowardTheMovingTargetAndTheFollowRadiusIsNeverNegative) {
    Engine::NavMesh::UpdateNavMesh();
    NavigateAgent* agent = MakeAgent({-8, 0, 0});
    Engine::GameObject* target = CreateObject("Target");
    target->transform()->SetPosition({8, 0, 0});
    agent->FollowTarget(target->transform(), -3.0f);
    EXPECT_EQ(agent->RadiusFollow(), 0.0f);
    EXPECT_EQ(agent->StoppingDistance(), 0.0f) << "the follow radius stands while following";
    EXPECT_TRUE(agent->IsFollowing());
    ASSERT_TRUE(agent->HasPath());
    EXPECT_NEAR(Corners(*agent).back().x, 8.0f, 0.3f);

    target->transform()->SetPosition({8, 0, 8});
    RunFor(0.3);
    EXPECT_NEAR(Corners(*agent).back().z, 8.0f, 0.3f) << "re-planned to where the target is now";
    EXPECT_TRUE(agent->Destination() == target->transform()->position());

    // Enabled again: the editor's stopping distance; the kept follow routine goes on.
    agent->SetEnabled(false);
    agent->SetEnabled(true);
    EXPECT_FLOAT_EQ(agent->StoppingDistance(), 0.1f);
    EXPECT_TRUE(agent->IsFollowing());

    // No target: no destination, and the follow routine stops (kept for later).
    agent->FollowTarget(nullptr, 0.0f);
    EXPECT_FALSE(agent->HasDestination());
    EXPECT_FALSE(agent->IsFollowing());
    // Resumed without a target: it must not touch the missing one.
    agent->SetEnabled(false);
    agent->SetEnabled(true);
    RunFor(0.2);
    EXPECT_FALSE(agent->IsFollowing());
}

TEST_F(NavigateAgentTest, ModesAskedForOnAnInactiveObjectStartNothing) {
    Engine::NavMesh::UpdateNavMesh();
    NavigateAgent* follower = MakeAgent({0, 0, 0}, false);
    Engine::GameObject* target = CreateObject("Target");
    follower->FollowTarget(target->transform(), 1.0f);
    EXPECT_EQ(follower->Target(), target->transform());
    EXPECT_FALSE(follower->HasDestination());
    follower->gameObject()->SetActive(true);
    Step();
    EXPECT_FALSE(follower->IsFollowing());

    NavigateAgent* walker = MakeAgent({2, 0, 0}, false);
    walker->SetWalkPath();
    walker->gameObject()->SetActive(true);
    RunFor(0.1);
    EXPECT_FALSE(walker->IsWalking());
    EXPECT_FALSE(walker->HasPath());
}

TEST_F(NavigateAgentTest, RoamingPicksMeshPointsWithinTheWalkDistances) {
    Engine::NavMesh::UpdateNavMesh();
    NavigateAgent* agent = MakeAgent({0, 0, 0});
    agent->SetWalkPath();
    EXPECT_TRUE(agent->IsWalking());
    for (int pick = 0; pick < 5; ++pick) {
        SCOPED_TRACE(pick);
        ASSERT_TRUE(agent->HasPath());
        const float d = Vector3::Distance(agent->transform()->position(), agent->Destination());
        EXPECT_GE(d, 0.0f);
        EXPECT_LE(d, agent->MaxDistanceWalkTarget + 0.5f);
        // Arrive: the next frame picks a new point.
        const Vector3 before = agent->Destination();
        agent->transform()->SetPosition(before);
        Step(2);
        EXPECT_FALSE(agent->Destination() == before);
    }
}

TEST(NormalRandomTest, DrawsOutsideTheBoundsGiveZeroAfterOneDrawMoreThanTheLimit) {
    Engine::Random::InitState(7);
    const Engine::Rng::State start = Engine::Random::state();
    EXPECT_EQ(NormalRandom::Range({1.0f, 0.0f, 5.0f, 5.0f}, 10), 0.0f);
    const Engine::Rng::State after = Engine::Random::state();
    Engine::Random::SetState(start);
    for (int i = 0; i < 22; ++i) Engine::Random::value();  // eleven draws of two uniforms
    EXPECT_TRUE(Engine::Random::state() == after);

    // Inside the bounds: strictly between them.
    for (int i = 0; i < 200; ++i) {
        const float x = NormalRandom::Range({2.0f, 10.0f, 2.0f, 10.0f}, 10);
        EXPECT_TRUE(x == 0.0f || (x > 2.0f && x < 10.0f)) << x;
    }
}

TEST_F(NavigateAgentTest, ADynamicObstacleAheadBlocksTheWayUntilItIsIgnored) {
    Engine::NavMesh::UpdateNavMesh();
    NavigateAgent* agent = MakeAgent({0, 0, 0});
    agent->dynamicObstacleMask = 1 << kObstacleLayer;
    auto* body = agent->gameObject()->AddComponent<Engine::RigidBody>();
    body->SetIsKinematic(true);
    auto* volume = agent->gameObject()->AddComponent<Engine::SphereCollider>();
    volume->SetIsTrigger(true);
    volume->SetRadius(3.0f);
    agent->SetDestination({10, 0, 0});
    ASSERT_TRUE(agent->HasPath());

    Engine::GameObject* crate = CreateObject("Crate");
    crate->SetLayer(kObstacleLayer);
    crate->transform()->SetPosition({2, 0.5f, 0});
    auto* box = crate->AddComponent<Engine::BoxCollider>();
    box->SetSize({1, 1, 1});
    Step(2);
    ASSERT_EQ(agent->DynamicColliders().size(), 1u) << "the crate is inside the trigger volume";
    EXPECT_FALSE(agent->CheckDiractionIsFree({1, 0, 0}));
    EXPECT_TRUE(agent->CheckDiractionIsFree({-1, 0, 0.2f}));
    EXPECT_FALSE(agent->CheckDiractionIsFree({-1, 0, 0})) << "heading 180 counts as 0, which the crate blocks";
    EXPECT_TRUE(agent->CheckDiractionIsFree({0, 0, 0}));
    EXPECT_TRUE(agent->IsEscaping()) << "the way to the steering target is blocked";
    EXPECT_FLOAT_EQ(agent->StoppingDistance(), NavigateAgent::ObstacleStoppingDistance);
    // The escape heads off through the free sector: a point a metre away, not toward the crate.
    EXPECT_LT(Vector3::Dot(agent->Destination() - agent->transform()->position(), Vector3(1, 0, 0)), 0.7f);

    agent->AddIgnoreCollider(box);
    EXPECT_TRUE(agent->CollisionColliders().empty());
    Step();
    EXPECT_TRUE(agent->CheckDiractionIsFree({1, 0, 0})) << "ignored colliders stop blocking at once";
    agent->RemoveIgnoreCollider(box);
    EXPECT_EQ(agent->CollisionColliders().size(), 1u);
    Step();
    EXPECT_FALSE(agent->CheckDiractionIsFree({1, 0, 0}));

    // Gone from the volume: the escape ends and hands back to roaming (no target), the stopping distance put back.
    crate->transform()->SetPosition({0, 0.5f, 15});
    RunFor(1.0);
    EXPECT_TRUE(agent->DynamicColliders().empty());
    EXPECT_FALSE(agent->IsEscaping());
    EXPECT_TRUE(agent->IsWalking());
    EXPECT_FLOAT_EQ(agent->StoppingDistance(), 0.1f);
}

TEST_F(NavigateAgentTest, TheQueryFilterFollowsAreaMaskAndAgentTypeAndTheirChangesAreAnnounced) {
    NavigateAgent* agent = MakeAgent({0, 0, 0});
    std::vector<std::pair<int, int>> masks, types;
    agent->OnAreaMaskUpdate += [&masks](int a, int b) { masks.emplace_back(a, b); };
    agent->OnAgentTypeUpdate += [&types](int a, int b) { types.emplace_back(a, b); };
    agent->SetAreaMask(0b101);
    agent->SetAreaMask(0b101);
    agent->SetAgentTypeID(3);
    EXPECT_EQ(masks, (std::vector<std::pair<int, int>>{{-1, 0b101}}));
    EXPECT_EQ(types, (std::vector<std::pair<int, int>>{{0, 3}}));
    EXPECT_EQ(agent->QueryFilter().areaMask(), 0b101);
    EXPECT_EQ(agent->QueryFilter().agentTypeID(), 3);
    agent->dynamicObstacleMask = 1 << kObstacleLayer;
    EXPECT_TRUE(agent->LayerIsDynamicObstacle(kObstacleLayer));
    EXPECT_FALSE(agent->LayerIsDynamicObstacle(kObstacleLayer + 1));
    EXPECT_TRUE(agent->LayerIsDynamicObstacle(Engine::LayerMask(1 << kObstacleLayer)));
}
