// The chase cameras (vehicle and fly) following a body that moves at a set velocity, through the player loop:
// the automatic turn (pitch only below "WhenRotateSpeed", following the travel direction above it and down to
// a tenth of it, its growing rate and the reset by look input), the pull-back with speed, the dead zone, the
// fly store rebuilt at every activation, and texts that cannot be read.
#include "tests/game/camera/CameraRigFixture.h"

#include "game/camera/CarConfig.h"
#include "game/camera/FlyCameraMode.h"
#include "game/camera/FlyConfig.h"
#include "game/camera/VehicleCameraMode.h"
#include "game/foundation/KessaSerializier.h"

#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

using Engine::Vector3;
using Game::Character::Config::CarConfig;
using Game::Character::Config::FlyConfig;
using Game::GlobalComponent::KessaObject;

namespace {

// 3.6 km/h is 1 m/s, so 30 km/h gives 8.33 m/s. The direction is normalized first, so for a
// sloping direction the speed is measured along the slope.
Vector3 Kmh(float kmh, const Vector3& direction) { return direction.normalized() * (kmh / 3.6f); }
// std::remainder brings the difference into -180 to 180, so angles on both sides of the wrap
// compare correctly: 350 and 10 give 20, not 340.
float AngleDiff(float a, float b) { return std::fabs(std::remainder(a - b, 360.0f)); }

}  // namespace

// Holds both chase modes with their stores and the body they follow. Derived fixtures replace
// SetUp to choose the start mode or to delay Build, which is why the two are separate.
class ChaseCameraTest : public CameraRigFixture {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Build();
    }
    // The rig with both chase modes, following a body without gravity (the rig's target) from the start
    // mode (third person unless given); before the stores wake, `texts` may register their override texts.
    void Build(std::optional<Modes::Type> start = std::nullopt, const std::function<void()>& texts = {}) {
        BuildRig([&](Engine::Transform* root) {
            // Has to come before the stores are added, as they read their override texts when they
            // wake.
            if (texts) texts();
            auto* v = Engine::GameObject::Create("VehicleCamera", root);
            carStore = v->AddComponent<CarConfig>();
            vehicle = v->AddComponent<Modes::VehicleCameraMode>();
            auto* f = Engine::GameObject::Create("FlyCamera", root);
            flyStore = f->AddComponent<FlyConfig>();
            fly = f->AddComponent<Modes::FlyCameraMode>();
            // The two modes have different types, so one is cast to the common base for the
            // conditional. Any given type other than Fly starts the vehicle mode.
            if (start) startMode = *start == Modes::Type::Fly ? static_cast<Modes::CameraMode*>(fly) : vehicle;
        });
        body = hero->gameObject()->AddComponent<Engine::RigidBody>();
        // Without gravity and with its rotation frozen, the body keeps the velocity a test sets
        // and goes on facing +z. Travel direction and facing can then differ, which the turn tests
        // depend on.
        body->SetUseGravity(false);
        body->SetFreezeRotation(true);
    }
    // Null if the mode that SetMode returns is not a chase camera.
    Modes::ChaseCameraMode* Follow(Modes::Type type) { return dynamic_cast<Modes::ChaseCameraMode*>(manager->SetMode(type)); }
    Game::Character::Config::Config* StoreOf(Modes::Type type) const {
        return type == Modes::Type::Fly ? static_cast<Game::Character::Config::Config*>(flyStore) : carStore;
    }
    // The axes stay as set over the following frames, so a test has to call Look(0, 0) to end the
    // input.
    void Look(float x, float y) {
        CPIM::SetAxis("Horizontal_R", x);
        CPIM::SetAxis("Vertical_R", y);
    }

    CarConfig* carStore = nullptr;
    FlyConfig* flyStore = nullptr;
    Modes::VehicleCameraMode* vehicle = nullptr;
    Modes::FlyCameraMode* fly = nullptr;
    Engine::RigidBody* body = nullptr;
};

