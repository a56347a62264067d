// Leaving a vehicle by kind and speed, in deep water, dying at the wheel, what every exit restores, and the
// objects hidden while the hero sits, through the player loop.
#include "tests/game/hero/EntryWorld.h"

#include "game/hero/HideMe.h"

#include <gtest/gtest.h>

using Game::Vehicle::VehicleType;
using Game::Vehicle::VehicleTypeName;

using Engine::Vector3;
using Game::Character::CharacterController::HideMe;
using Game::Character::CharacterController::PlayerInteractionsManager;
using HeroTest::KindVehicle;
using HeroTest::RecordingController;

namespace {

// Seats the hero with SitIn, sets the one condition that matters (speed, ground, water, a blocked
// door) and asks the hub to let him out. Checks made right after the call show which way out was
// taken; those after RunFor show where it ends, such as in a ragdoll. SitIn must run through the
// door move and the tweak, since the hub ignores a leave request during either. Tests that loop
// over cases reset the ragdoll, resurrect him and destroy the vehicle before the next pass.
class VehicleExitTest : public HeroTest::EntryWorld {
protected:
    // Seated in a vehicle of that kind standing beside him.
    KindVehicle* SitIn(VehicleType kind) {
        KindVehicle* vehicle = MakeVehicle(kind, {4, 0, 0});
        hub->LastDrivableVehicle = vehicle;
        hub->InteractionWithVehicle();
        // The move to the door point has to end first, because the tweak is started from there.
        for (int i = 0; i < 50 && hub->MovePlayerToVehicle; ++i) Step();
        if (kind != VehicleType::Motorbike) {
            Controller()->StartTweak();
            // Longer than the 3 s tweak, so a leave request right after SitIn is not ignored.
            RunFor(3.2);
        } else {
            // A motorbike seats him by its own routine after 1 s and wakes his hit target after 2
            // s; 2.5 s covers both.
            RunFor(2.5);
        }
        // The pooled controller serves every vehicle: count afresh.
        if (auto* controller = ControllerOf(*vehicle)) controller->stops = 0;
        return vehicle;
    }
    // The vehicle moves at `speed` m/s, without going anywhere during the exit.
    static void Moving(KindVehicle& vehicle, float speed) {
        // Without drag the speed is not worn down, which matters for cases that sit exactly on a
        // limit such as 15.0.
        vehicle.MainRigidbody()->SetDrag(0.0f);
        vehicle.MainRigidbody()->SetVelocity({0, 0, speed});
    }
    // Gives null when the vehicle has no controller or one of another type, so callers check the
    // result before using it.
    RecordingController* ControllerOf(KindVehicle& vehicle) { return dynamic_cast<RecordingController*>(vehicle.Controller()); }
    // The jump runs as a routine on the hero, so a running routine straight after the request
    // means he is jumping.
    bool JumpingOut() const { return hero->runningRoutineCount() > 0; }
};

}  // namespace

TEST_F(VehicleExitTest, ACarIsLeftNormallyBelowFifteenAndJumpedOutOfFromFifteen) {
    struct Case {
        float speed;
        bool jump;
    };
    // The limit is inclusive: 14.9 m/s is a normal exit and 15.0 m/s is already a jump.
    for (const Case c : {Case{14.9f, false}, Case{15.0f, true}}) {
        KindVehicle* car = SitIn(VehicleType::Car);
        RecordingController* controller = ControllerOf(*car);
        ASSERT_NE(controller, nullptr);
        Moving(*car, c.speed);
        hub->GetOutFromVehicle(false);
        EXPECT_FALSE(hub->inVehicle) << c.speed;
        // Read before any step, while a started jump is still running.
        EXPECT_EQ(JumpingOut(), c.jump) << c.speed;
        EXPECT_EQ(controller->stops, c.jump ? 0 : 1) << c.speed << ": stopped before a normal exit";
        EXPECT_EQ(hips->parent(), hero->rootModel->transform()) << "his hips back in his model";
        RunFor(1.5);
        EXPECT_TRUE(hero->enabled()) << c.speed;
        EXPECT_EQ(hero->transform()->parent(), nullptr) << c.speed;
        EXPECT_EQ(hero->GetCurrentRagdoll() != nullptr, c.jump) << c.speed << ": the jump ends in a ragdoll";
        // The jump leaves a ragdoll behind; clearing it lets the next pass start with a hero who
        // can sit down again.
        hero->ResetRagdoll();
        hero->Resurrect();
        Engine::Destroy(car->gameObject());
        RunFor(0.5);
    }
}

