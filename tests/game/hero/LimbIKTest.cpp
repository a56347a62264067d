// The animation controller's look hold and exit hand-over, the two-bone limb solver and the handlebar poses.
#include "tests/game/hero/PlayerWorld.h"

#include "game/hero/MotorcicleHandsPositionController.h"
#include "game/hero/MyCustomIK.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>

using Game::Vehicle::VehicleType;

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;
using Game::Character::CharacterController::MotorcicleHandsPositionController;
using Game::Character::CharacterController::MyCustomIK;

namespace {

// Adds nothing to the shared world; it only gives the look and exit tests a suite of their own.
// The controller and the hero they act on come from the base class.
class LookAndExitTest : public HeroTest::PlayerWorld {};

}  // namespace

// Two holds overlap here: the first starts at 0 s and would end at 3 s, the second starts at 2 s
// and must last until 5 s. The checks at 4.0 s and 5.1 s fall on either side of that end.
TEST_F(LookAndExitTest, ASecondLookTargetHoldsTheHeadForAFullThreeSeconds) {
    Transform* first = CreateObject("First")->transform();
    Transform* second = CreateObject("Second")->transform();
    Controller()->setLookTarget(first);
    EXPECT_TRUE(Controller()->rootZeroHuman);
    // While a target is held the offset lifts the look point by 1.7 along the up axis; once the
    // hold ends it must return to zero.
    EXPECT_TRUE(Controller()->lookOffset().Equals(Vector3::up * 1.7f));
    RunFor(2.0);
    Controller()->setLookTarget(second);
    RunFor(2.0);
    // At 4 s the first hold's three seconds are over, so an end that was still pending would
    // already have cleared the second target.
    EXPECT_EQ(Controller()->lookTarget.Get(), second) << "the first hold's end is cancelled";
    RunFor(1.1);
    EXPECT_EQ(Controller()->lookTarget.Get(), nullptr);
    EXPECT_FALSE(Controller()->rootZeroHuman);
    EXPECT_TRUE(Controller()->lookOffset().Equals(Vector3::zero));

    // Switched off only after the last hold has ended, so the null target below shows a refused
    // call and not a leftover.
    Controller()->useLOOK = false;
    Controller()->setLookTarget(first);
    EXPECT_EQ(Controller()->lookTarget.Get(), nullptr) << "without useLOOK nothing happens";
}

// The hero's enabled flag is set by hand between the calls, so that each call's own effect, or
// lack of one, can be seen.
TEST_F(LookAndExitTest, TheExitHandsControlBackOnceAndOnlyWhenOneRuns) {
    Controller()->ExitAnimEnd();
    EXPECT_TRUE(hero->enabled()) << "nothing runs: nothing to end";
    Controller()->ExitAnimStart();
    EXPECT_FALSE(hero->enabled());
    // With the flag back on while the exit still runs, a second start that disabled him again
    // would show at once.
    hero->SetEnabled(true);
    Controller()->ExitAnimStart();
    EXPECT_TRUE(hero->enabled()) << "a second start does not disable him again";
    // The end of the exit has to switch him on itself, so he must be off before it is called.
    hero->SetEnabled(false);
    Engine::GameObject* car = CreateObject("Car");
    hero->transform()->SetParent(car->transform(), true);
    Controller()->ExitAnimEnd();
    EXPECT_TRUE(hero->enabled());
    EXPECT_EQ(hero->transform()->parent(), nullptr) << "detached";
    EXPECT_FALSE(Controller()->IsGettingInOrOut());
}

// With no animator controller there is no clip to wait for, yet the get-out must still finish and
// hand control back instead of leaving him disabled.
TEST_F(LookAndExitTest, AGetOutWithoutAClipEndsAfterOneFrame) {
    Controller()->MainAnimator()->SetRuntimeAnimatorController(nullptr);
    // Disabled beforehand, so the enabled flag checked at the end can only come from the get-out
    // finishing.
    hero->SetEnabled(false);
    Controller()->GetInOutVehicle(VehicleType::Car, false, false, true, false, false);
    EXPECT_TRUE(Controller()->IsGettingInOrOut());
    Step(2);
    EXPECT_FALSE(Controller()->IsGettingInOrOut());
    EXPECT_TRUE(hero->enabled());
}