TEST_F(ChaseCameraTest, BuiltInSets) {
    // Fatal on a wrong size, because the lines below index into the lists.
    ASSERT_EQ(carStore->Params.size(), 4u);
    ASSERT_EQ(flyStore->Params.size(), 2u);
    const char* carSets[] = {"Default", "Bike", "Tank", "Helicopter"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(carStore->Params[i].first, carSets[i]);
        EXPECT_EQ(carStore->Params[i].second.size(), 20u);
        EXPECT_FLOAT_EQ(carStore->GetTransitionTime(carSets[i]), 0.0f) << "each set has a transition time";
    }
    EXPECT_EQ(flyStore->Params[0].first, "Default");
    EXPECT_EQ(flyStore->Params[1].first, "Glide");
    EXPECT_EQ(flyStore->Params[1].second.size(), 19u);
    // The fly set has 19 parameters against 20 in a car set, and this is one it does without.
    EXPECT_EQ(flyStore->Params[1].second.Find("DefaultYRotation"), nullptr) << "the fly camera's pitch follows the motion";
    struct {
        const char* name;
        float value, min, max;
    } ranges[] = {{"Distance", 2, 0, 10},         {"WhenRotateSpeed", 20, 0, 300},  {"SpeedRollback", 0.03f, 0.001f, 1},
                  {"AutoResetTimeout", 1, 0, 360}, {"AutoTurnMinSpeed", 5, 0.1f, 720}, {"AutoTurnMaxSpeed", 180, 1, 720},
                  {"AutoTurnAcceleration", 1.1f, 1, 10}};
    for (auto* store : {static_cast<Game::Character::Config::Config*>(carStore), static_cast<Game::Character::Config::Config*>(flyStore)}) {
        for (const auto& r : ranges) {
            // Read without a set name, so this checks the set in effect in each store. The same
            // seven ranges hold for both.
            EXPECT_FLOAT_EQ(store->GetFloat(r.name), r.value) << r.name;
            EXPECT_FLOAT_EQ(store->GetFloatMin(r.name), r.min) << r.name;
            EXPECT_FLOAT_EQ(store->GetFloatMax(r.name), r.max) << r.name;
        }
        EXPECT_TRUE(store->GetBool("AutoReset"));
    }
    EXPECT_FLOAT_EQ(carStore->GetFloat("Helicopter", "DefaultYRotation"), 0.0f);
}

// Mode, speed and whether the yaw follows the travel direction (+x, sinking at 1 in 2).
struct TurnCase {
    Modes::Type mode;
    float kmh;
    bool follows;
};

// GetParam() is already valid in SetUp, so the rig starts directly in the mode under test with no
// switch from third person before it.
class ChaseAutoTurnTest : public ChaseCameraTest, public ::testing::WithParamInterface<TurnCase> {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Build(GetParam().mode);
    }
};

TEST_P(ChaseAutoTurnTest, BelowTheThresholdOnlyThePitchComesBack) {
    const TurnCase c = GetParam();
    // The vehicle camera rests at "DefaultYRotation"; the fly camera at the pitch of the motion.
    StoreOf(c.mode)->SetFloat("Default", "DefaultYRotation", 12.0f);
    // Moving 1 across and 0.5 down gives a slope of atan(0.5), about 26.6 degrees.
    const float home = c.mode == Modes::Type::Fly ? std::atan(0.5f) * Engine::Mathf::Rad2Deg : 12.0f;
    body->SetVelocity(Kmh(c.kmh, Vector3(1, -0.5f, 0)));
    // Still inside the auto-reset timeout of 1 s, so even the fast cases must not have begun to
    // turn the yaw.
    RunFor(0.9);
    EXPECT_NEAR(AngleDiff(Yaw(), 0.0f), 0.0f, 1e-3f) << "placed behind the body, which faces +z";
    EXPECT_NEAR(Pitch(), home, 1e-2f);
    // Passes the 1 s mark, so in the fast cases the automatic turn is already running when the
    // look input interrupts it.
    RunFor(0.3);

    Look(0.02f, 0.02f);
    Step(2);
    Look(0, 0);
    const float looked = Yaw();
    // The input must move the view far enough from rest for the return below to be noticeable.
    ASSERT_GT(looked, 15.0f);
    ASSERT_GT(std::fabs(Pitch() - home), 10.0f);
    RunFor(0.9);
    EXPECT_NEAR(Yaw(), looked, 1e-3f) << "resting for the auto-reset timeout";
    // Enough for the longest way back. From about 15 to 90 degrees, the rate grows from 5 to 180
    // in some 38 frames covering about 35 degrees, and the other 40 take 11 frames at 3.6 each, so
    // about 1 s after the timeout.
    RunFor(2.5);
    EXPECT_NEAR(Pitch(), home, 0.2f);
    EXPECT_NEAR(AngleDiff(Yaw(), c.follows ? 90.0f : looked), 0.0f, 0.2f);
}

