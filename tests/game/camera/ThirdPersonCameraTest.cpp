// The third-person camera on foot, through the player loop: the placement behind the hero after activation
// and Reset, the look input and its pitch limits, the swing after sideways movement, the follow point, the
// swing back after the look input rests, and the auto-aim pull.
#include "tests/game/camera/CameraRigFixture.h"

#include "game/camera/CursorLock.h"
#include "game/combat/weapons/TargetManager.h"

#include "engine/input/InputSimulation.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::Vector3;
using Game::Character::CursorLock;

// Drives the camera rig through virtual axes and buttons, then reads yaw, pitch, distance and
// field of view back. For a second after activation the camera ignores the look axes, so tests
// that measure turning first run past that time, note the yaw and compare with it later. Axes and
// buttons keep their values until a test changes them, and a Step lasts 0.02 s, which the frame
// counts rely on. The tests of the other modes build the rig themselves, because the shop camera
// has to be chosen as start mode while the rig is being built.
class ThirdPersonCameraTest : public CameraRigFixture {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        BuildRig();
    }
    void Look(float x, float y) {
        CPIM::SetAxis("Horizontal_R", x);
        CPIM::SetAxis("Vertical_R", y);
    }
    // The remainder folds the difference into -180 to 180 before the sign is dropped, so headings
    // on either side of north compare correctly: 350 and 10 differ by 340, which folds to -20 and
    // gives 20.
    static float AngleDiff(float a, float b) { return std::fabs(std::remainder(a - b, 360.0f)); }
};

TEST_F(ThirdPersonCameraTest, ForOneSecondAfterActivationItSitsBehindTheHero) {
    hero->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    Look(0.3f, 0.2f);
    // 45 frames of 0.02 s make 0.9 s, still inside the first second. The look axes are already
    // pushed, so a camera that listened to them would fail here.
    for (int frame = 0; frame < 45; ++frame) {
        Step();
        ASSERT_NEAR(AngleDiff(Yaw(), 90.0f), 0.0f, 1e-3f) << "frame " << frame;
        ASSERT_NEAR(Pitch(), 0.0f, 1e-3f);
    }
    RunFor(0.2);
    EXPECT_GT(AngleDiff(Yaw(), 90.0f), 10.0f) << "after the second the look input turns it";
    EXPECT_EQ(manager->GetCurrentCameraMode(), thirdPerson);
    EXPECT_NEAR(camera->fieldOfView(), 60.0f, 1e-4f);

    // Reset: behind the hero again while it is held (and 0.1 s after).
    CPIM::SetButtonDown("Reset");
    Step(3);
    EXPECT_NEAR(AngleDiff(Yaw(), 90.0f), 0.0f, 1e-3f);
    CPIM::SetButtonUp("Reset");
    // Three frames after the release are 0.06 s from the last held frame, so the hold still
    // applies. The two frames further down bring it to 0.1 s, and the look axes, still at 0.3 and
    // 0.2, turn the camera again.
    Step(3);
    EXPECT_NEAR(AngleDiff(Yaw(), 90.0f), 0.0f, 1e-3f) << "0.1 s from the last held frame";
    Step(2);
    EXPECT_GT(AngleDiff(Yaw(), 90.0f), 1.0f);
}

TEST_F(ThirdPersonCameraTest, PitchIsClampedExactlyToTheSetsLimits) {
    RunFor(1.1);
    // The sign is reversed between axis and angle: a negative vertical look axis raises the pitch
    // value, which means looking down.
    Look(0, -1);
    Step(3);
    EXPECT_NEAR(Pitch(), 80.0f, 1e-3f) << "down to RotationYMax";
    Look(0, 1);
    Step(3);
    EXPECT_NEAR(Pitch(), -80.0f, 1e-3f) << "up to RotationYMin";

    thirdPerson->SetCameraConfigMode("SuperFlyNearWalls");
    // Leaves time for the blend to the new set, so that its own limits of 50 and -50 are measured
    // and not values on the way there.
    RunFor(0.3);
    Look(0, -1);
    Step(2);
    EXPECT_NEAR(Pitch(), 50.0f, 1e-3f);
    Look(0, 1);
    Step(2);
    EXPECT_NEAR(Pitch(), -50.0f, 1e-3f);
}

