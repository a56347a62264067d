// The small world helpers: props that reset themselves (hydrants with the world's water stream), the soccer
// goal and ball, chained bodies, the sky's turn, limited lifetimes, the cyclic effect pooler, the blob shadow,
// trails hung on targets and the debug game clock.
#include "game/city/world/ClockScript.h"
#include "game/city/world/InitTrails.h"
#include "game/city/world/ParticleTrail.h"
#include "game/city/world/RandomizeSinglePooler.h"
#include "game/city/world/ResetPosition.h"
#include "game/city/world/RigidBodySlowDown.h"
#include "game/city/world/SkyboxRotate.h"
#include "game/city/world/SoccerController.h"
#include "game/city/world/ZudoroController.h"
#include "game/city/world/naturalDeath.h"
#include "game/city/world/raycastShadow.h"

#include "tests/support/TestWorld.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

#include <set>

using Game::World::ResetPosition;
using Game::World::RigidBodySlowDown;
using Game::World::SoccerBall;
using Game::World::SoccerController;
using Game::World::ZudoroController;
using Game::World::raycastShadow;

using Game::World::ClockScript;
using Game::World::InitTrails;
using Game::World::ParticleTrail;
using Game::World::RandomizeSinglePooler;
using Game::World::SkyboxRotate;
using Game::World::naturalDeath;
using Game::World::naturalDeath_Unscaled;

using Engine::GameObject;
using Engine::Vector3;

namespace {

// Tests here build small scenes from plain objects, advance them with Step or RunFor, and read the
// outcome from transforms, flags and audio sources. Two of them skip the loop where it adds
// nothing: the ball's collision handler is called by hand, and the clock's conversion is checked
// as a pure calculation.
class WorldHelpersTest : public Engine::Testing::TestWorld {
protected:
    // A source with a clip, so that Play shows.
    Engine::AudioSource* Speaker(GameObject* on) {
        auto* source = on->AddComponent<Engine::AudioSource>();
        // The clip is one second long, so a check of isPlaying has to come within a second of the
        // sound's start.
        source->SetClip(Engine::AudioClip::Create("Beep", 8000, 1, 8000));
        return source;
    }
};

}  // namespace

TEST_F(WorldHelpersTest, AResetPropGoesBackAfterTenSecondsAndOnlyAHydrantMovesTheWaterStream) {
    GameObject* holderObject = CreateObject("World");
    auto* holder = holderObject->AddComponent<ZudoroController>();
    GameObject* stream = CreateObject("WaterStream");
    // The stream starts switched off, so its active flag shows whether a prop has turned it on.
    stream->SetActive(false);
    holder->hydrantWaterStream = stream->AddComponent<Engine::ParticleSystem>();
    Engine::AudioSource* hiss = Speaker(stream);

    // The sign goes first, while the stream is still off. After a hydrant the flag could be left
    // on and would say nothing about the sign.
    for (const bool hydrant : {false, true}) {
        SCOPED_TRACE(hydrant ? "hydrant" : "sign");
        GameObject* prop = CreateObject("Prop");
        // The prop stays inactive until its tag, place and body are set, because the checks right
        // after SetActive(true) run without a step: the component must find everything ready as it
        // is enabled.
        prop->SetActive(false);
        if (hydrant) prop->SetTag("Hydrant");
        prop->transform()->SetPosition({5, 0.5f, 5});
        prop->AddComponent<Engine::BoxCollider>();
        auto* body = prop->AddComponent<Engine::RigidBody>();
        auto* reset = prop->AddComponent<ResetPosition>();
        prop->SetActive(true);
        EXPECT_EQ(stream->activeSelf(), hydrant);
        if (hydrant) {
            EXPECT_EQ(stream->transform()->position(), Vector3(5, 0.5f, 5));
            EXPECT_TRUE(holder->hydrantWaterStream->isPlaying());
            EXPECT_TRUE(hiss->isPlaying());
        }
        // Nothing lies under the prop, and 3 m/s sideways alone takes it nearly 30 m in 9.9 s, far
        // more than the 1 m asked for below.
        body->SetVelocity({3, 5, 0});
        RunFor(9.9);
        EXPECT_GT(Vector3::Distance(prop->transform()->position(), {5, 0.5f, 5}), 1.0f);
        // The two runs end at 9.9 s and 10.1 s, one on each side of the ten-second limit.
        RunFor(0.2);
        EXPECT_EQ(prop->transform()->position(), Vector3(5, 0.5f, 5));
        // A kinematic body is not moved by gravity, so the prop stays exactly on its spot although
        // there is no floor.
        EXPECT_TRUE(body->isKinematic());
        EXPECT_FALSE(reset->enabled()) << "done until enabled again";
        // The next prop is made at the same spot and would otherwise start inside this one's
        // collider.
        Engine::DestroyImmediate(prop);
    }
}