// 15 and 30 km/h lie on either side of the 20 km/h in "WhenRotateSpeed".
INSTANTIATE_TEST_SUITE_P(Cases, ChaseAutoTurnTest,
                         ::testing::Values(TurnCase{Modes::Type::ThirdPersonVehicle, 15, false},
                                           TurnCase{Modes::Type::ThirdPersonVehicle, 30, true},
                                           TurnCase{Modes::Type::Fly, 15, false}, TurnCase{Modes::Type::Fly, 30, true}));

TEST_F(ChaseCameraTest, FollowingHoldsDownToATenthOfTheThresholdAndStopsBelow) {
    Follow(Modes::Type::ThirdPersonVehicle);
    // The order of the legs matters, since each starts with the yaw and the following state the
    // last one left. 10 km/h appears twice with different results for that reason: before
    // following has begun and after.
    struct Leg {
        float kmh;
        Vector3 direction;
        bool following;
        float yaw;
    } legs[] = {
        {10, {1, 0, 0}, false, 0},    // slower than 20 km/h: the yaw stays behind the body
        {30, {1, 0, 0}, true, 90},    // faster: it turns into the travel direction
        {10, {0, 0, 1}, true, 0},     // once following, 10 km/h still turns it
        {3, {-1, 0, 0}, true, -90},   // and so does 3 km/h
        {1, {0, 0, 1}, false, -90},   // below 2 km/h it stops
    };
    for (const Leg& leg : legs) {
        body->SetVelocity(Kmh(leg.kmh, leg.direction));
        // Time for the auto-reset timeout and a quarter turn to be over, so the yaw is read at
        // rest.
        RunFor(3.0);
        EXPECT_EQ(vehicle->autoCameraVelocityTurn, leg.following) << leg.kmh << " km/h";
        EXPECT_NEAR(AngleDiff(Yaw(), leg.yaw), 0.0f, 0.2f) << leg.kmh << " km/h";
    }
}

TEST_F(ChaseCameraTest, TheTurnRateGrowsPerFrameToItsLimitAndLookInputResetsIt) {
    // Lowered from 180 so the limit is reached early in the quarter turn and held for most of it.
    carStore->SetFloat("Default", "AutoTurnMaxSpeed", 40.0f);
    Follow(Modes::Type::ThirdPersonVehicle);
    body->SetVelocity(Kmh(60, {1, 0, 0}));
    // Just past the 1 s timeout: the turn has started but has covered less than 5 of its 90
    // degrees.
    RunFor(1.2);
    float rate = vehicle->autoRotSpeed;
    ASSERT_GE(rate, 5.0f) << "turning at its start rate or more";
    ASSERT_GT(AngleDiff(Yaw(), 90.0f), 85.0f);
    float yaw = Yaw();
    float highest = 0.0f;
    int frames = 0;
    // The bound ends the loop if the turn does not arrive, and the frame count is then checked
    // below.
    for (; frames < 200 && AngleDiff(Yaw(), 90.0f) > 1e-3f; ++frames) {
        Step();
        const float now = vehicle->autoRotSpeed;
        ASSERT_GE(now, rate - 1e-4f) << "never slower during the turn, frame " << frames;
        // 1.1 is the "AutoTurnAcceleration" of the set, applied once a frame. The small allowance
        // covers rounding.
        ASSERT_LE(now, rate * 1.1f + 1e-3f) << "at most 1.1 times the last frame's rate";
        ASSERT_LE(AngleDiff(Yaw(), yaw), now * 0.02f + 1e-3f) << "turns at most the rate's share of a frame";
        highest = std::max(highest, now);
        rate = now;
        yaw = Yaw();
    }
    EXPECT_FLOAT_EQ(highest, 40.0f) << "\"AutoTurnMaxSpeed\"";
    // From 5, the rate passes 40 after about 22 frames, having turned some 7 degrees. The
    // remaining 83 at 0.8 degrees a frame take about 104 more.
    EXPECT_LT(frames, 150) << "grown from 5 to 40 degrees a second by a tenth a frame, the 90 degrees take 2.6 s";
    Step(2);
    EXPECT_NEAR(AngleDiff(Yaw(), 90.0f), 0.0f, 1e-2f);
    EXPECT_FLOAT_EQ(vehicle->autoRotSpeed, 5.0f) << "aligned: back to the start rate";

    body->SetVelocity(Kmh(60, {0, 0, 1}));
    // 20 frames of growth, 5 * 1.1^20, would be about 33, so the rate is well clear of its start
    // value when the input comes. There was no look input before, so no new timeout has to pass
    // first.
    RunFor(0.4);
    ASSERT_GT(vehicle->autoRotSpeed, 20.0f);
    Look(0.01f, 0);
    Step();
    EXPECT_FLOAT_EQ(vehicle->autoRotSpeed, 5.0f) << "reset at once by the look axes";
    Look(0, 0);
}

