// A graph NPC's body without the hero: the period of its graph's ticks, the mover's height keeping, turns and
// forward value, the ground sensor's probes, the smoothed forward parameter and the spawner.
#include "game/city/ai/GroundSensor.h"
#include "game/city/ai/NPCAnimationController.h"
#include "game/city/ai/NPCBehaviour.h"
#include "game/city/ai/NPCMovable.h"
#include "game/city/ai/NPCSpawner.h"
#include "game/city/ai/NavigateAgent.h"
#include "game/foundation/PoolManager.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Engine::Vector3;
using Vorbek::AI::NPC::NPCBehaviour;

namespace {

// A layer number, not a mask. The sensors below take a mask, so they are given 1 << kGround, which
// is 256; passing 8 itself would select layer 3.
constexpr int kGround = 8;

// Records the physics time of every tick.
class TickClock : public Vorbek::AI::StateSystem::StateAction<NPCBehaviour> {
public:
    void OnStateEnter(NPCBehaviour*) override {}
    void OnStateExit(NPCBehaviour*) override {}
    void OnStateUpdate(NPCBehaviour*) override { ticks.push_back(Engine::Time::fixedTime()); }
    std::vector<float> ticks;
};

class GraphNpcBodyTest : public Engine::Testing::TestWorld {
protected:
    // The floor is centred at y = -0.5 and is 1 thick, so its top lies at y = 0 and a test's y
    // values read as heights above the floor. It reaches 20 m from the origin along x and z.
    // UpdateNavMesh has to come last: the agent type and the floor collider must exist before the
    // mesh is built from them.
    void SetUp() override {
        TestWorld::SetUp();
        Engine::NavMeshBuildSettings settings;
        settings.overrideVoxelSize = true;
        settings.voxelSize = 0.25f;
        Engine::NavMesh::RegisterAgentType(settings, "Humanoid");
        Engine::NavigationSystem::Get().world().SetBuildThreads(1);
        Engine::GameObject* floor = CreateObject("Floor");
        floor->SetLayer(kGround);
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({40, 1, 40});
        Engine::NavMesh::UpdateNavMesh();
    }
    // The agent type is registered through a static call and not through an object of the world,
    // so destroying the world does not undo it. Clearing it here lets the next SetUp register
    // "Humanoid" afresh.
    void TearDown() override {
        TestWorld::TearDown();
        Engine::NavMesh::ClearRegistrations();
    }
    struct Body {
        Engine::GameObject* go;
        Engine::RigidBody* rb;
        Vorbek::AI::GroundSensor* sensor;
        Vorbek::AI::NavigateAgent* agent;
        Vorbek::AI::NPCAnimationController* animation;
        Vorbek::AI::NPCMovable* mover;
    };
    // Builds an NPC body at the given point and wires the mover to its helpers by hand. Rotation
    // is frozen in the physics, so a change of yaw comes from the mover and not from a contact.
    // The probe starts half a metre above the pivot: a body standing at y = 0 would otherwise
    // start its ray right on the floor's surface.
    Body MakeBody(const Vector3& at) {
        Engine::GameObject* go = CreateObject("Npc");
        go->transform()->SetPosition(at);
        auto* rb = go->AddComponent<Engine::RigidBody>();
        rb->SetFreezeRotation(true);
        auto* sensor = go->AddComponent<Vorbek::AI::GroundSensor>();
        sensor->m_RayData.m_Offset = {0, 0.5f, 0};
        sensor->m_RayData.m_Distance = 1.0f;
        sensor->m_GroundLayer = 1 << kGround;
        auto* agent = go->AddComponent<Vorbek::AI::NavigateAgent>();
        auto* animation = go->AddComponent<Vorbek::AI::NPCAnimationController>();
        auto* mover = go->AddComponent<Vorbek::AI::NPCMovable>();
        mover->m_AnimatorController = animation;
        mover->m_GroundSensor = sensor;
        mover->m_NavigateAgent = agent;
        mover->m_Rigidbody = rb;
        mover->RotationCurve = Engine::AnimationCurve::Linear(0, 0, 180, 180);  // a degree per second per degree
        // An identity curve from -1 to 1, so the forward target equals the value the mover feeds
        // in: 1 when the way lies straight ahead, 0 when it turns on the spot.
        mover->ForwardCurve = Engine::AnimationCurve::Linear(-1, -1, 1, 1);
        return {go, rb, sensor, agent, animation, mover};
    }
    // Euler angles come back between 0 and 360, so a small left turn from zero reads as just under
    // 360 and not as a negative angle.
    static float Yaw(const Engine::GameObject* go) { return go->transform()->eulerAngles().y; }
};

}  // namespace