TEST_F(WorldHelpersTest, AGoalCountsOnceUntilTheBallIsBackOnItsSpot) {
    GameObject* goal = CreateObject("Goal");
    auto* volume = goal->AddComponent<Engine::BoxCollider>();
    // The volume reaches from z = -1 to z = 1. The ball starts at z = 5 with radius 0.2 and flies
    // at 10 m/s, so it touches the volume after 3.8 m, about 0.38 s, and has left it on the far
    // side when the first second is over.
    volume->SetSize({4, 2, 2});
    volume->SetIsTrigger(true);
    auto* controller = goal->AddComponent<SoccerController>();
    Engine::AudioSource* cheer = Speaker(goal);
    controller->goalSoundEffect = cheer;
    GameObject* spot = CreateObject("BallSpot");
    spot->transform()->SetPosition({0, 0.5f, 20});
    controller->soccerBallSpawnPoint = spot->transform();

    GameObject* ball = CreateObject("Ball");
    ball->SetTag("Soccer");
    ball->transform()->SetPosition({0, 0, 5});
    ball->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
    auto* body = ball->AddComponent<Engine::RigidBody>();
    // Without gravity the ball keeps its height and flies straight through the goal.
    body->SetUseGravity(false);
    controller->soccerBall = ball->transform();
    body->SetVelocity({0, 0, -10});
    RunFor(1.0);
    EXPECT_TRUE(controller->isGoal);
    EXPECT_TRUE(cheer->isPlaying());
    // Silenced by hand, so that a playing source at the next check could only mean a second cheer.
    cheer->Stop();
    // Out and in again within the 5 s: ignored.
    ball->transform()->SetPosition({0, 0, 5});
    // The velocity is given again with the new position, so this shot repeats the first one and
    // enters the volume about a second after the goal, well inside the lock.
    body->SetVelocity({0, 0, -10});
    RunFor(1.0);
    EXPECT_FALSE(cheer->isPlaying());
    RunFor(2.8);
    EXPECT_TRUE(controller->isGoal) << "4.8 s after the goal";
    // Counted from the first shot, the checks come at 4.8 s and 5.6 s. The goal falls at about
    // 0.38 s, so its five seconds end near 5.4 s, between the two.
    RunFor(0.8);
    EXPECT_FALSE(controller->isGoal);
    // The exact comparison also needs the ball to be at rest: at 10 m/s, speed left from the shot
    // would carry it off the spot within a single step.
    EXPECT_EQ(ball->transform()->position(), Vector3(0, 0.5f, 20));
}

TEST_F(WorldHelpersTest, TheBallSoundsOnlyWhenTheHeroTouchesIt) {
    GameObject* ball = CreateObject("Ball");
    auto* soccer = ball->AddComponent<SoccerBall>();
    soccer->audioSource = Speaker(ball);
    GameObject* other = CreateObject("Walker");
    auto* collider = other->AddComponent<Engine::BoxCollider>();
    auto* body = other->AddComponent<Engine::RigidBody>();
    Engine::Collision touch;
    // One hand-made touch serves both calls. Only the object's tag changes in between, so the tag
    // alone decides whether the ball sounds.
    touch.Assign(collider, body, {}, {});
    soccer->OnCollisionEnter(touch);
    EXPECT_FALSE(soccer->audioSource->isPlaying());
    other->SetTag("Player");
    soccer->OnCollisionEnter(touch);
    EXPECT_TRUE(soccer->audioSource->isPlaying());
}

