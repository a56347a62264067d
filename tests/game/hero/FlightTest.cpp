// Super flight and gliding through the player loop: take-off and landing, the fly buttons' cool-down, flying
// along walls, the pitch limit near the ground, drag without stick input, the near-walls camera set after a
// stop, and the clearance a glide needs.
#include "tests/game/hero/PlayerWorld.h"
#include "tests/game/hero/StaticBox.h"

#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace HeroTest;
using Engine::Vector3;

namespace {

// Adds a fixed view and the fly-button helpers to the hero's world. One step is 0.02 s, so the
// step counts below are times: 25 steps are half a second.
class FlightTest : public PlayerWorld {
protected:
    // The layer names are set before the base set-up runs, so that anything it builds can already
    // look them up by name.
    void SetUp() override {
        Engine::LayerMask::SetLayerName(9, "SimpleStaticObject");
        Engine::LayerMask::SetLayerName(10, "ComplexStaticObject");
        PlayerWorld::SetUp();
        // The camera basis the flight moves along, held still by the test.
        view = CreateObject("FlightView")->transform();
        Controller()->cameraTransform = view;
    }

    // Turns only the view and not the hero, so a test steers by the stick relative to it. The
    // direction must not be zero.
    void Look(const Vector3& forward) { view->SetRotation(Engine::Quaternion::LookRotation(forward)); }

    // The ASSERT ends only this helper on a failure, so the calling test still runs on with a hero
    // who is not flying.
    void TakeOff() {
        Controller()->useSuperFly = true;
        Hold("Fly", 1);
        Step(2);
        ASSERT_TRUE(Controller()->isSuperFlying);
    }
    // The same button starts and stops a flight, so this needs a hero in flight. Without the wait
    // (16 steps, 0.32 s) the press would fall within the toggle's pause.
    void Land() {
        Step(16);  // past the toggle's 0.3 s
        Hold("Fly", 1);
        Step(2);
        ASSERT_FALSE(Controller()->isSuperFlying);
    }
    // Moves transform and body together so that the two agree before the next step, and drops the
    // speed of whatever came before. Rotation and flight state stay as they are.
    void PutAt(const Vector3& at) {
        hero->transform()->SetPosition(at);
        hero->rigidbody->SetPosition(at);
        hero->rigidbody->SetVelocity(Vector3::zero);
    }
    // The position is the box's centre and the size its full extent: a roof at y = 26.5 that is 1
    // high has its top at 27.
    Engine::GameObject* Box(const char* name, const Vector3& at, const Vector3& size, int layer, bool trigger = false) {
        return StaticBox(name, at, size, layer, trigger);
    }

    Engine::Transform* view = nullptr;
};

}  // namespace

TEST_F(FlightTest, TakeOffAndLandingSwitchDragCapsuleAndImmunities) {
    AnimationController* c = Controller();
    c->rdCollInvulOnFly = true;
    c->rdExpInvulOnFly = true;
    // Read before the take-off, because flight replaces the drag and the landing has to bring this
    // very value back.
    const float drag = hero->rigidbody->drag();
    TakeOff();
    EXPECT_TRUE(hero->RDCollInvul());
    EXPECT_TRUE(hero->RDExpInvul());
    EXPECT_FLOAT_EQ(hero->rigidbody->drag(), 1.0f);
    EXPECT_EQ(c->defAnimState, AnimState::Fly);

    PutAt({0, 20, 0});
    CPIM::SetAxis("Vertical", 1.0f);
    CPIM::SetButtonDown("Sprint");
    Step(4);
    EXPECT_EQ(c->capsule->direction(), 2) << "sprint flight lies along his forward";
    EXPECT_EQ(c->capsule->center(), c->horizontalCapsule);
    CPIM::SetButtonUp("Sprint");
    CPIM::SetAxis("Vertical", 0.0f);
    Step(2);
    EXPECT_EQ(c->capsule->direction(), 1);

    Land();
    EXPECT_FALSE(hero->RDCollInvul());
    EXPECT_FALSE(hero->RDExpInvul());
    EXPECT_FLOAT_EQ(hero->rigidbody->drag(), drag);
    EXPECT_EQ(c->defAnimState, AnimState::Move);
    EXPECT_EQ(c->capsule->direction(), 1);
    // 0.9999 is the cosine of about 0.8 degrees, so hardly any lean from the sprint flight may
    // remain.
    const Vector3 up = hero->transform()->up();
    EXPECT_GT(up.y, 0.9999f) << "only his yaw is kept";
}

// A flight started standing lifts him off the street on its own (without the stick), and the fly button again
// brings him back down.
TEST_F(FlightTest, AFlightStartedStandingTakesHimOffTheStreet) {
    // Half a second to settle, so that the street height is taken from a hero at rest on the
    // ground.
    Step(25);
    ASSERT_TRUE(Controller()->animOnGround);
    const float street = At().y;
    TakeOff();
    Step(100);
    EXPECT_GE(At().y, street + 5.0f) << "2 s after the fly button";
    Land();
    Step(150);
    EXPECT_TRUE(Controller()->animOnGround) << "down again";

}