TEST_F(VehicleExitTest, AJumpOutThrowsTheRagdollAtThreeTimesTheVehiclesVelocity) {
    KindVehicle* car = SitIn(VehicleType::Car);
    Moving(*car, 16.0f);
    // Keeps the car from gaining downward speed, so the throw is measured against its forward
    // motion.
    car->MainRigidbody()->SetUseGravity(false);
    hub->GetOutFromVehicle(false);
    // Stops at the first step that has a ragdoll, before its speed can fade.
    for (int i = 0; i < 100 && !hero->GetCurrentRagdoll(); ++i) Step();
    ASSERT_NE(hero->GetCurrentRagdoll(), nullptr);
    Step();
    const Vector3 thrown = hero->GetRagdollHips()->GetComponent<Engine::RigidBody>()->velocity();
    // The 0.8 leaves room for losses: with the car still at 16 m/s the ragdoll must be faster than
    // 3 * 16 * 0.8 = 38.4 m/s.
    EXPECT_GT(thrown.z, 3.0f * car->MainRigidbody()->velocity().z * 0.8f) << "along the car, three times its speed";
    EXPECT_GT(thrown.y, -1.0f) << "with a small lift";
}

TEST_F(VehicleExitTest, TheRobotCarFormNeverJumpsOut) {
    KindVehicle* car = SitIn(VehicleType::Car);
    Moving(*car, 16.0f);
    hero->IsTransformer = true;
    // The hero is asked directly, without the hub, at a speed that would make an ordinary car exit
    // a jump. The robot-car form must therefore be refused inside JumpOutFromVehicle itself.
    hero->JumpOutFromVehicle(true, PlayerInteractionsManager::JumpOutFromCarAnimationLenght, true, true, false, false, car);
    EXPECT_FALSE(JumpingOut());
    RunFor(1.5);
    EXPECT_EQ(hero->GetCurrentRagdoll(), nullptr) << "no ragdoll thrown from the robot car";
    hero->IsTransformer = false;
}

TEST_F(VehicleExitTest, MotorbikeExitsDependOnSpeedAndACrashNeverJumps) {
    struct Case {
        float speed;
        bool crash;
        bool jump;
        bool ragdoll;
    };
    // A motorbike jumps from 7 m/s on, but at 7 he lands on his feet and at 20 he ends in a
    // ragdoll. The crash at 25 does neither, so the crash flag is weighed before the speed.
    for (const Case c : {Case{6.9f, false, false, false}, Case{7.0f, false, true, false}, Case{20.0f, false, true, true},
                         Case{25.0f, true, false, false}}) {
        KindVehicle* bike = SitIn(VehicleType::Motorbike);
        Moving(*bike, c.speed);
        // Put on the bike by hand, so that the crash case can tell whether the exit moved the
        // camera.
        cameras->SetCameraTarget(bike->transform());
        hub->GetOutFromVehicle(c.crash);
        EXPECT_EQ(JumpingOut(), c.jump) << c.speed;
        if (c.crash) {
            EXPECT_EQ(cameras->CameraTarget.Get(), bike->transform()) << "a crash keeps the camera where it is";
            EXPECT_TRUE(hero->enabled()) << "out at once, without the exit animation";
        }
        RunFor(1.0);
        EXPECT_EQ(hero->GetCurrentRagdoll() != nullptr, c.ragdoll) << c.speed;
        hero->ResetRagdoll();
        hero->Resurrect();
        Engine::Destroy(bike->gameObject());
        RunFor(0.5);
    }
}