TEST_F(WorldHelpersTest, AChainedBodyKeepsNearTheMainBodysSpeedAndIsPulledBackOntoItsChain) {
    GameObject* main = CreateObject("Trailer");
    auto* mainBody = main->AddComponent<Engine::RigidBody>();
    mainBody->SetUseGravity(false);
    // The main body rests at the origin with zero velocity, so the speeds and distances expected
    // below can be read as absolute values.
    mainBody->SetIsKinematic(true);
    GameObject* part = CreateObject("Sign", main);
    part->transform()->SetLocalPosition({0, -2, 0});
    part->AddComponent<Engine::BoxCollider>();
    auto* body = part->AddComponent<Engine::RigidBody>();
    body->SetUseGravity(false);
    auto* chain = part->AddComponent<RigidBodySlowDown>();
    chain->MainRigidbody = mainBody;
    // The chain length is taken from the scene as it runs: the part hangs 2 below its parent, and
    // that becomes the distance to keep.
    Step();
    EXPECT_FLOAT_EQ(chain->StartDistanceToParant, 2.0f);
    body->SetVelocity({2.5f, 0, 0});
    Step();
    // A speed difference of 2.5 is under the limit of 3, so the part keeps its own motion. The
    // bound of 2.0 leaves room for some slowing.
    EXPECT_GT(body->velocity().x, 2.0f) << "within 3 of the main body";
    body->SetVelocity({0, 0, 8});
    Step();
    // A difference of 8 is over the limit, and the main body's velocity is zero, so the part
    // stops.
    EXPECT_LT(body->velocity().magnitude(), 1e-3f) << "takes the main body's velocity";
    part->transform()->SetPosition({0, -3.5f, 0});
    // Transform and body are both moved, so the step starts from one agreed place, 3.5 from the
    // main body.
    if (auto* b = part->GetComponent<Engine::RigidBody>()) b->SetPosition({0, -3.5f, 0});
    Step();
    EXPECT_NEAR(Vector3::Distance(part->transform()->position(), main->transform()->position()), 2.0f, 1e-3f);
    // The distance alone would accept a point anywhere on a sphere of radius 2. The height shows
    // that the part was pulled straight back, from y = -3.5 to y = -2.
    EXPECT_NEAR(part->transform()->position().y, -2.0f, 1e-3f) << "on the line through its place";
}

TEST_F(WorldHelpersTest, TheSkyTurnsWithTheGameTime) {
    auto sky = Engine::Material::Create("Standard");
    Engine::RenderSettings::SetSkybox(sky);
    CreateObject("Sky")->AddComponent<SkyboxRotate>();
    RunFor(10);
    EXPECT_NEAR(sky->GetFloat("_Rotation"), Engine::Time::time() * 0.35f, 0.02f);
    // Ten seconds at 0.35 degrees per second give 3.5. This bound rules out a clock and a sky that
    // both stand at zero, which would satisfy the comparison above.
    EXPECT_GT(sky->GetFloat("_Rotation"), 3.0f);
    // The skybox is a global setting, so it is cleared here to keep the material from reaching
    // later tests.
    Engine::RenderSettings::SetSkybox(nullptr);
}

