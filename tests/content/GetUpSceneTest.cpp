// The test pedestrian and the hero in the real "GamePlay" city, knocked down by a heavy body driven into
// them like a car: the ragdoll comes to rest, plays a get-up clip from the pose it lies in and hands the body
// back standing where it lay. The get-up is drawn halfway, kept as getup.png in the test's working directory.
#include "content/ProjectSettings.h"
#include "content/templates/hero/HeroAssets.h"

#include "game/camera/CameraManager.h"
#include "game/camera/Config.h"
#include "game/city/npc/RagdollStatus.h"
#include "game/foundation/GameFlowSt.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/Human.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/hero/RagdollWakeUper.h"

#include "tests/content/DrawnFrames.h"
#include "tests/content/GamePlayWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::Human;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::RagdollState;
using Game::Character::CharacterController::RagdollWakeUper;
using Game::GlobalComponent::GameFlowSt;

namespace {

// Knocks bodies down into ragdolls and steps the loaded city until each body is active again, then
// checks what the ragdoll handed back. The fixture loads the city and keeps the start position and
// the hero; the helpers place a pedestrian and a moving car relative to that start. Each test adds
// its OnRagdoll handler before the fall, because that event supplies the RagdollWakeUper whose
// CurrentState the test then follows. The waiting loops stop after 600 steps, so a body that stays
// down fails an assertion instead of hanging the test.
class GetUpScene : public GamePlayWorld {
protected:
    // In regular play, past the stand-in cutscene and tutorial.
    void SetUp() override {
        GamePlayWorld::SetUp();
        // Both flags are set before LoadCity, so they already hold when the city's objects come
        // up.
        GameFlowSt::setICutscene(1);
        GameFlowSt::setTutorial(1);
        LoadCity();
        Step();
        start = GameObject::Find("City/SpawnPoints/PlayerStart")->transform()->position();
        hero = Game::Character::CharacterController::PlayerManager::Instance()->Player.Get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use hero
        // without checking it again.
        ASSERT_NE(hero, nullptr);
    }

    // Beside the hero, out of the way of a car driven into it.
    Human* Pedestrian() {
        GameObject* go = Engine::Object::Instantiate(Engine::Templates::Get(Content::Hero::TestPedestrianName),
                                                     start + kBeside, Engine::Quaternion::identity);
        auto* human = go->GetComponent<Human>();
        // Initialization runs before the pointer is returned, so callers can add handlers and
        // drive a car at a body that is already set up.
        human->Initialization(true);
        return human;
    }

    // 800 kg at 12 m/s, from the open side of the start (a bench stands ahead of it).
    GameObject* DriveInto(const Vector3& target) {
        GameObject* car = CreateObject("Car");
        car->SetLayer(Content::ProjectSettings::Layer("BigDynamic"));
        // The car starts 4 m away on the +X side and moves along -X. Its front face is 0.8 m ahead
        // of its centre, so it has 3.2 m to cover and arrives after about 0.27 s at 12 m/s.
        car->transform()->SetPosition(target + Vector3(4.0f, 1.0f, 0));
        car->AddComponent<Engine::BoxCollider>()->SetSize({1.6f, 1.6f, 1.6f});
        auto* body = car->AddComponent<Engine::RigidBody>();
        body->SetMass(800);
        // Without gravity the box keeps its height of 1 m on the way and strikes the body instead
        // of dropping to the ground first.
        body->SetUseGravity(false);
        body->SetVelocity({-12, 0, 0});
        return car;
    }

    // The car moves along X, so an offset along Z keeps the other person out of its path: the
    // car's side passes 2.5 - 0.8 = 1.7 m from him.
    static constexpr Vector3 kBeside{0, 0, -2.5f};
    // Also the reference for the pavement's height when a test checks how high a body stands or
    // how far its hips have risen.
    Vector3 start;
    Player* hero = nullptr;
};

}  // namespace