TEST_F(VehicleExitTest, AHelicopterJumpsOutInTheAirAndLeavesNormallyOnTheGround) {
    // For a helicopter the ground contact decides and not the speed, so the test sets only
    // OnGround.
    for (const bool grounded : {true, false}) {
        KindVehicle* copter = SitIn(VehicleType::Copter);
        copter->OnGround = grounded;
        hub->GetOutFromVehicle(false);
        EXPECT_EQ(JumpingOut(), !grounded);
        // Longer than the wait for cars, so a jump from the air has time to end before he is
        // checked.
        RunFor(3.0);
        EXPECT_TRUE(hero->enabled());
        EXPECT_EQ(hero->GetCurrentRagdoll(), nullptr) << "no ragdoll either way";
        hero->Resurrect();
        Engine::Destroy(copter->gameObject());
        RunFor(0.5);
    }
}

TEST_F(VehicleExitTest, ABlockedDoorPutsHimOutAtTheOffsetWithoutTheExitAnimation) {
    KindVehicle* car = SitIn(VehicleType::Car);
    Engine::GameObject* wall = CreateObject("Wall");
    wall->SetLayer(kSimpleStatic);
    // The wall covers x from 2.45 to 2.75, on the left of the car at x = 4, and leaves only the
    // right side free.
    wall->transform()->SetPosition({2.6f, 1, 0});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({0.3f, 3, 6});
    // Physics has to know the wall before the exit looks for a free side.
    Step();
    hub->GetOutFromVehicle(false);
    EXPECT_TRUE(hero->enabled()) << "at once";
    EXPECT_EQ(hero->transform()->parent(), nullptr);
    EXPECT_LT(Vector3::Distance(At(), car->transform()->position() + car->transform()->right() * car->ExitRightMinDistance), 0.05f)
        << "on the free right side";
}

TEST_F(VehicleExitTest, InDeepWaterHeSwimsOutWhereHeSits) {
    KindVehicle* car = SitIn(VehicleType::Car);
    RecordingController* controller = ControllerOf(*car);
    car->DeepInWater = true;
    hub->GetOutFromVehicle(false);
    EXPECT_FALSE(hub->inVehicle);
    // A normal car exit stops the controller once, so 0 shows that the water case branches off
    // before that.
    EXPECT_EQ(controller->stops, 0) << "no car exit";
    EXPECT_TRUE(hero->enabled()) << "out at once, without the exit animation";
    EXPECT_EQ(hero->transform()->parent(), nullptr);
    // Nothing blocks the left side here, so it is used. With a wall there, the test above ends on
    // the right.
    EXPECT_LT(Vector3::Distance(At(), car->transform()->position() - car->transform()->right() * car->ExitLeftMinDistance), 0.05f)
        << "beside the car on its free side";
    EXPECT_TRUE(hero->rootModel->activeSelf());
}

TEST_F(VehicleExitTest, MusicComesBackAfterEveryExitAndTheButtonsOnlyForAnEnterableVehicle) {
    for (const bool radio : {true, false}) {
        KindVehicle* car = SitIn(VehicleType::Car);
        car->VehicleSpecificPrefab->HasRadio = radio;
        // Switched off by hand, so music playing afterwards can only have been brought back by the
        // exit, with or without a radio.
        music->DisableMusic();
        hub->GetOutFromVehicle(false);
        EXPECT_TRUE(music->isPlay) << "radio " << radio;
        EXPECT_TRUE(hub->outFromCar);
        hub->NewNearestVehicle(car);  // his sensor touches it again
        // Just over the 5 s delay of the button switch.
        RunFor(5.2);
        EXPECT_TRUE(GetInShown()) << "the car can be entered again";
        EXPECT_FALSE(GetOutShown());
        Engine::Destroy(car->gameObject());
        RunFor(1.0);
    }
    KindVehicle* racer = SitIn(VehicleType::Car);
    getIn->gameObject()->SetActive(false);
    // Tagged only after he sits, since a racer refuses to be entered in the first place.
    racer->gameObject()->SetTag("Racer");
    hub->GetOutFromVehicle(false);
    EXPECT_FALSE(hub->currentStateForGetInButton) << "a vehicle that refuses entry switches no buttons";
}