TEST_F(WorldHelpersTest, LimitedLifetimesDestroyOrHideAndAHiddenOneCountsAgainFromZero) {
    GameObject* shell = CreateObject("Shell");
    shell->AddComponent<naturalDeath>()->timeToDie = 1.0f;
    GameObject* spark = CreateObject("Spark");
    auto* hidden = spark->AddComponent<naturalDeath>();
    hidden->timeToDie = 1.0f;
    hidden->hideOnly = true;
    RunFor(0.9);
    // The shell is looked up by name because its pointer must not be used once the object is
    // destroyed. The hidden spark still exists, so its pointer stays good.
    EXPECT_NE(GameObject::Find("Shell"), nullptr);
    RunFor(0.2);
    EXPECT_EQ(GameObject::Find("Shell"), nullptr) << "destroyed";
    EXPECT_FALSE(spark->activeSelf()) << "hidden";
    spark->SetActive(true);
    // The spark has now been active for about two seconds in total, so a count carried over from
    // its first life would have hidden it already.
    RunFor(0.9);
    EXPECT_TRUE(spark->activeSelf()) << "counting from 0 again";
    RunFor(0.2);
    EXPECT_FALSE(spark->activeSelf());

    // While paused only the unscaled kind runs on.
    GameObject* scaled = CreateObject("Scaled");
    scaled->AddComponent<naturalDeath>()->timeToDie = 0.5f;
    GameObject* unscaled = CreateObject("Unscaled");
    unscaled->AddComponent<naturalDeath_Unscaled>()->timeToDie = 0.5f;
    Engine::Time::SetTimeScale(0.0f);
    RunFor(1.0);
    // The time scale is global, and a value left at 0 would freeze the tests that follow.
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_NE(GameObject::Find("Scaled"), nullptr);
    EXPECT_EQ(GameObject::Find("Unscaled"), nullptr);
}

