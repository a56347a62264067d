// The hero's animation controller driven step by step by a test driver (his own physics step switched off):
// input conversion, jumps and their refusals, the ground check across a jump, the landing callback, the fall
// cap, friction, the animator feed and the root motion that moves him.
#include "tests/game/hero/PlayerWorld.h"

#include "game/combat/weapons/TargetManager.h"
#include "game/combat/weapons/MeleeWeapon.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <vector>

using namespace HeroTest;
using Engine::Vector3;
using Game::Character::CharacterController::Input;

namespace {

// Hands its input to the controller every physics step, as a cutscene walker does.
class Driver : public Engine::Behaviour {
    ENGINE_COMPONENT(Driver)
public:
    Engine::Ref<AnimationController> controller;
    // Stays in force from step to step until a test changes it, apart from the jump press.
    Input input;
    bool holdJump = false;
    void FixedUpdate() override {
        // The reference gives null once the controller is gone, and then the step does nothing.
        if (AnimationController* c = controller.Get()) {
            // Worked on as a copy, so that holdJump is added for this step without being stored in
            // the input.
            Input now = input;
            now.jump = input.jump || holdJump;
            c->Move(now);
            input.jump = false;  // one step's press
        }
    }
};

// Puts the driver in the place of the hero's own input. Tests change driver->input and attack,
// then call Step, and the controller sees the change in the next physics step.
class AnimationControllerTest : public PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        // With the hero's component on, his own physics step would call Move as well and overwrite
        // the driver's input.
        hero->SetEnabled(false);
        driver = hero->gameObject()->AddComponent<Driver>();
        driver->controller = Controller();
        // A pointer to the fixture's member: tests edit attack directly and the controller reads
        // the new values without another assignment.
        driver->input.AttackState = &attack;
        // A point far ahead along z, so he keeps facing forward and camMove along z means straight
        // ahead.
        driver->input.lookPos = Vector3(0, 1, 100);
        Controller()->SetOnFallImpactCallback([this](const Vector3& v) { landings.push_back(v); });
        // Lets him settle on the ground. Tests that count landings rely on the list still being
        // empty afterwards.
        Step(20);
    }
    // Presses jump for one step; true when he took off.
    bool Jump() {
        driver->input.jump = true;
        // A single step is enough, and the driver clears the press within it, so the next step
        // does not ask for another jump.
        Step();
        return Controller()->animState == AnimState::Jump;
    }

    Driver* driver = nullptr;
    Game::Character::CharacterController::AttackState attack;
    // One entry for each landing call, holding the velocity passed to it.
    std::vector<Vector3> landings;
};

}  // namespace

TEST_F(AnimationControllerTest, NotSprintingScalesBothMoveInputsByFourFifths) {
    // Without sprint an input of 1 arrives as 0.8, with sprint as 1. This holds for the
    // camera-relative move and for the raw input alike.
    for (bool sprint : {false, true}) {
        driver->input.camMove = Vector3(0, 0, 1);
        driver->input.inputMove = Vector3(0, 1, 0);
        driver->input.sprint = sprint;
        Step();
        EXPECT_NEAR(Controller()->forwardAmount, sprint ? 1.0f : 0.8f, 1e-4f) << sprint;
        EXPECT_NEAR(Controller()->turnAmount, 0.0f, 1e-4f);
        EXPECT_NEAR(Controller()->input.inputMove.y, sprint ? 1.0f : 0.8f, 1e-4f);
    }
    // A move to his right is a turn of a quarter circle (radians), with no forward.
    driver->input.camMove = Vector3(1, 0, 0);
    driver->input.sprint = true;
    Step();
    EXPECT_NEAR(Controller()->strafeAmount, 1.0f, 0.05f);
}

TEST_F(AnimationControllerTest, RootMotionMovesHimOnTheGroundWithoutVerticalSpeed) {
    driver->input.camMove = Vector3(0, 0, 1);
    driver->input.sprint = true;
    RunFor(2.0);
    const Vector3 v = Controller()->rbody->velocity();
    // Only the horizontal part is measured; the vertical part must be zero on its own.
    EXPECT_NEAR(Vector3(v.x, 0, v.z).magnitude(), 5.0f, 0.3f) << "the run clip's 5 m/s";
    EXPECT_NEAR(v.y, 0.0f, 1e-3f);
    // Two seconds at 5 m/s would be 10 m; the bound of 6 leaves room for getting up to speed.
    EXPECT_GT(At().z, 6.0f);
    EXPECT_NEAR(At().y, 0.0f, 0.05f);
    // While he moves, friction would brake the motion that comes from the animation. The high
    // friction checked further down keeps him from sliding once he stands.
    EXPECT_EQ(Controller()->coll->sharedMaterial(), Controller()->advancedSettings.zeroFrictionMaterial);
    driver->input.camMove = Vector3::zero;
    // The damped animator values need some steps to run down before he really stands.
    Step(30);
    EXPECT_EQ(Controller()->coll->sharedMaterial(), Controller()->advancedSettings.highFrictionMaterial) << "standing";
    EXPECT_NEAR(Controller()->rbody->velocity().magnitude(), 0.0f, 1e-3f);
}

