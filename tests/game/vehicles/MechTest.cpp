// The mechs through the player loop: standing up at the parked heading, the move stick on the animator, one
// turn trigger per press, the shooting pose and the permitted cone of the guns, footstep pitch and turn
// sounds, the spider's lean, sitting down, and a mech without its animation controller.
#include "tests/game/vehicles/HeavyWorld.h"

#include "game/camera/InputManager.h"
#include "game/camera/ThirdPersonInput.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace VehicleTest;
using Engine::Vector3;
using Game::Mech::MechAnimationController;
using Game::Mech::MechController;
using Game::Mech::MechGunController;
using Game::Mech::MechInputs;

namespace {

// Drives mechs through the player loop. A test seats the hero with Enter, sets axes or buttons,
// steps the world and reads back the animator, the sounds or the guns. Where an exact stick or
// look direction matters, it calls Move on the animation controller itself and leaves the input
// path out. BeforeFrame keeps the input manager current, so what Axis and Hold set reaches the
// mech in the frame that follows.
class MechTest : public HeavyWorld {
protected:
    void SetUp() override {
        HeavyWorld::SetUp();
        Engine::GameObject* go = CreateObject("CameraInput");
        // Both input components are added while the object is inactive, so the activation below
        // finds the pair complete.
        go->SetActive(false);
        go->AddComponent<Game::Character::Input::ThirdPersonInput>();
        input = go->AddComponent<Game::Character::Input::InputManager>();
        go->SetActive(true);
    }
    // The camera manager refreshes the input slots at the start of every frame.
    void BeforeFrame() override {
        // The pointer is null until SetUp has built the camera object, so a step taken by the base
        // set-up passes through here.
        if (input) input->GameUpdate();
    }
    // Hands back the mech through the reference and its controller as the result. The cast gives
    // null when the mech has no controller or one of another kind, so a test that uses the
    // controller asserts on it first. The heading is in degrees.
    MechController* Enter(DrivableMech*& mech, const char* name = "TestBigfoot", const Vector3& at = {0, 0, 0}, float heading = 0.0f) {
        mech = Take<DrivableMech>(name, at, heading);
        RunFor(0.5);
        EnterAsHero(mech);
        return dynamic_cast<MechController*>(mech->Controller());
    }
    // How often the trigger was set over these steps (each read clears it, as a transition would).
    int CountTrigger(Engine::Animator* animator, const char* trigger, int steps) {
        // Counts the steps on which the trigger was found set, so two firings within one step
        // would count as one.
        int count = 0;
        for (int i = 0; i < steps; ++i) {
            Step();
            if (animator->GetBool(trigger)) ++count;
            // A trigger left set would be read again on the next step, and one press could then
            // count up to 50 in a 50-step run.
            animator->ResetTrigger(trigger);
        }
        return count;
    }
    // Borrowed: the component belongs to the CameraInput object, so nothing here deletes it.
    Game::Character::Input::InputManager* input = nullptr;
};

}  // namespace

TEST_F(MechTest, EntryStandsTheMechUpAtItsParkedHeadingAndTheStickDrivesTheAnimator) {
    DrivableMech* mech = nullptr;
    MechController* controller = Enter(mech, "TestBigfoot", {0, 0, 0}, 90.0f);
    ASSERT_NE(controller, nullptr);
    Engine::Animator* animator = mech->AnimationController->animator();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(animator->GetBool("Up"));
    // DeltaAngle measures the shorter way round the circle, so the check does not depend on how
    // the yaw is wrapped.
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(mech->transform()->eulerAngles().y, 90.0f), 0.0f, 0.5f) << "it keeps its heading";
    const auto playing = PlayingSounds();
    EXPECT_NE(std::find(playing.begin(), playing.end(), "StandUp"), playing.end());
    // Entry freezes the tilt about X and Z so the body cannot topple while it walks. The leaving
    // test expects the X freeze to be gone again once the mech has sat down.
    EXPECT_TRUE(Engine::HasFlag(mech->MainRigidbody()->constraints(), Engine::RigidbodyConstraints::FreezeRotationX));
    EXPECT_TRUE(Engine::HasFlag(mech->MainRigidbody()->constraints(), Engine::RigidbodyConstraints::FreezeRotationZ));

    Axis("Vertical", 0.6f);
    Axis("Horizontal", -0.3f);
    // The axes get half a second to come through before the floats are read. The sign must survive
    // too: -0.3 is a turn to the left.
    RunFor(0.5);
    EXPECT_NEAR(animator->GetFloat("Forward"), 0.6f, 0.02f);
    EXPECT_NEAR(animator->GetFloat("Turn"), -0.3f, 0.02f);
}