TEST_F(VehicleExitTest, ALeaveRequestDuringTheDoorMoveOrTheTweakIsIgnored) {
    KindVehicle* car = MakeVehicle(VehicleType::Car, {4, 0, 0});
    hub->LastDrivableVehicle = car;
    hub->InteractionWithVehicle();
    // Makes sure the request below really falls into the door move; otherwise the test would pass
    // for the wrong reason.
    ASSERT_TRUE(hub->MovePlayerToVehicle);
    hub->GetOutFromVehicle(false);
    EXPECT_TRUE(hub->inVehicle);
    for (int i = 0; i < 50 && hub->MovePlayerToVehicle; ++i) Step();
    Controller()->StartTweak();
    // Sent with no step in between, so the tweak is certainly still running.
    hub->GetOutFromVehicle(false);
    EXPECT_TRUE(hub->inVehicle);
}

TEST_F(VehicleExitTest, DyingAtTheWheelEndsByKind) {
    struct Case {
        VehicleType kind;
        bool jump;
        bool ragdoll;
    };
    // Death in a car, on a motorbike or in a helicopter ends in a ragdoll, while a tank or a mech
    // leaves none. In every case he must no longer be a child of the vehicle.
    for (const Case c : {Case{VehicleType::Car, true, true}, Case{VehicleType::Motorbike, false, true},
                         Case{VehicleType::Copter, false, true}, Case{VehicleType::Tank, false, false},
                         Case{VehicleType::Mech, false, false}}) {
        KindVehicle* vehicle = SitIn(c.kind);
        hub->DieInCar();
        EXPECT_TRUE(deaths->dieInCar) << VehicleTypeName(c.kind);
        EXPECT_FALSE(hub->inVehicle) << VehicleTypeName(c.kind);
        RunFor(1.5);
        EXPECT_EQ(hero->transform()->parent(), nullptr) << VehicleTypeName(c.kind);
        EXPECT_EQ(hero->GetCurrentRagdoll() != nullptr, c.ragdoll) << VehicleTypeName(c.kind);
        hero->ResetRagdoll();
        hero->Resurrect();
        // Cleared so that the next kind has to set it again by itself.
        deaths->dieInCar = false;
        Engine::Destroy(vehicle->gameObject());
        RunFor(0.5);
    }
}

TEST_F(VehicleExitTest, HiddenObjectsGoOnceSeatedAndComeBackOnLeaving) {
    Engine::GameObject* cap = CreateObject("Cap");
    auto* hide = CreateWith<HideMe>("Hide");
    hide->Models = {cap};
    KindVehicle* car = MakeVehicle(VehicleType::Car, {4, 0, 0});
    hub->LastDrivableVehicle = car;
    hub->InteractionWithVehicle();
    Step();
    // The take-over alone must not hide anything: he is still on his way to the door point.
    EXPECT_TRUE(cap->activeSelf()) << "not while he gets in";
    for (int i = 0; i < 50 && hub->MovePlayerToVehicle; ++i) Step();
    Controller()->StartTweak();
    Step(2);
    EXPECT_FALSE(cap->activeSelf()) << "seated";
    // Waits out the 3 s tweak, during which the exit request would be ignored and the cap would
    // stay hidden.
    RunFor(3.2);
    hub->GetOutFromVehicle(false);
    Step();
    EXPECT_TRUE(cap->activeSelf());
    EXPECT_FALSE(hide->isHiden);
}