TEST_F(GraphNpcBodyTest, TheGraphTicksOnTheFirstPhysicsStepAndThenOnTheFirstStepAPeriodLater) {
    // Graph and clock are locals, while the NPC belongs to the world and outlives them. The state
    // keeps a pointer to the clock and the NPC one to the graph, so the NPC must be switched off
    // before the test body ends.
    auto graph = std::make_unique<Vorbek::AI::NPC::NPCBehaviourGraph>();
    TickClock clock;
    auto* state = graph->AddNode<Vorbek::AI::NPC::NPCBehaviourState>();
    state->SetActions({&clock});
    graph->StartState = state;
    auto* npc = CreateWith<NPCBehaviour>("Npc");
    npc->m_BehaviourGraph = graph.get();
    Step(10);
    ASSERT_NE(npc->BehaviourController(), nullptr);
    // Without a minimum count the loop below could pass over an empty list.
    ASSERT_GE(clock.ticks.size(), 3u);
    // 0.02 s steps: a period of 0.05 s falls due on every third step.
    for (std::size_t i = 1; i < clock.ticks.size(); ++i) EXPECT_NEAR(clock.ticks[i] - clock.ticks[i - 1], 0.06f, 1e-4f);
    EXPECT_EQ(clock.ticks.size(), 4u) << "steps 1, 4, 7 and 10";

    // Back from its pool it keeps its controller and state.
    auto* controller = npc->BehaviourController();
    // Five steps are 0.1 s, two whole periods, so an NPC that went on ticking while inactive would
    // show up in the count.
    npc->gameObject()->SetActive(false);
    Step(5);
    const std::size_t resting = clock.ticks.size();
    EXPECT_EQ(resting, 4u);
    npc->gameObject()->SetActive(true);
    // The last tick was on step 10 and this is step 16, more than a period later, so the first
    // step after waking ticks at once.
    Step();
    EXPECT_EQ(npc->BehaviourController(), controller);
    EXPECT_EQ(npc->BehaviourController()->CurrentState(), state);
    EXPECT_EQ(clock.ticks.size(), resting + 1);
    npc->gameObject()->SetActive(false);  // before the graph goes
}