TEST_F(MechTest, HoldingATurnButtonFiresOneTriggerUntilReleased) {
    DrivableMech* mech = nullptr;
    Enter(mech);
    Engine::Animator* animator = mech->AnimationController->animator();
    Hold("TurnRight", true);
    // The button stays down for all 50 steps, so a count of 1 shows that the press is latched and
    // not read as a level.
    EXPECT_EQ(CountTrigger(animator, "Right90", 50), 1) << "one per press";
    Hold("TurnRight", false);
    // These five steps without the button give the latch time to open, and letting go must not
    // fire a turn itself.
    EXPECT_EQ(CountTrigger(animator, "Right90", 5), 0);
    Hold("TurnRight", true);
    EXPECT_EQ(CountTrigger(animator, "Right90", 5), 1) << "a new press, a new turn";
    // TurnRight is still down from the press above, so the left button arrives during a right turn
    // and has to be ignored for all ten steps.
    Hold("TurnLeft", true);
    EXPECT_EQ(CountTrigger(animator, "Left90", 10), 0) << "one turn at a time";
}

// The limit is inclusive: -0.89 gives no turn, -0.9 gives one. Move is called directly so that
// these neighbouring values arrive exactly.
TEST_F(MechTest, TheStickFullyBackTurnsAboutOnceFromMinusNineTenths) {
    struct Case {
        float stick;
        int turns;
    };
    for (const Case& c : {Case{-0.89f, 0}, Case{-0.9f, 1}, Case{-1.0f, 1}}) {
        SCOPED_TRACE(c.stick);
        DrivableMech* mech = nullptr;
        Enter(mech, "TestBigfoot", {c.stick * 40.0f, 0, 0});
        Engine::Animator* animator = mech->AnimationController->animator();
        MechInputs inputs;
        inputs.move = {0.0f, c.stick};
        int turns = 0;
        // The same input goes in ten times with the trigger cleared after each call. Without a
        // latch in Move the count would be 10, not 1.
        for (int i = 0; i < 10; ++i) {
            mech->AnimationController->Move(inputs);
            if (animator->GetBool("Turn180")) ++turns;
            animator->ResetTrigger("Turn180");
        }
        EXPECT_EQ(turns, c.turns);
        // The same hero enters a new mech in the next case, so he has to leave this one first.
        mech->GetOut();
    }
}

// The limited template lets the guns shoot backward only. 20 degrees off the opposite is inside
// the cone and 40 is outside, so its edge lies somewhere between the two.
TEST_F(MechTest, TheShootingPoseNeedsStandingStillAndAPermittedDirection) {
    DrivableMech* mech = nullptr;
    Enter(mech, "TestBigfootLimited");
    auto* guns = mech->GunController();
    ASSERT_NE(guns, nullptr);
    const Vector3 forward = mech->transform()->forward();
    MechInputs inputs;
    inputs.fire = true;
    struct Case {
        const char* what;
        Vector3 look;
        Engine::Vector2 move;
        bool pose;
    };
    const Vector3 behind = -forward;
    const Vector3 rightOfBehind = Engine::Quaternion::AngleAxis(20.0f, Vector3::up) * behind;
    const Vector3 farOff = Engine::Quaternion::AngleAxis(40.0f, Vector3::up) * behind;
    for (const Case& c : {Case{"along the forward axis", forward, {0, 0}, false},
                          Case{"opposite", behind, {0, 0}, true},
                          Case{"20 degrees off the opposite", rightOfBehind, {0, 0}, true},
                          Case{"40 degrees off the opposite", farOff, {0, 0}, false},
                          Case{"opposite while walking", behind, {0, 0.5f}, false}}) {
        SCOPED_TRACE(c.what);
        // The eye sits 5 m up and the target lies 10 m along the wanted direction at the same
        // height, so the view runs exactly along c.look.
        Look(Vector3(0, 5, 0), Vector3(0, 5, 0) + c.look * 10.0f);
        inputs.move = c.move;
        // All cases share one animator and nothing resets it between them. The pose set in the
        // second and third case must therefore be cleared by Move itself in the fourth.
        mech->AnimationController->Move(inputs);
        EXPECT_EQ(mech->AnimationController->animator()->GetBool("MakeShoot"), c.pose);
        // Standing still, pose and permission agree. The walking case looks straight back, which
        // is permitted, yet it has no pose because of the movement, so c.pose cannot serve as the
        // expected value there.
        EXPECT_EQ(guns->DirectionPermittedForShooting(c.look), c.move.y == 0.0f ? c.pose : true);
    }
}