TEST_F(FlightTest, SwitchingAnImmunityOffInFlightWithdrawsItAtOnce) {
    AnimationController* c = Controller();
    c->rdCollInvulOnFly = true;
    c->rdExpInvulOnFly = true;
    TakeOff();
    // The immunities are switched off one at a time to show that they are independent: the
    // explosion one must outlast the collision one.
    c->SetCollisionInvulStatus(false);
    EXPECT_FALSE(hero->RDCollInvul());
    EXPECT_TRUE(hero->RDExpInvul());
    c->SetExplosionInvulStatus(false);
    EXPECT_FALSE(hero->RDExpInvul());
    Land();
    EXPECT_FALSE(hero->RDCollInvul()) << "a stop withdraws nothing it did not grant";
}

TEST_F(FlightTest, FlyButtonsHideAtAStartOrStopOnlyAfterTheirCoolDownAndComeBackASecondLater) {
    AnimationController* c = Controller();
    Engine::GameObject* a = CreateObject("FlyButtonA");
    Engine::GameObject* b = CreateObject("FlyButtonB");
    // Set before the take-off, since it is the start of the flight that hides them.
    c->flyInputs = {a, b};
    TakeOff();
    const float started = c->flyInputsCDstart;
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    Land();  // 0.4 s later: within the cool-down, the start time stays
    // The start time must not move at this stop, so the buttons return one second after the
    // take-off and not one second after the landing.
    EXPECT_FLOAT_EQ(c->flyInputsCDstart, started);
    EXPECT_FALSE(a->activeSelf());
    // The last pass begins before 0.98 s and ends one step later, before 1.00 s, so the check
    // inside never looks past the second. The two steps after the loop then cross it.
    while (Engine::Time::time() < started + 0.98f) {
        Step();
        ASSERT_FALSE(a->activeSelf()) << "shown early at " << Engine::Time::time() - started;
    }
    Step(2);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    Step(5);
    Hold("Fly", 1);
    Step(2);
    ASSERT_TRUE(c->isSuperFlying);
    EXPECT_FALSE(a->activeSelf()) << "past the cool-down a start hides them again";
    EXPECT_GT(c->flyInputsCDstart, started + 1.0f);
}

TEST_F(FlightTest, PushingIntoAWallSlidesAlongItAndFlyingAwayKeepsFullSpeed) {
    AnimationController* c = Controller();
    TakeOff();
    // The wall is 1 thick around z = 3, so its near face is at z = 2.5, the limit his position is
    // checked against below.
    Box("Wall", {0, 20, 3}, {40, 40, 1}, 10);
    PutAt({0, 19, 0});
    // A diagonal heading, half into the wall and half along it, so that there is a part to take
    // away and a part to keep.
    Look(Vector3(1, 0, 1).normalized());
    CPIM::SetAxis("Vertical", 1.0f);
    Step(60);
    EXPECT_TRUE(c->flyNearWalls);
    EXPECT_LT(c->collisionNormal.z, -0.9f) << "the wall pushes back towards -z";
    const Vector3 along = hero->rigidbody->velocity();
    EXPECT_NEAR(along.z, 0.0f, 0.5f) << "nothing of the move goes into the wall";
    EXPECT_GT(along.x, 7.0f) << "it all goes along it";
    EXPECT_LT(At().z, 2.5f);

    // The stick stays fully forward; only the view turns. The speed is checked after three steps,
    // the forgotten wall only after 30 more.
    Look(Vector3(0, 0, -1));
    Step(3);
    EXPECT_NEAR(hero->rigidbody->velocity().magnitude(), 0.8f * c->superFlySpeed, 0.05f) << "away from it at full speed";
    Step(30);
    EXPECT_FALSE(c->flyNearWalls) << "leaving the wall forgets it";
}