TEST_F(GetUpScene, ACarKnocksThePedestrianDownAndHeGetsUpWhereHeLay) {
    Human* human = Pedestrian();
    RagdollWakeUper* wakeUp = nullptr;
    // Added before the car is launched, or the event of the knock-down would be missed. The
    // handler writes to a local by reference, so it is valid only while this test runs.
    human->OnRagdoll += [&](RagdollWakeUper* w) { wakeUp = w; };
    RunFor(0.5);
    DriveInto(start + kBeside);
    // Long enough for the 0.27 s approach and the fall, yet short enough that the ragdoll must
    // still be in its first state when the recording below begins.
    RunFor(1.0);
    ASSERT_NE(wakeUp, nullptr) << "knocked down into a ragdoll that may get up";
    EXPECT_EQ(hero->GetCurrentRagdoll(), nullptr) << "the hero beside him stays on his feet";
    // Kept in a local now, because GetCurrentRagdoll returns null after the get-up and the ragdoll
    // is checked once more then.
    GameObject* ragdoll = human->GetCurrentRagdoll();
    ASSERT_NE(ragdoll, nullptr);
    const float health = human->Health.Current;
    EXPECT_LT(health, human->Health.Max) << "the bump hurt";

    // Down until the bones rest, then the blend, then the clip.
    std::vector<RagdollState> seen{wakeUp->CurrentState};
    Vector3 lay;
    float clipStart = 0, handedBack = 0;
    // 600 steps of 0.02 s make the 12 s named in the assertion below; the loop ends early once the
    // body is active again.
    for (int frame = 0; frame < 600 && !human->gameObject()->activeSelf(); ++frame) {
        Step();
        // A state is recorded only when it differs from the last one and the component still has
        // its main object, so a change seen after it let go of the body stays out of the list.
        if (wakeUp->CurrentState != seen.back() && wakeUp->mainObject.Get()) {
            seen.push_back(wakeUp->CurrentState);
            if (wakeUp->CurrentState == RagdollState::BlendToAnim) lay = wakeUp->rdHipPosition;
            if (wakeUp->CurrentState == RagdollState::Animated) clipStart = Engine::Time::time();
        }
        // Overwritten on every pass, so after the loop it holds the time of the step in which the
        // body came back.
        handedBack = Engine::Time::time();
    }
    ASSERT_TRUE(human->gameObject()->activeSelf()) << "up again within 12 s";
    EXPECT_EQ(seen, (std::vector<RagdollState>{RagdollState::Ragdolled, RagdollState::BlendToAnim, RagdollState::Animated}));
    // Both times are read after whole steps of 0.02 s, so the tolerance allows for one step of
    // difference but not two.
    EXPECT_NEAR(handedBack - clipStart, wakeUp->currentReplaceTime, 0.03f) << "the whole clip";
    // Keeps the check above from passing on an empty clip, where both sides would be near zero.
    EXPECT_GT(wakeUp->currentReplaceTime, 2.0f);

    EXPECT_EQ(human->GetCurrentRagdoll(), nullptr);
    EXPECT_FALSE(ragdoll->activeSelf()) << "back in its pool";
    EXPECT_FALSE(wakeUp->gameObject()->activeSelf()) << "so is the wake-up component";
    EXPECT_FLOAT_EQ(human->Health.Current, health) << "the ragdoll's health, which nothing lowered";
    const Vector3 at = human->transform()->position();
    // Heights are dropped because lay is a hip position while at is the body's own origin; only
    // the place on the ground is compared.
    EXPECT_LT(Vector3::Distance(Vector3(at.x, 0, at.z), Vector3(lay.x, 0, lay.z)), 0.8f) << "where he lay";
    EXPECT_NEAR(at.y, start.y, 0.1f) << "on the pavement, not above or under it";
    EXPECT_LT(Vector3::Angle(human->transform()->up(), Vector3::up), 0.5f) << "upright";
}

TEST_F(GetUpScene, TheGetUpIsDrawnFromTheRagdollsPose) {
    Human* human = Pedestrian();
    RagdollWakeUper* wakeUp = nullptr;
    human->OnRagdoll += [&](RagdollWakeUper* w) { wakeUp = w; };
    RunFor(0.5);
    GameObject* car = DriveInto(start + kBeside);
    RunFor(1.0);
    ASSERT_NE(wakeUp, nullptr);
    car->SetActive(false);  // out of the picture
    Game::Character::CameraManager::Instance()->SetCameraTarget(human->GetRagdollHips());
    for (int frame = 0; frame < 600 && wakeUp->CurrentState != RagdollState::Animated; ++frame) Step();
    ASSERT_EQ(wakeUp->CurrentState, RagdollState::Animated);
    // The test above requires a clip of more than 2 s, so 0.8 s after its start the body is still
    // on the way up.
    RunFor(0.8);  // halfway up: crouched over the feet
    // Drawn only from here on: the seconds before need no pictures.
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    std::string path;
    const auto image = DrawnFrames::Capture("getup.png", [this] { Step(); }, &path);
    ASSERT_TRUE(image.has_value());
    // Measured from the start's height, so the two bounds are hip heights above the pavement.
    const float hips = human->GetRagdollHips()->position().y - start.y;
    EXPECT_GT(hips, 0.25f) << path << ": rising";
    EXPECT_LT(hips, 0.9f) << path << ": not yet standing";
}