TEST_F(WorldHelpersTest, ThePoolerHandsOutEachGroupsChildrenInTurnAndWrapsAround) {
    GameObject* group = CreateObject("Sparks");
    // The children start inactive, so an active one must have been switched on by the pooler.
    for (int i = 0; i < 3; ++i) CreateObject("Spark" + std::to_string(i), group)->SetActive(false);
    GameObject* empty = CreateObject("Nothing");
    auto* pooler = CreateObject("Pooler")->AddComponent<RandomizeSinglePooler>();
    pooler->allP = {group->transform()};
    // The step lets the pooler start, which gives it one index per group, beginning at 0.
    Step();
    ASSERT_EQ(pooler->allIndex, std::vector<int>{0});
    std::vector<std::string> order;
    for (int i = 0; i < 5; ++i) {
        GameObject* taken = pooler->getPooledObject();
        ASSERT_NE(taken, nullptr);
        EXPECT_TRUE(taken->activeSelf());
        EXPECT_EQ(pooler->pObject.Get(), taken);
        order.push_back(taken->name());
        // Spark2 goes just when its turn comes. With the group down from three to two, the third
        // request wraps to Spark0, so the index has to be held against the current child count and
        // not the count at the start.
        if (i == 1) Engine::DestroyImmediate(group->transform()->GetChild(2)->gameObject());  // whatever became of them
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Spark0", "Spark1", "Spark0", "Spark1", "Spark0"}));
    pooler->playFx({4, 5, 6});
    EXPECT_EQ(pooler->pFx->transform()->position(), Vector3(4, 5, 6));

    // A group without children hands out nothing (and does not divide by its zero count).
    pooler->allP = {empty->transform()};
    // The groups were replaced after the start, so the index list is set by hand to keep one entry
    // per group.
    pooler->allIndex = {0};
    EXPECT_EQ(pooler->getPooledObject(), nullptr);
    pooler->playFx({1, 1, 1});
    // The last effect is forgotten as well, so a failed request does not leave pFx on an earlier
    // spark.
    EXPECT_EQ(pooler->pFx.Get(), nullptr);
}

TEST_F(WorldHelpersTest, TheBlobShadowLiesOnTheSurfaceBelowAndHidesWithNothingInReach) {
    GameObject* ground = CreateObject("Ramp");
    // The tilt lets the angle check tell something: a blob that merely faced straight up would be
    // 20 degrees off the ramp's normal, far over the 1 degree allowed.
    ground->transform()->SetRotation(Engine::Quaternion::Euler(0, 0, 20));
    ground->AddComponent<Engine::BoxCollider>()->SetSize({20, 0.2f, 20});
    GameObject* hero = CreateObject("Hero");
    hero->transform()->SetPosition({0, 3, 0});
    GameObject* blob = CreateObject("Shadow");
    auto* shadow = blob->AddComponent<raycastShadow>();
    shadow->point = hero->transform();
    auto* renderer = blob->AddComponent<Engine::MeshRenderer>();
    shadow->meshR = renderer;
    Step();
    EXPECT_TRUE(renderer->enabled());
    // Above the ramp's centre the surface lies at 0.1 / cos 20°, about 0.11, so this bound leaves
    // less than 0.1 for a gap over it.
    EXPECT_LT(blob->transform()->position().y, 0.2f);
    EXPECT_LT(Vector3::Angle(blob->transform()->forward(), ground->transform()->up()), 1.0f) << "along the normal";
    hero->transform()->SetPosition({0, 30, 0});
    Step();
    EXPECT_FALSE(renderer->enabled()) << "beyond 10 m";
}

TEST_F(WorldHelpersTest, OneTrailHangsUnderTheObjectForEachTargetAndFollowsIt) {
    GameObject* trail = CreateObject("Trail");
    // The template is switched off and does not run itself. The position check at the end
    // therefore also shows that its copies do run.
    trail->SetActive(false);
    trail->AddComponent<ParticleTrail>();
    GameObject* targets = CreateObject("Hands");
    GameObject* left = CreateObject("Left", targets);
    left->transform()->SetPosition({-1, 2, 0});
    CreateObject("Right", targets)->transform()->SetPosition({1, 2, 0});
    GameObject* owner = CreateObject("Owner");
    // The owner wakes only after its targets and prefab are set, because the trails are made on
    // activation and counted before a step has passed.
    owner->SetActive(false);
    auto* init = owner->AddComponent<InitTrails>();
    init->Targets = targets->transform();
    init->trailPrefab = trail;
    owner->SetActive(true);
    ASSERT_EQ(owner->transform()->childCount(), 2);
    auto* first = owner->transform()->GetChild(0)->GetComponent<ParticleTrail>();
    EXPECT_EQ(first->Target.Get(), left->transform());
    EXPECT_EQ(owner->transform()->GetChild(1)->GetComponent<ParticleTrail>()->Target->name(), "Right");
    Step();
    EXPECT_EQ(first->transform()->position(), Vector3(-1, 2, 0));
}

TEST_F(WorldHelpersTest, TheGameClockMakesARealMinuteAGameHour) {
    using std::chrono::seconds;
    struct Case {
        double realSeconds;  // time of day
        const char* shows;
    };
    // Real seconds count sixtyfold and wrap after 24 minutes. For 13:05:30, which is 47130 s, 32
    // whole game days of 1440 s leave 1050 s, or 17.5 minutes, shown as 17:30:00.
    for (const Case& c : {Case{0, "00:00:00"}, Case{90, "01:30:00"}, Case{23 * 60 + 59.5, "23:59:30"},
                          Case{24 * 60 + 15, "00:15:00"}, Case{13 * 3600 + 5 * 60 + 30, "17:30:00"}}) {
        SCOPED_TRACE(c.realSeconds);
        EXPECT_EQ(ClockScript::Format(ClockScript::GameTimeOf(std::chrono::duration<double>(c.realSeconds))), c.shows);
    }
    // The capture has to exist before the step in which the clock writes its line.
    Engine::Testing::LogCapture log;
    auto* clock = CreateObject("Clock")->AddComponent<ClockScript>();
    Step();
    EXPECT_EQ(clock->clock.minutesPerDay, 24);
    EXPECT_GE(log.Count(":"), 1) << "written to the log";
}