TEST_F(FlightTest, ACameraPointingDownDivesHimOnlyAwayFromTheGround) {
    struct Case {
        const char* what;
        float height;
        bool dives;
    };
    const Case cases[] = {{"near the ground", 0.05f, false}, {"high up", 30.0f, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TakeOff();
        // Placed after the take-off, because a flight started standing climbs on its own and would
        // spoil the height under test.
        PutAt({0, k.height, 0});
        Look(Vector3(0, -1, 1).normalized());
        CPIM::SetAxis("Vertical", 1.0f);
        Step(25);
        if (k.dives) {
            EXPECT_LT(At().y, k.height - 2.0f);
        } else {
            EXPECT_GT(At().y, -0.05f) << "not driven into the ground";
            EXPECT_GT(At().z, 2.0f) << "he still flies forward";
        }
        CPIM::SetAxis("Vertical", 0.0f);
        Land();
        // Take-off has no wait of its own, so these 0.4 s carry the next case's press past the
        // toggle's pause.
        Step(20);
    }
}

TEST_F(FlightTest, WithoutStickInputOnlyDragSlowsHim) {
    TakeOff();
    PutAt({0, 30, 0});
    Step();
    hero->rigidbody->SetVelocity({8, 0, 0});
    float speed = 8.0f;
    for (int i = 0; i < 25; ++i) {
        Step();
        const Vector3 v = hero->rigidbody->velocity();
        // Compared with the step before and not with the first 8 m/s, so even a brief gain in
        // speed fails; the small margin is for rounding.
        ASSERT_LT(v.magnitude(), speed + 1e-4f) << "step " << i;
        ASSERT_NEAR(v.normalized().x, 1.0f, 1e-3f) << "nothing turns the drift";
        speed = v.magnitude();
    }
    // With flight's drag of 1 each step takes about 2 %, so 25 steps leave roughly 8 × 0.98^25 =
    // 4.8 m/s, well inside both bounds.
    EXPECT_GT(speed, 3.0f);
    EXPECT_LT(speed, 7.0f);
    EXPECT_NEAR(At().y, 30.0f, 0.01f) << "no gravity in flight";
}

TEST_F(FlightTest, TheNearWallsCameraSetShowsOnceAfterAStopAndNotOnTheFirstFlight) {
    // Steps in which the hero reports flying along a wall, and in which he put the near-walls set on.
    auto countOverAFlight = [this](int& nearWallSteps, int& nearWallSets) {
        nearWallSteps = nearWallSets = 0;
        for (int i = 0; i < 12; ++i) {
            // The caller presses the button just before the count; it is let go after one step, so
            // the press cannot act as a second toggle later on.
            if (i == 1) CPIM::SetButtonUp("Fly");
            Step();
            nearWallSteps += Controller()->FlyNearWalls() ? 1 : 0;
            nearWallSets += hero->nearWalls ? 1 : 0;
        }
    };
    int steps = 0;
    int sets = 0;
    Controller()->useSuperFly = true;
    // Pressed by hand and not through TakeOff, whose steps would pass uncounted, and the one step
    // looked for comes right at the start of a flight.
    CPIM::SetButtonDown("Fly");
    countOverAFlight(steps, sets);
    ASSERT_TRUE(Controller()->isSuperFlying);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(sets, 0);
    Land();
    Step(20);
    CPIM::SetButtonDown("Fly");
    countOverAFlight(steps, sets);
    // No wall is built in this test: the single step comes from the stop before, and the set is
    // back to the flight's own by the end.
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(sets, 1);
    EXPECT_EQ(CameraSet(), "SuperFly");
}

TEST_F(FlightTest, AGlideNeedsFiveMetresOfSolidClearance) {
    struct Case {
        const char* what;
        bool roof;
        bool trigger;
        bool glides;
    };
    const Case cases[] = {
        {"open air", false, false, true},
        {"a trigger 3 m below", true, true, true},
        {"a roof 3 m below", true, false, false},  // last: the hard landing may knock him down
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Engine::GameObject* roof = k.roof ? Box("Roof", {0, 26.5f, 0}, {10, 1, 10}, kGroundLayer, k.trigger) : nullptr;
        PutAt({0, 30, 0});
        // He has to be falling for a glide to begin. At 15 m/s he covers the 3 m to the roof in
        // about 0.2 s, within the 20 steps watched.
        hero->rigidbody->SetVelocity({0, -15, 0});
        bool glided = false;
        bool flyCamera = false;
        for (int i = 0; i < 20; ++i) {
            Step();
            // Latched over the steps, so a glide counts even if it ends before the loop does.
            glided = glided || Controller()->gliding;
            flyCamera = flyCamera || cameras->GetCurrentCameraMode() == flyMode;
        }
        EXPECT_EQ(glided, k.glides);
        EXPECT_EQ(flyCamera, k.glides) << "a glide flies the fly camera";
        if (!k.glides) break;
        // Removed at once, so that the next case's hero does not have this box below him as well.
        if (roof) Engine::DestroyImmediate(roof);
        PutAt({0, 0.2f, 0});
        Step(30);
        EXPECT_FALSE(Controller()->gliding) << "landing ends it";
        EXPECT_EQ(cameras->GetCurrentCameraMode(), thirdPerson);
    }
}

TEST_F(FlightTest, AGlideDriftsAlongHisFacingAndTheStick) {
    // 60 m up leaves far more than the clearance a glide needs, and no super flight is started:
    // the fall alone brings the glide on.
    PutAt({0, 60, 0});
    hero->rigidbody->SetVelocity({0, -15, 0});
    Step(3);
    ASSERT_TRUE(Controller()->gliding);
    const Vector3 v = hero->rigidbody->velocity();
    const Vector3 facing = hero->transform()->forward();
    EXPECT_NEAR(v.x, facing.x * Controller()->superheroAirSpeed, 0.3f);
    EXPECT_NEAR(v.z, facing.z * Controller()->superheroAirSpeed, 0.3f);
    // He started at 15 m/s downwards, so the glide may set his sideways speed but must leave most
    // of the fall.
    EXPECT_LT(v.y, -10.0f) << "it still falls";
}
