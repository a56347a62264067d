// Climbing: the obstacle probe's table, the vault through the player loop with its end events (and a vault
// cut short), the climbing sensors' grace and memory, clinging to a wall, jumping off it, facing it on
// contact, the lift over its top and a hero without sensors.
#include "tests/game/hero/PlayerWorld.h"
#include "tests/game/hero/StaticBox.h"

#include "game/hero/ClimbingSensors.h"
#include "game/hero/ObstacleHelper.h"
#include "game/hero/Tweener.h"

#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"

#include <gtest/gtest.h>

using Game::Character::CharacterController::ClimbingSensors;

using namespace HeroTest;
using Engine::Vector3;
using Game::Character::CharacterController::ObstacleHelper;
using Game::Character::CharacterController::ObstacleType;
using Game::Character::CharacterController::Tweener;

namespace {

// Used as a layer number for boxes and as 1 << kWallLayer for masks; the two must not be mixed up.
constexpr int kWallLayer = 10;

class ClimbTest : public PlayerWorld {
protected:
    // The layer gets its name before the base sets up its world, so a lookup by name during that
    // setup already finds it.
    void SetUp() override {
        Engine::LayerMask::SetLayerName(kWallLayer, "ComplexStaticObject");
        PlayerWorld::SetUp();
    }

    Engine::GameObject* Box(const char* name, const Vector3& at, const Vector3& size, int layer = kWallLayer, bool trigger = false) {
        return StaticBox(name, at, size, layer, trigger);
    }

    // Sensors as the hero template puts them: rays from 1.7 m and 0.6 m up, 1 m along his forward.
    ClimbingSensors* GiveSensors() {
        // The holder is a child of the hero, so both ray points move and turn with him. Tests turn
        // the rays away from a wall just by turning the hero.
        Engine::GameObject* holder = Engine::GameObject::Create("ClimbingSensors", hero->transform());
        auto* sensors = holder->AddComponent<ClimbingSensors>();
        auto point = [holder](const char* name, float y) {
            Engine::Transform* t = Engine::GameObject::Create(name, holder->transform())->transform();
            t->SetLocalPosition({0, y, 0});
            return t;
        };
        sensors->TopPoint = point("Top", 1.7f);
        sensors->BottomPoint = point("Bottom", 0.6f);
        sensors->playerTransform = hero->transform();
        // Only boxes on the wall layer are seen by the rays; a box on layer 0 would not be
        // climbed.
        sensors->HookLayerMask = 1 << kWallLayer;
        Controller()->climbingSensors = sensors;
        Controller()->enableClimbWalls = true;
        return sensors;
    }

    // The hero in the air facing a tall wall 0.6 m ahead (+z).
    void HangBeforeAWall(float height = 20.0f) {
        // The wall is 1 m deep around z = 1.1, so its face is at 0.6, within the sensors' 1 m
        // reach. Its centre is at half its height, which puts its foot at y = 0.
        Box("Wall", {0, height * 0.5f, 1.1f}, {20, height, 1});
        hero->transform()->SetPosition({0, 4, 0});
        // Transform and rigid body get the same pose, so the next physics step does not start from
        // a stale one.
        hero->rigidbody->SetPosition({0, 4, 0});
        hero->transform()->SetRotation(Engine::Quaternion::identity);
        hero->rigidbody->SetRotation(Engine::Quaternion::identity);
        // A slight fall matters: a hero who is still rising does not cling, as a later test shows.
        hero->rigidbody->SetVelocity({0, -1, 0});
    }
};

}  // namespace