TEST_F(AnimationControllerTest, AJumpIsRefusedByLowHeadroomARecentLandingAnotherAnimatorStateOrAWrongLocomotionState) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::function<void()> undo;
    };
    // Shared by the ceiling case's two functions: prepare creates it and undo removes it.
    Engine::GameObject* ceiling = nullptr;
    // The first case is the control and must let him jump; without it the refusals could pass
    // merely because jumping never works. Each undo must restore the state fully, since the cases
    // share one hero.
    const Case cases[] = {
        {"nothing in the way", [] {}, [] {}},
        {"a ceiling 0.3 m above his head",
         [&] {
             ceiling = CreateObject("Ceiling");
             ceiling->SetLayer(kGroundLayer);
             // The box is 0.1 m thick, so adding 0.05 to its centre puts the underside 2.1 m above
             // his feet.
             ceiling->transform()->SetPosition(At() + Vector3(0, 2.1f + 0.05f, 0));
             ceiling->AddComponent<Engine::BoxCollider>()->SetSize({2, 0.1f, 2});
         },
         [&] { Engine::DestroyImmediate(ceiling); }},
        {"0.21 s after the last airborne step", [&] { Controller()->lastAirTime = Engine::Time::time() - 0.15f; }, [] {}},
        {"animator outside Grounded", [&] { Controller()->mainAnimator->Play("Busy"); }, [&] { Controller()->mainAnimator->Play("Grounded"); }},
        {"aiming", [&] { attack.Aim = true; }, [&] { attack.Aim = false; }},
        {"crouching", [&] { driver->input.crouch = true; }, [&] { driver->input.crouch = false; }},
        {"dead", [&] { driver->input.die = true; },
         [&] {
             driver->input.die = false;
             driver->input.reset = true;
             // The reset must be seen by one step before it is cleared, otherwise he would stay
             // dead for the cases that follow.
             Step();
             driver->input.reset = false;
         }},
        {"vaulting", [&] { Controller()->animState = AnimState::Obstacle; }, [&] { Controller()->animState = AnimState::Move; }},
        {"super flying", [&] { Controller()->defAnimState = AnimState::Fly; }, [&] { Controller()->defAnimState = AnimState::Move; }},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Step(40);  // on the ground, well past the repeat delay
        // Stops the test if he is in the air, because then the refusal would not come from the
        // case at hand.
        ASSERT_TRUE(Controller()->animOnGround);
        c.prepare();
        // Gives the controller time to take in the prepared state. For the recent landing, 0.15 s
        // plus these two steps and the jump's own step make the 0.21 s in its name.
        Step(2);
        EXPECT_EQ(Jump(), first);
        EXPECT_EQ(Controller()->velocity.y > 1.0f, first);
        c.undo();
        // A jump at 12 m/s against 9.81 m/s² lasts about 2.45 s, or 122 steps, so 150 bring him
        // down again.
        if (first) Step(150);  // back on the ground
        first = false;
    }
}

TEST_F(AnimationControllerTest, RisingFastHeCannotLandAndEachLandingCallsBackOnceWithTheVelocityFromFiveStepsBack) {
    ASSERT_TRUE(Jump());
    EXPECT_NEAR(Controller()->rbody->velocity().y, 12.0f, 1e-3f);
    // In the first steps the ground is still under the sensor's ray, but nothing lands him while he rises fast.
    int rising = 0;
    // Gravity takes about 0.2 m/s off each step, so from 12 m/s he stays above 6 for some 30
    // steps, longer than this loop.
    for (int i = 0; i < 25; ++i) {
        Step();
        if (Controller()->rbody->velocity().y > 6.0f) {
            ++rising;
            EXPECT_FALSE(Controller()->animOnGround) << "step " << i;
        }
    }
    // Makes sure the check inside the loop really ran and did not pass by being skipped.
    EXPECT_GT(rising, 20);
    float fastest = 0.0f;
    for (int i = 0; i < 200 && landings.empty(); ++i) {
        // Read before the step, so the last value is the speed just before the ground stops him.
        fastest = std::min(fastest, Controller()->rbody->velocity().y);
        Step();
    }
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_LT(landings[0].y, -7.0f);
    EXPECT_GE(landings[0].y, fastest - 0.05f) << "sampled up to five steps before the ground";
    // Five steps of gravity are 5 * 9.81 * 0.02, about 0.98 m/s. The reported speed may trail the
    // fastest by that much, but by no more.
    EXPECT_LT(landings[0].y, fastest + 5 * 9.81f * 0.02f + 0.05f);
    EXPECT_NEAR(Controller()->velocity.x, 0.0f, 1e-4f);
    EXPECT_NEAR(Controller()->velocity.z, 0.0f, 1e-4f);
    Step(100);
    EXPECT_EQ(landings.size(), 1u) << "standing on: no second landing";
    EXPECT_TRUE(Controller()->animOnGround);
    EXPECT_NEAR(At().y, 0.0f, 0.05f);
}