TEST_F(GraphNpcBodyTest, TheMoverKeepsTheHeightWhileStillAndOnlyTurnsWithAPath) {
    Body b = MakeBody({0, 0, 0});
    Engine::GameObject* target = CreateObject("Behind");
    target->transform()->SetPosition({0, 0, -5});
    // The target lies 180 degrees behind, the largest turn there is, so even one step of turning
    // would show in the yaw.
    b.mover->RotateTo(target->transform());
    // Five steps of free fall would lower the body by about 5 cm, far more than the tolerance on
    // the height below.
    Step(5);
    EXPECT_TRUE(b.sensor->IsGrounded());
    EXPECT_FALSE(b.rb->useGravity()) << "no gravity on the ground";
    EXPECT_NEAR(b.rb->position().y, 0.0f, 1e-4f) << "no vertical speed: the height stays";
    EXPECT_NEAR(Yaw(b.go), 0.0f, 1e-3f) << "a rotate target without a path turns nothing";
    EXPECT_EQ(b.animation->ForwardSetting.TargetValue(), 0.0f);

    // With a path, a target straight behind turns the body left, in place.
    b.agent->SetDestination({0, 0, 8});
    // The path is there as soon as SetDestination returns, with no step in between. It leads
    // forward while the rotate target lies behind, so the turn that follows is towards the target
    // and not along the path.
    ASSERT_TRUE(b.agent->HasPath());
    Step();
    const float yaw = Yaw(b.go);
    EXPECT_GT(yaw, 180.0f) << "left of the heading (yaw " << yaw << ")";
    // At 180 degrees off, the curve gives 180 degrees per second; over a 0.02 s step that is 3.6
    // degrees, so the yaw reads about 356.4.
    EXPECT_NEAR(360.0f - yaw, 180.0f * 0.02f, 0.05f) << "the curve's rate for 180 degrees over one step";
    EXPECT_FLOAT_EQ(b.animation->ForwardSetting.TargetValue(), 0.0f) << "turning in place: the curve at 0";

    // Following the path: the steering target ahead gives the full forward value.
    b.mover->Stop();
    // The step before left the body 3.6 degrees off. Facing +z again puts the steering target
    // exactly ahead, which the full value of 1 needs. Stop drops the rotate target but leaves the
    // path to follow.
    b.go->transform()->SetRotation(Engine::Quaternion::identity);
    Step();
    EXPECT_NEAR(b.animation->ForwardSetting.TargetValue(), 1.0f, 1e-3f);
}

TEST_F(GraphNpcBodyTest, WithoutGroundTheBodyFallsAndGravityActs) {
    Body b = MakeBody({30, 3, 0});  // off the floor
    Step();
    EXPECT_FALSE(b.sensor->IsGrounded());
    // Zero is also the true height of the floor, so Height means something only together with
    // IsGrounded.
    EXPECT_EQ(b.sensor->Height(), 0.0f);
    EXPECT_TRUE(b.rb->useGravity());
    RunFor(0.3);
    // 0.3 s of free fall is about 0.44 m, which takes the body from 3 m to roughly 2.5 m, clearly
    // under the bound.
    EXPECT_LT(b.rb->position().y, 2.7f);

    // The body is still in mid-air and no step follows, so the answer changes as soon as the
    // sensor is disabled.
    b.sensor->SetEnabled(false);
    EXPECT_TRUE(b.sensor->IsGrounded()) << "a disabled sensor reports ground at the body's own height";
    EXPECT_FLOAT_EQ(b.sensor->Height(), b.go->transform()->position().y);
}

TEST_F(GraphNpcBodyTest, GroundProbesFindTheFloorAndANegativeDistanceTurnsTheRayRound) {
    struct Case {
        const char* name;
        Vorbek::AI::SensorDetecting type;
        float height;  // of the sensor above the floor
        Vector3 direction;
        float distance;
        bool grounded;
    };
    // The first direction is not of unit length. An upward ray with distance -1 points down and
    // finds the floor, while the same ray with +1 misses it. A reach of 0.2 from 0.3 above the
    // floor ends 0.1 short. The sphere keeps its default size, which touches the floor from 0.6
    // but not from 1.5.
    for (const Case& c : {Case{"ray down", Vorbek::AI::SensorDetecting::Ray, 0.3f, {0, -3, 0}, 1.0f, true},
                          Case{"ray up, negative distance", Vorbek::AI::SensorDetecting::Ray, 0.3f, {0, 1, 0}, -1.0f, true},
                          Case{"ray up", Vorbek::AI::SensorDetecting::Ray, 0.3f, {0, 1, 0}, 1.0f, false},
                          Case{"too short", Vorbek::AI::SensorDetecting::NavMesh, 0.3f, {0, -1, 0}, 0.2f, false},
                          Case{"sphere", Vorbek::AI::SensorDetecting::Sphere, 0.6f, {}, 0, true},
                          Case{"sphere too high", Vorbek::AI::SensorDetecting::Sphere, 1.5f, {}, 0, false},
                          // The box is cast from its offset above the body down to about the body's own height.
                          Case{"box", Vorbek::AI::SensorDetecting::Box, -0.1f, {}, 0, true},
                          Case{"box above the floor", Vorbek::AI::SensorDetecting::Box, 0.3f, {}, 0, false}}) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* go = CreateObject("Sensor");
        // Inactive until its fields are set, since enabling it probes with whatever the fields
        // hold at that moment.
        go->SetActive(false);
        go->transform()->SetPosition({2, c.height, 2});
        auto* sensor = go->AddComponent<Vorbek::AI::GroundSensor>();
        sensor->m_GroundLayer = 1 << kGround;
        sensor->m_DetectingType = c.type;
        sensor->m_RayData.m_Direction = c.direction;
        sensor->m_RayData.m_Distance = c.distance;
        sensor->m_BoxData.m_Size = {-0.4f, 0.1f, 0.4f};  // negative sizes count as positive
        // At body height -0.1 the cast starts 0.4 above the floor and ends about 0.1 below it, so
        // it crosses the surface. At 0.3 it runs from 0.8 down to 0.3 and stays above.
        sensor->m_BoxData.m_Offset = 0.5f;
        go->SetActive(true);  // probes as it is enabled
        EXPECT_EQ(sensor->IsGrounded(), c.grounded);
        if (c.grounded) {
            EXPECT_NEAR(sensor->Height(), 0.0f, 1e-3f);
        } else {
            EXPECT_EQ(sensor->Height(), 0.0f);
        }
        Step();
        // Both sides are booleans: a grounded sensor stamps the current step's time, and an
        // ungrounded one must not carry that time.
        EXPECT_EQ(sensor->LastGroundTime() == Engine::Time::fixedTime(), c.grounded);
        go->SetActive(false);
    }
}