// The travel direction is exactly opposite to the view, where a turn could go round the side or
// over the top. The largest pitch seen on the way tells the two apart.
TEST_F(ChaseCameraTest, AReversingVehicleIsTurnedRoundLevelAndKeptInView) {
    Follow(Modes::Type::ThirdPersonVehicle);
    RunFor(1.0);
    const float home = Pitch();
    body->SetVelocity(Kmh(30, {0, 0, -1}));  // the body faces +z: it drives backwards
    float steepest = home;
    // 400 frames, or 8 s, for the half turn. The pitch is sampled in each frame, as the end
    // position alone would not show the path taken.
    for (int i = 0; i < 50 * 8; ++i) {
        Step();
        steepest = std::max(steepest, std::fabs(Pitch()));
    }
    EXPECT_LT(steepest, std::fabs(home) + 1.0f) << "the half turn goes round, not over the top looking down";
    EXPECT_NEAR(AngleDiff(Yaw(), 180.0f), 0.0f, 0.5f) << "it looks along the travel, back at the vehicle";
    // The yaw alone does not show that the vehicle is visible, so the view direction is also
    // compared with the direction to the body.
    const Vector3 toBody = body->transform()->position() - cam()->position();
    EXPECT_LT(Engine::Vector3::Angle(toBody, cam()->forward()), 25.0f) << "the vehicle is in view";
}

TEST_F(ChaseCameraTest, ThePullBackGrowsWithSpeedUpToTheWholeDistance) {
    for (Modes::Type mode : {Modes::Type::ThirdPersonVehicle, Modes::Type::Fly}) {
        Modes::ChaseCameraMode* chase = Follow(mode);
        for (float speed : {0.0f, 5.0f, 10.0f, 40.0f}) {
            body->SetVelocity(Vector3(0, 0, speed));
            RunFor(3.0);
            // "Distance" times "SpeedRollback" times speed, with the factor capped at 1. 10 m/s
            // gives 2 * 0.3 = 0.6. At 40 m/s the factor of 1.2 is cut to 1, so the camera stands 4
            // away, twice its distance.
            const float rollback = 2.0f * std::min(0.03f * speed, 1.0f);
            EXPECT_NEAR(chase->rollbackDistance, rollback, 1e-3f) << speed << " m/s";
            EXPECT_NEAR(Vector3::Distance(cam()->position(), chase->cameraTarget), 2.0f + rollback, 1e-2f) << speed << " m/s";
        }
    }
}

TEST_F(ChaseCameraTest, InsideADeadZoneTheVehicleCameraStillMeasuresTheBodysOwnSpeed) {
    // Set before the mode is activated, so the zone applies from its first frame.
    carStore->SetVector2("Default", "DeadZone", 1.5f, 1.5f);
    Follow(Modes::Type::ThirdPersonVehicle);
    body->SetVelocity(Vector3(0, 0, 10));
    RunFor(2.0);
    // The speed has to come from the body itself. The follow point trails it by up to the zone's
    // size, and a speed taken from that gap would be wrong.
    EXPECT_NEAR(vehicle->targetVelocity.magnitude(), 10.0f, 0.05f) << "not the distance from where the zone began";
    // 2 * 0.03 * 10, the same pull-back as without a dead zone.
    EXPECT_NEAR(vehicle->rollbackDistance, 0.6f, 1e-2f);
    const float lag = Vector3::Distance(vehicle->targetPos, vehicle->targetFilter.value());
    EXPECT_GT(lag, 1.0f) << "the follow point lags inside the zone";
    EXPECT_LT(lag, 1.51f) << "at its rim";
}