TEST_F(AnimationControllerTest, NoLandingCallWhileSuperFlying) {
    ASSERT_TRUE(Jump());
    Step(10);
    Controller()->isSuperFlying = true;
    // With gravity on and a downward speed he heads for the ground, so the empty list below does
    // not come from his hanging in the air.
    Controller()->rbody->SetUseGravity(true);
    Controller()->rbody->SetVelocity({0, -5, 0});
    Step(80);
    EXPECT_TRUE(landings.empty());
}

TEST_F(AnimationControllerTest, TheFallIsCappedAt110MetresASecond) {
    // High enough that the ground plays no part during the steps below.
    hero->transform()->SetPosition({0, 500, 0});
    Step();
    Controller()->rbody->SetVelocity({0, -150, 0});
    Step();
    EXPECT_FLOAT_EQ(Controller()->velocity.y, -110.0f);
    // Physics adds one more step of gravity, about 0.2 m/s, after the controller has applied the
    // cap, so the body may be slightly faster than the cap.
    EXPECT_GE(Controller()->rbody->velocity().y, -110.0f - 9.81f * 0.02f - 1e-3f);
}

TEST_F(AnimationControllerTest, TheAnimatorFeedDampsForwardKeepsTurnAndCrouchWhileAimingAndChoosesSmashOrSwing) {
    Engine::Animator* animator = Controller()->mainAnimator.Get();
    driver->input.camMove = Vector3(0, 0, 1);
    driver->input.sprint = true;
    Step();
    const float first = animator->GetFloat("Forward");
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 0.5f) << "damped over 0.1 s";
    Step(30);
    EXPECT_NEAR(animator->GetFloat("Forward"), 1.0f, 0.02f);

    driver->input.camMove = Vector3(1, 0, 1).normalized();
    Step();
    const float turn = animator->GetFloat("Turn");
    EXPECT_GT(turn, 0.0f);
    attack.Aim = true;
    // Turned to the other side: if Turn were still fed while aiming, its sign would flip.
    driver->input.camMove = Vector3(-1, 0, 1).normalized();
    driver->input.crouch = true;
    Step(5);
    EXPECT_FLOAT_EQ(animator->GetFloat("Turn"), turn) << "aiming leaves Turn as it was";
    EXPECT_FALSE(animator->GetBool("Crouch")) << "and Crouch";
    attack.Aim = false;
    driver->input.crouch = false;
    driver->input.camMove = Vector3::zero;
    Step(5);

    auto* targeting = CreateWith<Game::Weapons::TargetManager>("Targets");
    // Every layer's bit is set, so the robot added later is not filtered out by its layer.
    targeting->ShootingLayerMask = ~0;
    attack.MeleeAttackState = Game::Character::CharacterController::Enums::MeleeAttackState::PunchRight1;
    Step();
    EXPECT_TRUE(animator->GetBool("DoMelee"));
    EXPECT_FALSE(animator->GetBool("DoSmash"));
    EXPECT_TRUE(targeting->HideCrosshair);
    attack.MeleeAttackState = Game::Character::CharacterController::Enums::MeleeAttackState::None;
    // The crosshair comes back one step later than DoMelee is cleared, which is why it is checked
    // after each of two single steps.
    Step();
    EXPECT_FALSE(animator->GetBool("DoMelee")) << "the step after a swing clears it";
    EXPECT_TRUE(targeting->HideCrosshair);
    Step();
    EXPECT_FALSE(targeting->HideCrosshair) << "and the one after shows the crosshair again";

    // This is what changes the outcome: the same punch that gave a swing above now becomes a
    // smash.
    Controller()->smashPrefab = CreateObject("SmashEffect");
    attack.MeleeAttackState = Game::Character::CharacterController::Enums::MeleeAttackState::PunchRight1;
    Step();
    EXPECT_TRUE(animator->GetBool("DoSmash")) << "with a smash effect and no robot ahead";
    EXPECT_FALSE(animator->GetBool("DoMelee"));
    Engine::GameObject* robot = CreateObject("Robot");
    robot->SetTag("Robot");
    // Two metres ahead, inside the 4 m range, and raised by 1 m so that the 2 m high box stands on
    // his level.
    robot->transform()->SetPosition(At() + hero->transform()->forward() * 2.0f + Vector3(0, 1, 0));
    robot->AddComponent<Engine::BoxCollider>()->SetSize({1, 2, 1});
    Step(2);
    EXPECT_TRUE(animator->GetBool("DoMelee")) << "a robot within 4 m: a swing";
    EXPECT_FALSE(animator->GetBool("DoSmash"));
}

TEST_F(AnimationControllerTest, ResetStandsHimUpAgain) {
    // Starts from the air, so that each value checked below has something to be reset from.
    ASSERT_TRUE(Jump());
    Step(5);
    Controller()->Reset();
    // No step runs between the call and the checks: Reset itself must leave a complete standing
    // state, ground sensor included, without waiting for physics.
    EXPECT_TRUE(Controller()->animOnGround);
    EXPECT_TRUE(Controller()->SurfaceSensor()->AboveGround());
    EXPECT_EQ(Controller()->animState, AnimState::Move);
    EXPECT_FLOAT_EQ(Controller()->forwardAmount, 0.0f);
    EXPECT_FALSE(Controller()->input.jump);
}