// The easing is linear. With the default threshold time, going from 0 to 1 takes 0.2 s: 0.5 after
// 0.1 s and 1 after 0.2 s. The third run shows that it stops at the target instead of going on to
// 1.5.
TEST_F(GraphNpcBodyTest, TheForwardValueEasesToItsTargetOverThresholdTime) {
    auto* animation = CreateWith<Vorbek::AI::NPCAnimationController>("Animation");
    animation->ForwardSetting.SetValue(1.0f);
    // SetValue moves only the target; the value itself starts to follow when time passes.
    EXPECT_FLOAT_EQ(animation->ForwardSetting.Value(), 0.0f);
    RunFor(0.1);
    EXPECT_NEAR(animation->ForwardSetting.Value(), 0.5f, 1e-4f);
    RunFor(0.1);
    EXPECT_NEAR(animation->ForwardSetting.Value(), 1.0f, 1e-4f);
    RunFor(0.1);
    EXPECT_FLOAT_EQ(animation->ForwardSetting.Value(), 1.0f);
}

TEST_F(GraphNpcBodyTest, ASpawnerPlacesExactlyOneNpcFromThePool) {
    CreateWith<Game::GlobalComponent::PoolManager>("Pools");
    Engine::Templates::Register("TestGraphNpc", [](Engine::GameObject& root) { root.AddComponent<NPCBehaviour>(); });
    Engine::GameObject* spot = CreateObject("Spot");
    // The spot stays inactive until the prefab is set, so the spawner is not enabled without one.
    spot->SetActive(false);
    spot->transform()->SetPosition({3, 0, 4});
    auto* spawner = spot->AddComponent<Vorbek::AI::NPC::NPCSpawner>();
    spawner->m_NPCPrefab = Engine::Templates::Get("TestGraphNpc")->GetComponent<NPCBehaviour>();
    spot->SetActive(true);
    RunFor(0.5);
    // Switching the spot off and on enables the spawner a second time, and this must not bring a
    // second NPC.
    spot->SetActive(false);
    spot->SetActive(true);
    const auto npcs = Engine::Object::FindObjectsOfType<NPCBehaviour>();
    // The template's root carries an NPCBehaviour as well. A count of one therefore also shows
    // that the search leaves templates out.
    ASSERT_EQ(npcs.size(), 1u);
    EXPECT_TRUE(npcs[0]->transform()->position() == Vector3(3, 0, 4));
}