TEST_F(ThirdPersonCameraTest, TheSetBlendIsDoneInHalfItsTime) {
    RunFor(0.2);
    thirdPerson->SetCameraConfigMode("Aim");
    // Frames of 1/32 s: the store steps from its own update and from the mode's, so two frames are half of
    // the 0.25 s transition.
    Frame(0.03125);
    Frame(0.03125);
    // From 60 to 40 degrees with 0.625 of the way done: 60 - 12.5 = 47.5.
    EXPECT_NEAR(thirdPerson->Configuration()->GetFloat("FOV"), 60.0f - 20.0f * 0.625f, 1e-3f);
    EXPECT_NEAR(camera->fieldOfView(), thirdPerson->Configuration()->GetFloat("FOV"), 1e-3f);
    Frame(0.03125);
    Frame(0.03125);
    // Four frames are 0.125 s of game time, but at two steps a frame the store has counted 0.25 s,
    // the whole transition.
    EXPECT_FLOAT_EQ(thirdPerson->Configuration()->GetFloat("FOV"), 40.0f);
}

TEST_F(ThirdPersonCameraTest, WalkingSidewaysSwingsTheCameraUnlessTheSetSaysNot) {
    // Returns the signed yaw change over half a second of walking. The axis alone does not move
    // the hero here, so the loop shifts it by 0.1 m a frame, 2.5 m in all. The yaw is noted after
    // the 1.2 s wait, which keeps the set blend and the turn left by an earlier call out of the
    // result.
    const auto swing = [&](const std::string& set) {
        thirdPerson->SetCameraConfigMode(set);
        RunFor(1.2);
        const float before = Yaw();
        CPIM::SetAxis("Horizontal", 1.0f);
        for (int frame = 0; frame < 25; ++frame) {
            hero->SetPosition(hero->position() + Vector3(0.1f, 0, 0));
            Step();
        }
        CPIM::SetAxis("Horizontal", 0.0f);
        return Yaw() - before;
    };
    EXPECT_GT(swing("Default"), 2.0f) << "turns after the hero toward +x";
    EXPECT_NEAR(swing("Aim"), 0.0f, 1e-3f) << "FollowCoef 0";
}

TEST_F(ThirdPersonCameraTest, TheFollowPointIsThePositionFilterAndTheCameraKeepsItsDistance) {
    RunFor(1.5);
    for (int frame = 0; frame < 20; ++frame) {
        hero->SetPosition(hero->position() + Vector3(0, 0, 0.1f));
        Step();
        // Checked while the hero is moving, because the filtered point trails behind it then and a
        // camera that followed the raw position would differ.
        ASSERT_TRUE(thirdPerson->targetPos.Equals(thirdPerson->targetFilter.value()));
    }
    // A second at rest fills the filter's history with a single position, so the lag behind the
    // hero disappears.
    RunFor(1.0);
    EXPECT_LT(Vector3::Distance(thirdPerson->targetPos, hero->position()), 1e-4f);
    EXPECT_NEAR(Vector3::Distance(cam()->position(), thirdPerson->cameraTarget), 2.0f, 1e-3f) << "\"Distance\"";
    EXPECT_NEAR(thirdPerson->cameraTarget.y, 0.0f, 1e-4f) << "no offset: the look-at point is the follow point";
}