TEST_F(GetUpScene, TheHeroGetsUpWithTheCameraBackOnHim) {
    GameObject* go = hero->gameObject();
    auto* camera = Game::Character::CameraManager::Instance();
    ASSERT_NE(camera, nullptr);
    // The mode object from before the fall. While he lies down its configuration switches to
    // "Ragdoll", and afterwards the same object must be current again with "Default".
    Game::Character::Modes::CameraMode* onFoot = camera->GetCurrentCameraMode();

    RagdollWakeUper* wakeUp = nullptr;
    hero->OnRagdoll += [&](RagdollWakeUper* w) { wakeUp = w; };
    hero->ReplaceOnRagdoll(true, false);
    // No step has run since the call above, so the event must be raised within ReplaceOnRagdoll
    // itself.
    ASSERT_NE(wakeUp, nullptr);
    ASSERT_EQ(onFoot->Configuration()->GetCurrentMode(), "Ragdoll");
    for (int frame = 0; frame < 600 && !go->activeSelf(); ++frame) Step();
    ASSERT_TRUE(go->activeSelf()) << "up again within 12 s";
    EXPECT_TRUE(hero->enabled());
    EXPECT_EQ(camera->CameraTarget.Get(), hero->transform());
    EXPECT_EQ(camera->GetCurrentCameraMode(), onFoot);
    EXPECT_EQ(onFoot->Configuration()->GetCurrentMode(), "Default");
    EXPECT_EQ(hero->GetCurrentRagdoll(), nullptr);
    EXPECT_FALSE(Game::Character::CharacterController::PlayerManager::Instance()->PlayerRagdoll()->activeSelf()) << "his ragdoll put away for the next fall";
}

TEST_F(GetUpScene, ACarKnocksTheHeroDownAndHeGetsUpHurtWhereHeLay) {
    GameObject* go = hero->gameObject();
    RagdollWakeUper* wakeUp = nullptr;
    hero->OnRagdoll += [&](RagdollWakeUper* w) { wakeUp = w; };
    RunFor(0.5);
    DriveInto(start);
    RunFor(1.0);
    ASSERT_NE(wakeUp, nullptr) << "the bump knocked him down into a ragdoll that may get up";
    ASSERT_TRUE(wakeUp->IsPlayer());
    // The starting value; the loop below replaces it as long as the ragdoll's own status can be
    // read.
    float hurt = hero->Health.Current;
    EXPECT_LT(hurt, hero->Health.Max);

    // Hard blows while he lies limp (the car running on into him) hurt the ragdoll, whose health he gets back
    // with; the get-up itself costs nothing.
    Vector3 lay;
    for (int frame = 0; frame < 600 && !go->activeSelf(); ++frame) {
        // Sampled before each step and only in the limp state, so both values stay at the last
        // ones before the blend. Health lost later, during the blend or the clip, would then show
        // up as a difference in the final comparison.
        if (wakeUp->CurrentState == RagdollState::Ragdolled) {
            lay = hero->GetRagdollHips()->position();
            if (wakeUp->rdStatus.Get()) hurt = wakeUp->rdStatus->Health.Current;
        }
        Step();
    }
    ASSERT_TRUE(go->activeSelf()) << "up again within 12 s";
    EXPECT_FLOAT_EQ(hero->Health.Current, hurt) << "no forced damage for a body that came to rest";
    const Vector3 at = go->transform()->position();
    EXPECT_LT(Vector3::Distance(Vector3(at.x, 0, at.z), Vector3(lay.x, 0, lay.z)), 0.8f) << "where he lay";
    EXPECT_NEAR(at.y, start.y, 0.1f) << "on the pavement";
    EXPECT_LT(Vector3::Angle(go->transform()->up(), Vector3::up), 0.5f) << "upright";
    EXPECT_EQ(Game::Character::CameraManager::Instance()->CameraTarget.Get(), go->transform());
}