TEST_F(MechTest, GunsFireOnlyInThePermittedConeTheLauncherAnywhere) {
    DrivableMech* mech = nullptr;
    Enter(mech, "TestBigfootLimited");
    auto* guns = mech->GunController();
    ASSERT_NE(guns->Gun(0), nullptr);
    ASSERT_NE(guns->Gun(1), nullptr);
    ASSERT_NE(guns->Launcher(), nullptr);
    EXPECT_EQ(guns->Gun(0)->WeaponOwner(), hero) << "owned by the driver who got in";
    EXPECT_EQ(guns->Launcher()->Muzzle.Get(), mech->LauncherPoint1.Get());

    const Vector3 at = mech->transform()->position() + Vector3(0, 3, 0);
    Look(at - Vector3::forward * 5.0f, at + Vector3::forward * 80.0f);  // along the forward axis: refused
    Hold("Fire", true);
    Hold("Fire2", true);
    RunFor(0.5);
    // A gun that has not fired keeps a last attack time of 0, so an exact 0 after half a second of
    // held fire means that no shot left it.
    EXPECT_FLOAT_EQ(guns->Gun(0)->lastAttackTime, 0.0f);
    EXPECT_FLOAT_EQ(guns->Gun(1)->lastAttackTime, 0.0f);
    EXPECT_GT(guns->Launcher()->lastAttackTime, 0.0f) << "the launcher is not limited";
    // The panel must show the launcher's recharge as of the same step. A value one step old would
    // differ while it is still recharging.
    EXPECT_FLOAT_EQ(mechPanel->ReloadIndicator->fillAmount(), guns->Launcher()->GetRechargeStatus());

    // Both fire buttons stay held from above and only the view turns round, so the shots that
    // follow can be put down to the direction. Eye and target are raised by the same 4 m, which
    // keeps the view level.
    Look(at + Vector3::forward * 5.0f + Vector3::up * 4.0f, at - Vector3::forward * 80.0f + Vector3::up * 4.0f);
    RunFor(0.3);
    EXPECT_GT(guns->Gun(0)->lastAttackTime, 0.0f) << "backward is permitted";
    EXPECT_GT(guns->Gun(1)->lastAttackTime, 0.0f);
    Hold("Fire", false);
    Hold("Fire2", false);
}

TEST_F(MechTest, FootstepPitchFollowsThePace) {
    struct Case {
        const char* what;
        float x, y;
        float pitch;
    };
    // 0.4 + length × pace × (1.2 − 0.4) / 1.2
    for (const Case& c : {Case{"forward", 0.0f, 1.0f, 0.4f + 1.0f * 0.8f / 1.2f},
                          Case{"sideways at full stick", 1.0f, 0.0f, 0.4f + 1.2f * 0.8f / 1.2f},
                          Case{"full diagonal", 1.0f, 1.0f, 0.4f + std::sqrt(2.0f) * 0.7f * 0.8f / 1.2f}}) {
        SCOPED_TRACE(c.what);
        DrivableMech* mech = nullptr;
        // The cases land at x = 60, 30 and 90, so each mech stands 30 m clear of those already
        // left behind.
        MechController* controller = Enter(mech, "TestBigfoot", {c.x * 30.0f + c.y * 60.0f, 0, 0});
        Axis("Horizontal", c.x);
        Axis("Vertical", c.y);
        RunFor(1.5);
        EXPECT_EQ(controller->EngineAudioSource->clip()->name(), "Footsteps");
        EXPECT_NEAR(controller->EngineAudioSource->pitch(), c.pitch, 0.02f);
        // The stick is centred before he gets out, or the next mech would start with this case's
        // input.
        Axis("Horizontal", 0.0f);
        Axis("Vertical", 0.0f);
        mech->GetOut();
        RunFor(0.1);
    }
}