TEST_F(ThirdPersonCameraTest, AfterTheLookInputRestsTheCameraSwingsBack) {
    RunFor(1.1);
    Look(0.05f, 0);
    Step(5);
    Look(0, 0);
    const float turned = Yaw();
    // Guards the check after the wait: that one accepts anything within 0.1 rad, about 5.7
    // degrees, and would pass without a swing-back if the look input had hardly turned the camera.
    ASSERT_GT(std::fabs(turned), 20.0f);
    RunFor(1.0);
    EXPECT_NEAR(Yaw(), turned, 1e-3f) << "still resting";
    RunFor(1.0);
    EXPECT_LT(std::fabs(Yaw()), 0.1f * Engine::Mathf::Rad2Deg) << "back behind the hero, to within 0.1 rad";
    EXPECT_FALSE(thirdPerson->hasRotated);

    thirdPerson->AutoReset = false;
    Look(0.05f, 0);
    Step(5);
    Look(0, 0);
    const float again = Yaw();
    // 2.5 s is longer than the 2 s in which the camera came back above, so an unchanged yaw means
    // that the swing-back is really off.
    RunFor(2.5);
    EXPECT_NEAR(Yaw(), again, 1e-3f) << "no swing-back when switched off";
}

TEST_F(ThirdPersonCameraTest, AutoAimPullsForAtMostItsDurationPerPress) {
    auto* targeting = CreateWith<Game::Weapons::TargetManager>("Targeting");
    Step();  // without a crosshair the manager starts with auto-aim off; the player turns it on
    targeting->UseAutoAim = true;
    auto* enemy = CreateObject("Enemy")->transform();
    enemy->SetPosition(Vector3(8, 0, 6));
    targeting->AutoAimTarget = enemy;
    RunFor(1.2);
    const float before = Yaw();
    CPIM::SetButtonDown("Aim");
    Step(11);  // ten frames of 0.02 s add up to just under 0.2 s
    const float pulled = Yaw();
    EXPECT_GT(pulled - before, 1.0f) << "toward the enemy on the right";
    // Aim is still held for these ten frames, and it is the used-up pull time that keeps the yaw
    // where it is.
    Step(10);
    EXPECT_NEAR(Yaw(), pulled, 1e-3f) << "0.2 s of pull: holding Aim pulls no more";
    EXPECT_TRUE(thirdPerson->currentAutoAimPerformed);
    CPIM::SetButtonUp("Aim");
    // The release needs a frame of its own: the mode clears its performed flag in it, and the next
    // press then has its full pull time.
    Step();
    EXPECT_FALSE(thirdPerson->currentAutoAimPerformed);
    CPIM::SetButtonDown("Aim");
    Step(5);
    EXPECT_GT(Yaw() - pulled, 0.5f) << "a new press pulls again";
    CPIM::SetButtonUp("Aim");

    // The last press pulled for five frames, 0.1 s of its 0.2 s, so there is pull time left in any
    // case. Only the inactive target can be what keeps the camera still.
    enemy->gameObject()->SetActive(false);
    CPIM::SetButtonDown("Aim");
    const float hidden = Yaw();
    Step(5);
    EXPECT_NEAR(Yaw(), hidden, 1e-3f) << "an inactive target is not pulled to";
}

TEST_F(ThirdPersonCameraTest, OnTheDesktopTheLockedMouseTurnsTheCameraAndTheKeysMove) {
    using Engine::InputSimulation;
    using Engine::KeyCode;
    rig->AddComponent<CursorLock>();
    RunFor(1.1);
    InputSimulation::PressKey(KeyCode::Tab);
    // The key is held across one frame so that the press is seen. The lock has to come before the
    // mouse move, since mouse axes count only while the cursor is locked.
    Step();
    InputSimulation::ReleaseKey(KeyCode::Tab);
    ASSERT_TRUE(CursorLock::IsLocked());
    const float before = Yaw();
    InputSimulation::MoveMouseBy({40, 0});
    Step();
    EXPECT_GT(Yaw() - before, 5.0f) << "the mouse moved right: the camera turns right";
    InputSimulation::PressKey(KeyCode::W);
    // Move is smoothed, so a single frame of full push would read 0.404 and miss the 0.5. Three
    // full samples give (1 + 0.6 + 0.36) / 2.47481 = 0.79.
    Step(3);
    EXPECT_GT(input->GetInput<Engine::Vector2>(Game::Character::Input::InputType::Move, {}).y, 0.5f);
    InputSimulation::ReleaseKey(KeyCode::W);
    InputSimulation::PressKey(KeyCode::Escape);
    Step();
    InputSimulation::ReleaseKey(KeyCode::Escape);
    EXPECT_FALSE(CursorLock::IsLocked()) << "Escape frees the mouse for the panels";
}