namespace {

// A straight arm along +X from the origin: upper arm 0.3 m, forearm 0.25 m, with its target and elbow hint.
class LimbIKTest : public Engine::Testing::TestWorld {
protected:
    // Builds the bones as a parent chain, so the offsets below are bone lengths: 0.3 + 0.25 gives
    // a full reach of 0.55 m. The limb is copied into the solver's list, so tests that change it
    // later must edit the list's entry.
    void SetUp() override {
        TestWorld::SetUp();
        root = CreateObject("Rider");
        ik = root->AddComponent<MyCustomIK>();
        upper = CreateObject("UpperArm", root)->transform();
        fore = CreateObject("Forearm", upper->gameObject())->transform();
        fore->SetLocalPosition({0.3f, 0, 0});
        hand = CreateObject("Hand", fore->gameObject())->transform();
        hand->SetLocalPosition({0.25f, 0, 0});
        target = CreateObject("Target")->transform();
        elbow = CreateObject("Elbow")->transform();
        // The hint lies below the straight arm. A hint on the arm's own line would not say which
        // way the elbow should bend.
        elbow->SetPosition({0.3f, -0.5f, 0});
        MyCustomIK::Limb limb;
        limb.LimbName = "Left";
        limb.upperArm = upper;
        limb.forearm = fore;
        limb.hand = hand;
        limb.target = target;
        limb.elbowTarget = elbow;
        limb.IsEnabled = true;
        ik->Limbs.push_back(limb);
    }
    // A single NaN or infinite component spoils a whole rotation, so all four are tested.
    static bool Finite(const Quaternion& q) {
        return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
    }
    Engine::GameObject* root = nullptr;
    MyCustomIK* ik = nullptr;
    Transform *upper = nullptr, *fore = nullptr, *hand = nullptr, *target = nullptr, *elbow = nullptr;
};

}  // namespace

TEST_F(LimbIKTest, TheHandReachesATargetInRangeAndTakesItsRotation) {
    // The target is about 0.415 m from the shoulder (the root of 0.1225 + 0.04 + 0.01), inside the
    // 0.55 m reach, so the hand can meet it exactly with a bent elbow.
    target->SetPositionAndRotation({0.35f, 0.2f, 0.1f}, Quaternion::Euler(0, 30, 0));
    Step();
    EXPECT_LT(Vector3::Distance(hand->position(), target->position()), 0.01f);
    EXPECT_LT(Quaternion::Angle(hand->rotation(), target->rotation()), 0.5f);
    EXPECT_NEAR(Vector3::Distance(upper->position(), fore->position()), 0.3f, 1e-4f) << "the bones keep their lengths";
    // Solving works through helper objects, whose chain is looked up below, so the bones' own
    // parents are checked afterwards.
    EXPECT_EQ(fore->parent(), upper) << "the bones are back in their hierarchy";
    // The helpers are named after the limb ("Left") and nest under the rider in bone order;
    // renaming the limb in the fixture changes this path.
    EXPECT_EQ(root->transform()->Find("IK_Left/upperArmAxisCorrection_Left/forearmAxisCorrection_Left/handAxisCorrection_Left") != nullptr, true);
}

TEST_F(LimbIKTest, AFarTargetStretchesTheArmJustShortOfStraight) {
    // Two metres is far beyond the 0.55 m the bones can span, so only the direction can be met and
    // the length is capped.
    target->SetPosition({0, 2.0f, 0});
    Step();
    const float reach = Vector3::Distance(upper->position(), hand->position());
    EXPECT_NEAR(reach, 0.55f - MyCustomIK::ReachMargin, 2e-3f);
    // A dot product above 0.99 allows about 8 degrees between the arm and the target's direction.
    EXPECT_GT(Vector3::Dot((hand->position() - upper->position()).normalized(), Vector3::up), 0.99f) << "toward the target";
}

// The solver skips a limb whose target has not moved, so whatever the animation writes in between
// stays in place until the target moves again.
TEST_F(LimbIKTest, AStillLimbIsNotSolvedAgainWhateverTheAnimationDid) {
    target->SetPosition({0.35f, 0.2f, 0.1f});
    Step();
    // Turning the shoulder takes the hand off the target, so a second solve would visibly undo
    // these 40 degrees.
    upper->SetLocalRotation(Quaternion::Euler(0, 0, 40));  // the animation moves the arm
    const Quaternion animated = upper->rotation();
    Step();
    EXPECT_LT(Quaternion::Angle(upper->rotation(), animated), 0.01f) << "not solved again";
    // A shift of about 0.07 m is enough to count as movement.
    target->SetPosition({0.3f, 0.25f, 0.1f});
    Step();
    EXPECT_LT(Vector3::Distance(hand->position(), target->position()), 0.01f) << "solved once the target moved";
}

TEST_F(LimbIKTest, ATargetOnTheShoulderOrMissingBonesWriteNoRotations) {
    // With shoulder and target at the same point the distance is zero and there is no direction to
    // aim along, the case where normalising or dividing could yield NaN.
    target->SetPosition(upper->position());
    Step();
    EXPECT_TRUE(Finite(upper->rotation()) && Finite(fore->rotation()) && Finite(hand->rotation())) << "no NaN rotations";
    ik->Limbs[0].forearm = nullptr;
    const Quaternion before = upper->rotation();
    // The target has to move here too: a still limb is skipped anyway, and the missing bone would
    // then go untested.
    target->SetPosition({0.2f, 0.3f, 0});
    Step();
    EXPECT_LT(Quaternion::Angle(upper->rotation(), before), 0.01f) << "a limb with a missing bone does nothing";

    // Without a target the start offset resets; the next target's offset becomes the new start.
    ik->Limbs[0].forearm = fore;
    // The offset is followed through three states: cleared while there is no target, then taken
    // afresh on the first step after one returns, here (0.2, 0.3, 0) from a shoulder at the
    // origin.
    ik->Limbs[0].target = nullptr;
    Step();
    EXPECT_TRUE(ik->Limbs[0].targetRelativeStartPosition.Equals(Vector3::zero));
    ik->Limbs[0].target = target;
    Step();
    EXPECT_TRUE(ik->Limbs[0].targetRelativeStartPosition.Equals(target->position() - upper->position()));
}