TEST_F(MechTest, BigfootTurnSoundHoldsOffFootstepsForItsLength) {
    DrivableMech* mech = nullptr;
    MechController* controller = Enter(mech);
    Engine::AudioSource* source = controller->EngineAudioSource.Get();
    Hold("TurnLeft", true);
    Step(2);  // the sounds follow the inputs of the step before
    // From here the forward stick asks for footsteps at once, so whatever keeps them away must be
    // the turn sound.
    Hold("TurnLeft", false);
    Axis("Vertical", 1.0f);
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_EQ(source->clip()->name(), "SideTurn");
    RunFor(0.4);
    EXPECT_EQ(source->clip()->name(), "SideTurn") << "no footsteps over the 0.5 s turn sound";
    // Now about 0.7 s have passed since the sound began, which is beyond its 0.5 s.
    RunFor(0.3);
    EXPECT_EQ(source->clip()->name(), "Footsteps") << "footsteps once it has played";
    // Full back is past the -0.9 at which the mech turns about.
    Axis("Vertical", -1.0f);
    RunFor(0.2);
    EXPECT_EQ(source->clip()->name(), "BackTurn") << "pulling fully back plays the turn-about sound";
}

TEST_F(MechTest, SpiderLeansToTheSlopeAndRightsItselfOffTheGround) {
    Engine::GameObject* ramp = CreateObject("Ramp");
    ramp->SetLayer(kSimpleStatic);
    // Rolled 20 degrees about Z, the 1 m thick slab has its top surface close to y = 0 at x = 40,
    // just under the place where the spider is put.
    ramp->transform()->SetPositionAndRotation({40, -0.5f, 0}, Engine::Quaternion::Euler(0, 0, 20));
    ramp->AddComponent<Engine::BoxCollider>()->SetSize({30, 1, 30});
    DrivableMech* mech = nullptr;
    auto* spider = dynamic_cast<Game::Mech::MechSpiderController*>(Enter(mech, "TestSpider", {40, 1.0f, 0}));
    ASSERT_NE(spider, nullptr);
    // A kinematic body is not moved by gravity or contacts. The lean must then come from the
    // controller, and the spider stays up when it is lifted to 30 m below.
    mech->MainRigidbody()->SetIsKinematic(true);
    RunFor(1.0);
    EXPECT_NEAR(Vector3::Angle(mech->transform()->up(), ramp->transform()->up()), 0.0f, 3.0f) << "leans to the slope";
    mech->MainRigidbody()->SetPosition({40, 30, 0});
    RunFor(1.0);
    EXPECT_NEAR(Vector3::Angle(mech->transform()->up(), Vector3::up), 0.0f, 3.0f) << "upright off the ground";
}

TEST_F(MechTest, LeavingSitsTheMechDownAndItsAnimatorStopsAfterTwoPointEightSeconds) {
    DrivableMech* mech = nullptr;
    Enter(mech);
    RunFor(0.5);
    Engine::Animator* animator = mech->AnimationController->animator();
    // Both pointers are fetched before he gets out, because the mech no longer hands out its gun
    // controller afterwards.
    auto* guns = mech->GunController();
    mech->GetOut();
    EXPECT_TRUE(animator->GetBool("Down"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Forward"), 0.0f);
    EXPECT_EQ(mech->GunController(), nullptr);
    // The gun object still exists after the exit and is merely switched off, so the saved pointer
    // can be read here.
    EXPECT_FALSE(guns->gameObject()->activeSelf());
    const auto playing = PlayingSounds();
    EXPECT_NE(std::find(playing.begin(), playing.end(), "SitDown"), playing.end());
    // The two reads bracket the delay: at 2.7 s the animator still runs, at 2.9 s it is off.
    RunFor(2.7);
    EXPECT_TRUE(animator->enabled());
    RunFor(0.2);
    EXPECT_FALSE(animator->enabled()) << "off 2.8 s after sitting down";
    EXPECT_FALSE(Engine::HasFlag(mech->MainRigidbody()->constraints(), Engine::RigidbodyConstraints::FreezeRotationX));
}

TEST_F(MechTest, AMechWithoutItsAnimationControllerIsAClearErrorAndTheHeroStaysOutside) {
    // The capture must exist before the entry attempt, since the error is logged during it.
    Engine::Testing::LogCapture log;
    auto* mech = Take<DrivableMech>("TestMechWithoutAnimation");
    RunFor(0.5);
    hub->InstantEnterVehicle(mech);
    // A refused entry must leave both sides untouched: no controller on the mech, and a hub that
    // does not count the hero as seated.
    EXPECT_EQ(mech->Controller(), nullptr);
    EXPECT_FALSE(hub->inVehicle);
    EXPECT_TRUE(log.Contains("has no MechAnimationController", Engine::LogLevel::Error));
}