class OtherModesTest : public CameraRigFixture {};

TEST_F(OtherModesTest, TheDeadCameraCirclesLookingDown) {
    BuildRig();
    RunFor(1.5);
    manager->SetMode(Modes::Type::Dead, true);
    RunFor(1.0);
    const float yaw = Yaw();
    RunFor(1.0);
    // 0.5 rad is 28.65 degrees over the measured second. The second before it keeps the change of
    // mode out of the measurement.
    EXPECT_NEAR(Yaw() - yaw, 0.5f * Engine::Mathf::Rad2Deg, 0.5f) << "0.5 rad per second";
    EXPECT_NEAR(Pitch(), 50.0f, 0.05f) << "\"Angle\"";
    EXPECT_NEAR(Vector3::Distance(cam()->position(), hero->position()), 2.0f, 0.05f) << "\"Distance\" with collision on";

    dead->Configuration()->SetFloat("Default", "RotationSpeed", -1.0f);
    dead->Configuration()->SetBool("Default", "Collision", false);
    RunFor(0.5);
    const float back = Yaw();
    RunFor(1.0);
    EXPECT_NEAR(Yaw() - back, -1.0f * Engine::Mathf::Rad2Deg, 1.0f) << "a negative speed circles the other way";
}

TEST_F(OtherModesTest, WithoutCollisionTheDeadCameraKeepsItsActivationDistance) {
    BuildRig();
    RunFor(1.5);
    dead->GetComponent<Game::Character::Config::DeadConfig>()->SetBool("Default", "Collision", false);
    // Taken before the mode is switched, since this is the distance the dead camera has to hold
    // once its collision is off, in place of the configured 2 m.
    const float distance = Vector3::Distance(cam()->position(), hero->position());
    manager->SetMode(dead, true);
    RunFor(2.0);
    EXPECT_NEAR(Vector3::Distance(cam()->position(), hero->position()), distance, 1e-3f);
}

TEST_F(OtherModesTest, TheShopCameraCoversOnePercentOfTheWayPerFrame) {
    // The shop mode first, so no switch blend moves the camera too.
    BuildRig([this](Engine::Transform*) {
        hero->SetPosition(Vector3(0, 1, 4));
        startMode = shop;
    });
    ASSERT_EQ(manager->GetCurrentCameraMode(), shop);
    ASSERT_NE(shop->positionFinder.Get(), nullptr);
    const Vector3 finder = shop->positionFinder->transform()->position();
    EXPECT_TRUE(finder.Equals(Vector3(-2, 1, 4)));
    // Same x and y as the finder and 10 m short of it in z, so one frame moves the camera along z
    // alone, by 0.1 m.
    cam()->SetPosition(Vector3(-2, 1, -6));
    Step();
    EXPECT_NEAR(cam()->position().z, -6.0f + 0.1f, 1e-4f) << "1 % of 10 m";
    EXPECT_EQ(shop->positionFinder->name(), "Position Finder");
}

TEST_F(OtherModesTest, TheEmptyCameraLeavesTheCameraWhereItIs) {
    BuildRig();
    manager->SetMode(empty, true);
    // Any blend from the previous mode has to be over before the camera is placed by hand, or it
    // would move the camera away again.
    RunFor(1.5);
    cam()->SetPosition(Vector3(3, 4, 5));
    RunFor(0.5);
    EXPECT_TRUE(cam()->position().Equals(Vector3(3, 4, 5)));
    EXPECT_EQ(empty->Configuration()->GetCurrentMode(), "Default");
}