// Both stores get the same write and go through the same switch away and back. Only the fly store
// may lose it.
TEST_F(ChaseCameraTest, TheFlyStoreIsRebuiltAtEveryActivationTheVehicleStoreKeepsWrites) {
    for (Modes::Type mode : {Modes::Type::ThirdPersonVehicle, Modes::Type::Fly}) {
        Follow(mode);
        StoreOf(mode)->SetFloat("Default", "FOV", 90.0f);
        RunFor(1.2);
        // Shows that the write took effect while the mode was active, or the 60 expected later
        // from the fly camera would prove nothing.
        EXPECT_NEAR(camera->fieldOfView(), 90.0f, 1e-3f);
        // Leaving for the third-person mode makes the next Follow a real activation.
        manager->SetMode(thirdPerson);
        RunFor(1.2);
        Follow(mode);
        RunFor(1.2);
        EXPECT_NEAR(camera->fieldOfView(), mode == Modes::Type::Fly ? 60.0f : 90.0f, 1e-3f);
    }
}

class ChaseBrokenTextTest : public ChaseCameraTest, public ::testing::WithParamInterface<std::string> {
protected:
    // Makes only the world. The test calls Build itself, once the log capture exists, so the
    // errors written as the stores wake are counted.
    void SetUp() override { TestWorld::SetUp(); }
};

TEST_P(ChaseBrokenTextTest, KeepsTheBuiltInSets) {
    Engine::Testing::LogCapture log;
    Build(std::nullopt, [] {
        // The same broken text goes to both stores, registered before they are created.
        for (const char* name : {"Config/CarConfig", "Config/FlyConfig"}) Engine::Resources::RegisterText(name, GetParam());
    });
    EXPECT_EQ(log.Count("Camera configuration Config/CarConfig", Engine::LogLevel::Error), 1);
    ASSERT_EQ(carStore->Params.size(), 4u);
    for (const auto& [name, set] : carStore->Params) EXPECT_FLOAT_EQ(carStore->GetFloat(name, "FOV"), 60.0f) << name;

    // Each mode is activated twice. The vehicle store read its text once, at waking. The fly store
    // reads it again at each activation, so its errors come to 1 + 2 = 3.
    for (Modes::Type mode : {Modes::Type::ThirdPersonVehicle, Modes::Type::Fly, Modes::Type::ThirdPersonVehicle, Modes::Type::Fly}) {
        Follow(mode);
        body->SetVelocity(Vector3(0, 0, 10));
        RunFor(2.0);
        EXPECT_NEAR(camera->fieldOfView(), 60.0f, 1e-3f);
        // 2 plus the pull-back of 2 * 0.03 * 10 = 0.6, so the distances also still come from the
        // built-in sets.
        EXPECT_NEAR(Vector3::Distance(cam()->position(), manager->currMode->cameraTarget), 2.6f, 1e-2f);
    }
    EXPECT_EQ(flyStore->Params.size(), 2u);
    EXPECT_EQ(log.Count("Camera configuration Config/FlyConfig", Engine::LogLevel::Error), 3) << "at waking and at each flight";
}

namespace {

// Goes through the game's own serializer, so the text is well formed and the kind's name is what
// makes it unreadable. The array holds kind, value, minimum and maximum.
std::string TextWithKind(const char* kind) {
    KessaObject set = KessaObject::MakeMap();
    set.Set("FOV", KessaObject::MakeArray({KessaObject(kind), KessaObject(90.0f), KessaObject(20.0f), KessaObject(100.0f)}));
    KessaObject top = KessaObject::MakeMap();
    top.Set("Default", set);
    return Game::GlobalComponent::KessaSerializier::JSONSerialize(top);
}

}  // namespace

// A text cut off in the middle, plain JSON with a correct kind, and serialized text with a
// misspelt kind. The last two carry a field of view of 90, so the 60 checked in the test shows
// that nothing was taken from them.
INSTANTIATE_TEST_SUITE_P(Texts, ChaseBrokenTextTest,
                         ::testing::Values(std::string("{\"Default\": {"), std::string(R"({"Default":{"FOV":["Range",90,20,100]}})"),
                                           TextWithKind("Rnage")));