namespace {

// One arm bone with recorded left, middle and right poses on a handlebar that turns 30 degrees either way.
class HandlebarTest : public Engine::Testing::TestWorld {
protected:
    // Records each pose by first turning the arm and spine and then calling the matching setter,
    // which takes the rotations as they are at that moment. The loop ends on the left pose, so the
    // arm starts each test at -40 degrees until a step blends it.
    void SetUp() override {
        TestWorld::SetUp();
        hands = CreateObject("Rider")->AddComponent<MotorcicleHandsPositionController>();
        wheel = CreateObject("Handlebar")->transform();
        arm = CreateObject("LeftUpperArm")->transform();
        spine = CreateObject("Spine")->transform();
        hands->SteeringWheel = wheel;
        hands->MaxSteeringAngle = 30.0f;
        hands->ZeroSteeringAngle = 0.0f;
        hands->SetArms(arm, nullptr, nullptr, nullptr);
        hands->spine.spineTransform = spine;
        for (auto [pose, angle] : {std::pair{0, 0.0f}, std::pair{1, 40.0f}, std::pair{-1, -40.0f}}) {
            arm->SetLocalRotation(Quaternion::Euler(0, angle, 0));
            // Both turned poses give the spine the same 12 degree lean and only the middle one
            // differs, so left and right must come out equal later.
            spine->SetLocalRotation(Quaternion::Euler(0, 0, pose == 0 ? 1.0f : 12.0f));
            if (pose == 0) hands->SetMiddlePosition();
            if (pose == 1) hands->SetRightPosition();
            if (pose == -1) hands->SetLeftPosition();
        }
    }
    // Brings the angle into the range -180 to 180, so a yaw read as 320 compares as -40.
    float ArmYaw() const { return std::remainder(arm->localEulerAngles().y, 360.0f); }
    MotorcicleHandsPositionController* hands = nullptr;
    Transform *wheel = nullptr, *arm = nullptr, *spine = nullptr;
};

}  // namespace

TEST_F(HandlebarTest, TheArmsBlendBetweenTheRecordedPosesByTheSignedSteering) {
    // The share of the turned pose is the wheel angle over the 30 degree maximum: 15 gives half of
    // 40, so 20, and -10 gives a third of -40, about -13.3. A wheel at 45 is held at the full
    // pose, 40.
    struct Case {
        float wheelZ;
        float armYaw;
    };
    // -10 degrees reads as Z 350: still a third of the way to the left pose.
    for (const Case c : {Case{0, 0}, Case{30, 40}, Case{45, 40}, Case{-30, -40}, Case{-10, -40.0f / 3.0f}, Case{15, 20}}) {
        wheel->SetLocalRotation(Quaternion::Euler(0, 0, c.wheelZ));
        Step();
        EXPECT_NEAR(ArmYaw(), c.armYaw, 0.6f) << "wheel at " << c.wheelZ;
    }
    wheel->SetLocalRotation(Quaternion::Euler(0, 0, 30));
    Step();
    // Taken at full right lock as the reference for the left lock below.
    const float right = std::remainder(spine->localEulerAngles().z, 360.0f);
    wheel->SetLocalRotation(Quaternion::Euler(0, 0, -30));
    Step();
    EXPECT_NEAR(std::remainder(spine->localEulerAngles().z, 360.0f), right, 0.1f) << "the spine leans the same both ways";
}

TEST_F(HandlebarTest, ARecordedPoseKeepsItsFirstUseAndTheCharacterPosesSetTheWheel) {
    // This first step uses the recorded poses once, which is when their rotations are cached; the
    // edit below has to come after it.
    Step();
    // If the edited value were read, the arm would go to 80 at full right lock instead of staying
    // at 40.
    hands->LeftArm.Upperarm.TurnRightState.rotation = {0, 80, 0};
    wheel->SetLocalRotation(Quaternion::Euler(0, 0, 30));
    Step();
    EXPECT_NEAR(ArmYaw(), 40.0f, 0.6f) << "the cached rotation holds";
    // Both checks follow without a step, so the call itself must turn the wheel to the negative
    // maximum and put the arm in its left pose.
    hands->SetCharacterLeftPosition();
    EXPECT_NEAR(std::remainder(wheel->localEulerAngles().z, 360.0f), -30.0f, 0.01f);
    EXPECT_NEAR(ArmYaw(), -40.0f, 0.01f);
}