TEST_F(ClimbTest, TheObstacleProbeClassesObstaclesByHeightAndRoomAbove) {
    struct Case {
        const char* what;
        float height;
        bool ceiling;
        ObstacleType expected;
    };
    const Case cases[] = {
        {"0.8 m", 0.8f, false, ObstacleType::ObstacleLow},
        {"1.3 m", 1.3f, false, ObstacleType::ObstacleMedium},
        {"2 m", 2.0f, false, ObstacleType::ObstacleHigh},
        {"2.9 m", 2.9f, false, ObstacleType::ObstacleHigh},
        {"1.45 m under a slab 1.95 m above its top", 1.45f, true, ObstacleType::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The block's face is at 2.0 - 0.5 = 1.5, the distance expected below, and its top is at
        // the case's height.
        Engine::GameObject* block = Box("Block", {0, c.height * 0.5f, 2.0f}, {3, c.height, 1});
        // The slab's underside is at 3.4, 1.95 above a top at 1.45. It is on layer 0, outside the
        // mask passed to the probe, and still has to count as lack of room.
        Engine::GameObject* ceiling = c.ceiling ? Box("Ceiling", {0, 3.5f, 2.0f}, {3, 0.2f, 1}, 0) : nullptr;
        const auto found = ObstacleHelper::FindObstacle(Vector3::zero, Vector3::forward, 3.0f, 3.0f, 1 << kWallLayer);
        EXPECT_EQ(found.Type, c.expected);
        EXPECT_NEAR(found.WallPoint.y, c.height, 1e-3f);
        EXPECT_NEAR(found.WallNormal.z, -1.0f, 1e-4f);
        EXPECT_NEAR(found.Distance, 1.5f, 1e-3f);
        // The downward ray starts at 0.5 + 3 = 3.5, so Height is the drop from there to the top:
        // 2.7 for the 0.8 m block. Points and distances are filled in even when the type is None.
        EXPECT_NEAR(found.Height, 3.5f - c.height, 1e-3f) << "from 3 m above the forward ray's 0.5 m";
        Engine::DestroyImmediate(block);
        if (ceiling) Engine::DestroyImmediate(ceiling);
    }
}

TEST_F(ClimbTest, OnlyNearlyUprightSolidFacesWithinReachCount) {
    struct Case {
        const char* what;
        float tilt;  // degrees the face leans back
        bool trigger;
        float distance;
    };
    // Each case breaks one condition and keeps the rest. The sine of 15 degrees is 0.26, too much
    // lean for a wall, and a centre at 4.0 puts the face at 3.5, beyond the 3 m reach.
    const Case cases[] = {
        {"a face leaning back so its normal·up is 0.26", 15.0f, false, 2.0f},
        {"a trigger", 0.0f, true, 2.0f},
        {"3.5 m ahead", 0.0f, false, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::GameObject* block = Box("Block", {0, 0.5f, c.distance}, {3, 1, 1}, kWallLayer, c.trigger);
        block->transform()->SetRotation(Engine::Quaternion::Euler(c.tilt, 0, 0));
        EXPECT_EQ(ObstacleHelper::FindObstacle(Vector3::zero, Vector3::forward, 3.0f, 3.0f, 1 << kWallLayer).Type, ObstacleType::None);
        Engine::DestroyImmediate(block);
    }
    EXPECT_EQ(ObstacleHelper::GetType(Vector3::zero, {0, 3.5f, 0}), ObstacleType::None) << "over 3 m";
}

TEST_F(ClimbTest, JumpAtALowObstacleVaultsAndItsEndEventRestoresTheBody) {
    AnimationController* c = Controller();
    c->obstaclesLayerMask = 1 << kWallLayer;
    Box("Block", {0, 0.4f, 2.0f}, {3, 0.8f, 1});
    // He starts 20 degrees off, so the later check of his heading proves that the vault turned
    // him.
    hero->transform()->SetRotation(Engine::Quaternion::Euler(0, 20, 0));
    hero->rigidbody->SetRotation(Engine::Quaternion::Euler(0, 20, 0));
    CPIM::SetButtonDown("Jump");
    Step(2);
    CPIM::SetButtonUp("Jump");
    ASSERT_EQ(c->CurAnimState(), AnimState::Obstacle);
    EXPECT_EQ(c->climbTriggerHash, Engine::Animator::StringToHash("ClimbLow"));
    Step(20);
    EXPECT_NEAR(hero->transform()->eulerAngles().y, 0.0f, 0.5f) << "turned to face the obstacle";

    // The test calls the start and end events itself. Between them gravity and collider are off,
    // so that the lift can carry him through the block's edge without a collision.
    c->ClimbStart();
    EXPECT_FALSE(hero->rigidbody->useGravity());
    EXPECT_FALSE(hero->collider->enabled());
    Step(10);
    // The block's top is at 0.8 and he is lifted about 0.1 above it.
    EXPECT_NEAR(At().y, 0.9f, 0.05f) << "lifted onto the top";
    c->ClimbEnd();
    EXPECT_EQ(c->CurAnimState(), AnimState::Move);
    EXPECT_TRUE(hero->collider->enabled());
    EXPECT_TRUE(hero->rigidbody->useGravity());
}

TEST_F(ClimbTest, JumpingAtAnObstacleVaultsOnlyLowAndMediumOnesWithRoomAbove) {
    struct Case {
        const char* what;
        float height;
        bool ceiling;  // a slab 1.95 m above the obstacle's top
        const char* vault;  // the trigger, or null: a plain jump
    };
    // The probe classes 2 m and 2.9 m as high obstacles, but a jump at them stays a plain jump.
    // The slab in the last case turns a height that is otherwise vaulted into a plain jump too.
    const Case cases[] = {
        {"0.8 m", 0.8f, false, "ClimbLow"},
        {"1.3 m", 1.3f, false, "ClimbMedium"},
        {"2 m", 2.0f, false, nullptr},
        {"2.9 m", 2.9f, false, nullptr},
        {"3.5 m", 3.5f, false, nullptr},
        {"1.3 m without room to stand on it", 1.3f, true, nullptr},
    };
    AnimationController* c = Controller();
    c->obstaclesLayerMask = 1 << kWallLayer;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Engine::GameObject* block = Box("Block", {0, k.height * 0.5f, 2.0f}, {3, k.height, 1});
        Engine::GameObject* ceiling = k.ceiling ? Box("Ceiling", {0, k.height + 2.05f, 2.0f}, {3, 0.2f, 1}, 0) : nullptr;
        // Cleared for each case, so a trigger left by an earlier vault cannot pass for a new one.
        c->climbTriggerHash = 0;
        CPIM::SetButtonDown("Jump");
        Step(2);
        CPIM::SetButtonUp("Jump");
        if (k.vault) {
            EXPECT_EQ(c->CurAnimState(), AnimState::Obstacle);
            EXPECT_EQ(c->climbTriggerHash, Engine::Animator::StringToHash(k.vault));
            // Ends the vault by hand; otherwise the hero would still be in the obstacle state when
            // the next case begins.
            c->ClimbEnd();
        } else {
            EXPECT_NE(c->CurAnimState(), AnimState::Obstacle);
            EXPECT_EQ(c->climbTriggerHash, 0);
        }
        Engine::DestroyImmediate(block);
        if (ceiling) Engine::DestroyImmediate(ceiling);
        // Time to land from the jump. Then he is put back at the origin and given a few steps to
        // settle, so each case starts from the same stand.
        Step(60);
        hero->transform()->SetPosition(Vector3::zero);
        hero->rigidbody->SetPosition(Vector3::zero);
        Step(10);
    }
}

TEST_F(ClimbTest, AVaultCutShortByAResetRestoresGravityAndCollider) {
    AnimationController* c = Controller();
    c->obstaclesLayerMask = 1 << kWallLayer;
    Box("Block", {0, 0.65f, 2.0f}, {3, 1.3f, 1});
    CPIM::SetButtonDown("Jump");
    Step(2);
    CPIM::SetButtonUp("Jump");
    Step(2);
    ASSERT_EQ(c->CurAnimState(), AnimState::Obstacle);
    EXPECT_EQ(c->climbTriggerHash, Engine::Animator::StringToHash("ClimbMedium"));
    // The start event has switched gravity and collider off by now, which gives the reset
    // something to restore.
    c->ClimbStart();
    c->Reset();  // knocked down mid-vault: no end event comes
    EXPECT_FALSE(c->startClimbEvent);
    EXPECT_TRUE(hero->collider->enabled());
    Step(5);
    EXPECT_NE(c->CurAnimState(), AnimState::Obstacle);
    // Either answer is accepted, because a hero who already stands on the ground may have his
    // gravity off.
    EXPECT_TRUE(hero->rigidbody->useGravity() || c->animOnGround);
}

TEST_F(ClimbTest, TheSensorsGraceCounterCarriesOverGapsAndHalfASecondForgetsTheWall) {
    ClimbingSensors* sensors = GiveSensors();
    Box("Wall", {0, 5, 1.1f}, {20, 10, 1});
    bool wall = false;
    bool top = false;
    // One step makes the turn take effect before the rays are cast. Facing 180 degrees points them
    // away from the wall, which counts as a miss.
    auto check = [&](bool facing) {
        hero->transform()->SetRotation(Engine::Quaternion::Euler(0, facing ? 0.0f : 180.0f, 0));
        Step();
        sensors->CheckWall(wall, top);
        return wall;
    };
    ASSERT_TRUE(check(true));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(check(false)) << "grace " << i;
    EXPECT_TRUE(check(true));
    // The hit in between does not refill the counter: 4 misses are spent before it and 6 after it,
    // and the next miss loses the wall.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(check(false)) << "the rest of the grace " << i;
    EXPECT_FALSE(check(false)) << "4 + 6 checks used it up";
    EXPECT_EQ(sensors->timer, 0);

    // With the counter at 0 a hit starts a new grace. The pause that follows then has to end it by
    // time alone, on the very first miss.
    ASSERT_TRUE(check(true));
    RunFor(0.6);
    EXPECT_FALSE(check(false)) << "more than 0.5 s since the last check forgets the wall";

    // While the sensors are off even a wall straight ahead is not reported. The block lasts one
    // second, so 1.05 s is just past it.
    sensors->DisableSensorsForJumpOffTheWall();
    EXPECT_FALSE(check(true));
    RunFor(1.05);
    EXPECT_TRUE(check(true)) << "back after its second";
}

TEST_F(ClimbTest, OnlyTheLowerRayHittingIsTheTop) {
    ClimbingSensors* sensors = GiveSensors();
    // The ledge ends at 1.2, between the lower ray at 0.6 and the upper one at 1.7.
    Box("Ledge", {0, 0.6f, 1.1f}, {20, 1.2f, 1});
    // Both flags start opposite to the expected answer, so CheckWall has to write each of them.
    bool wall = true;
    bool top = false;
    sensors->CheckWall(wall, top);
    EXPECT_FALSE(wall);
    EXPECT_TRUE(top);
}

TEST_F(ClimbTest, AHeroInTheAirClingsToAWallFacesItAndJumpsOff) {
    GiveSensors();
    HangBeforeAWall();
    Step(3);
    AnimationController* c = Controller();
    ASSERT_EQ(c->CurAnimState(), AnimState::WallClimb);
    EXPECT_TRUE(c->HasWall());
    EXPECT_EQ(CameraSet(), "WallClimb");
    EXPECT_FALSE(hero->rigidbody->useGravity());
    // Twenty more steps show that the hold lasts: he started at 4 m and gravity is off while he
    // clings.
    Step(20);
    EXPECT_EQ(c->CurAnimState(), AnimState::WallClimb);
    EXPECT_GT(At().y, 3.0f) << "he hangs on";
    EXPECT_NEAR(c->wallNormal.z, -1.0f, 1e-3f);

    CPIM::SetButtonDown("Jump");
    Step(2);
    CPIM::SetButtonUp("Jump");
    EXPECT_EQ(c->CurAnimState(), AnimState::Move);
    // The wall's normal points to -z, so a push away from it shows as negative z speed.
    EXPECT_LT(hero->rigidbody->velocity().z, -3.0f) << "pushed off along the wall's normal";
    EXPECT_TRUE(c->climbingSensors->disabled);
    // Still within the second for which the sensors are off, though he is close to the wall he has
    // just left.
    Step(10);
    EXPECT_NE(c->CurAnimState(), AnimState::WallClimb) << "no clinging again at once";
}

TEST_F(ClimbTest, JumpingAtAWallWhileRisingOnlyDrawsFists) {
    GiveSensors();
    HangBeforeAWall();
    // Replaces the slight fall with a rise of 6 m/s. The wall is still noticed, but the climbing
    // state is not entered.
    hero->rigidbody->SetVelocity({0, 6, 0});
    CPIM::SetButtonDown("Jump");
    Step(3);
    EXPECT_NE(Controller()->CurAnimState(), AnimState::WallClimb);
    EXPECT_TRUE(Controller()->HasWall());
}

TEST_F(ClimbTest, ContactsMoreThan37DegreesApartStopThePushIntoTheWall) {
    AnimationController* c = Controller();
    // State and wall flag are set by hand, so the contacts below can be made up without a real
    // wall in the scene.
    c->animState = AnimState::WallClimb;
    c->hasWall = true;
    struct Case {
        const char* what;
        std::vector<Vector3> normals;
        bool reverse;
    };
    // The limit of 37 degrees lies between the second and third cases. The floor's normal is 90
    // degrees from the wall's and would stop the push if it counted. Coming after the case that
    // sets reverseTurn, it also shows that the flag is cleared again.
    const Case cases[] = {
        {"one face", {{0, 0, -1}, {0, 0, -1}}, false},
        {"30 degrees apart", {{0, 0, -1}, {-0.5f, 0, -0.866f}}, false},
        {"45 degrees apart", {{0, 0, -1}, {-0.7071f, 0, -0.7071f}}, true},
        {"a floor contact does not count as wall", {{0, 1, 0}, {0, 0, -1}}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Engine::Collision contact;
        for (const Vector3& n : k.normals) contact.mutableContacts().emplace_back(Vector3::zero, n, 0.0f, Vector3::zero, nullptr, nullptr);
        c->OnCollisionStay(contact);
        EXPECT_EQ(c->reverseTurn, k.reverse);
        // For the 45 degree pair the mean normal is 22.5 degrees off the z axis, so his forward
        // has a z of about 0.92, just above the bound.
        EXPECT_GT((hero->rigidbody->rotation() * Vector3::forward).z, 0.9f) << "he faces into the wall, against its mean normal";
    }
}

TEST_F(ClimbTest, ReachingTheTopLiftsHimOverWithOneTween) {
    GiveSensors();
    // From 4 m up the lower ray runs at 4.6 and still hits the wall, the combination that the
    // sensors report as the top.
    HangBeforeAWall(5.0f);  // the wall's top at 5 m: the upper ray at 5.7 m misses it
    Step(3);
    AnimationController* c = Controller();
    c->animState = AnimState::WallClimb;
    Step();
    ASSERT_TRUE(c->tweening);
    const std::size_t running = Tweener::Instance()->tweens.size();
    // Putting him back into climbing gives the loop a fresh chance to start a lift while the first
    // is still running; the count of tweens must not grow.
    c->animState = AnimState::WallClimb;
    Step();
    EXPECT_EQ(Tweener::Instance()->tweens.size(), running) << "no second lift while one runs";
    Step(15);
    EXPECT_FALSE(c->tweening);
}

TEST_F(ClimbTest, WithoutSensorsNoWallIsFound) {
    Controller()->enableClimbWalls = true;
    // The same wall and the same fall to which a hero with sensors clings within 3 steps; here 10
    // steps pass and nothing is found.
    HangBeforeAWall();
    Step(10);
    EXPECT_NE(Controller()->CurAnimState(), AnimState::WallClimb);
    EXPECT_FALSE(Controller()->HasWall());
}
