// The test pedestrian in the real "GamePlay" city: set deep in the river it drowns into a sinking ragdoll, and
// with a wake-up template a big crate driven into it knocks it down into a ragdoll that may get up again. The
// fallen body is drawn too, kept as knockdown.png in the test's working directory.
#include "content/ContentRegistry.h"
#include "content/ProjectSettings.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/hero/HeroAssets.h"

#include "content/figures/HumanoidFigure.h"
#include "content/figures/HumanoidRagdoll.h"

#include "game/camera/CameraManager.h"
#include "game/camera/Config.h"
#include "game/city/npc/RagdollDrowning.h"
#include "game/hero/DontGoThroughThings.h"
#include "game/hero/Human.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/hero/RagdollWakeUper.h"

#include "tests/content/DrawnFrames.h"
#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <algorithm>

using Game::Enemy::RagdollDrowning;

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Human;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::RagdollWakeUper;

namespace {

class HeroScene : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        Engine::SceneManager::RegisterSceneInSteps("HeroCity", [] { return Content::MakeGamePlaySteps({"traffic", "navigation"}); });
        Engine::SceneManager::LoadSceneImmediate("HeroCity");
        Step();
    }
    void TearDown() override {
        TestWorld::TearDown();
        Engine::NavMesh::ClearRegistrations();
    }
    // The hero moved there, his guard against passing through walls told so.
    static Player* PutHero(const Vector3& at) {
        Player* hero = Game::Character::CharacterController::PlayerManager::Instance()->Player.Get();
        if (!hero) return nullptr;
        hero->transform()->SetPosition(at);
        if (auto* guard = hero->GetComponent<Game::Character::CharacterController::DontGoThroughThings>())
            guard->SetPrevPostion(at + guard->offset);
        return hero;
    }
    static Human* Pedestrian(const Vector3& at) {
        GameObject* go = Engine::Object::Instantiate(Engine::Templates::Get(Content::Hero::TestPedestrianName), at,
                                                     Engine::Quaternion::identity);
        auto* human = go->GetComponent<Human>();
        human->Initialization(true);
        return human;
    }
};

}  // namespace

TEST_F(HeroScene, APedestrianDeepInTheRiverDrownsIntoARagdollThatFloatsUp) {
    GameObject* river = GameObject::Find("City/Water/River");
    ASSERT_NE(river, nullptr);
    const Vector3 surface = river->transform()->position();
    Human* human = Pedestrian({40, surface.y - 2.3f, surface.z});
    human->GetComponent<Engine::RigidBody>()->SetIsKinematic(true);  // held where it was put
    // The hero hovers over the water beside it: a drowned body floats only while he can see it.
    Player* hero = PutHero({40, surface.y + 2.0f, surface.z + 1.0f});
    ASSERT_NE(hero, nullptr);
    hero->GetComponent<Engine::RigidBody>()->SetIsKinematic(true);
    human->Health.Setup(2, 2);  // drowns in a second or two instead of a minute
    for (int i = 0; i < 150 && !human->Dead; ++i) Step();
    ASSERT_TRUE(human->Dead);
    EXPECT_EQ(human->LastDamageType, HitEntity::DamageType::Water);
    GameObject* ragdoll = human->GetCurrentRagdoll();
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_FALSE(human->gameObject()->activeSelf());
    RagdollDrowning* floating = human->ragdollDrowning.Get();
    ASSERT_NE(floating, nullptr) << "a final ragdoll in deep water floats";
    EXPECT_FLOAT_EQ(floating->waterHight, surface.y);

    Engine::Transform* hips = human->GetRagdollHips();
    const float before = hips->position().y;
    RunFor(4.0);
    const float after = hips->position().y;
    EXPECT_GT(after, std::max(before, surface.y - 1.0f)) << "afloat, off the river bed";
    EXPECT_LT(after, surface.y + 0.5f) << "in the water, not above it";
}

TEST_F(HeroScene, ABigCrateDrivenIntoAPedestrianKnocksItDown) {
    GameObject* start = GameObject::Find("City/SpawnPoints/PlayerStart");
    ASSERT_NE(start, nullptr);
    const Vector3 at = start->transform()->position();
    // The hero steps aside: the body is thrown where he stood.
    ASSERT_NE(PutHero(at + Vector3(0, 0, 15.0f)), nullptr);
    Human* human = Pedestrian(at);
    human->RagdollWakeUper = Engine::Templates::Get(Content::Hero::RagdollWakeUperName);
    std::vector<RagdollWakeUper*> told;
    human->OnRagdoll += [&](RagdollWakeUper* w) { told.push_back(w); };
    RunFor(0.5);
    ASSERT_FALSE(human->GetCurrentRagdoll()) << "standing";

    GameObject* crate = CreateObject("Crate");
    crate->SetLayer(Content::ProjectSettings::Layer("BigDynamic"));
    crate->transform()->SetPosition(at + Vector3(4.0f, 1.0f, 0));  // from the open side (a bench stands ahead)
    crate->AddComponent<Engine::BoxCollider>()->SetSize({1.6f, 1.6f, 1.6f});
    auto* body = crate->AddComponent<Engine::RigidBody>();
    body->SetMass(800);
    body->SetUseGravity(false);
    body->SetVelocity({-12, 0, 0});
    for (int i = 0; i < 50 && !human->GetCurrentRagdoll(); ++i) Step();
    // One blow: the crate stops where it struck, so the body is not hammered on as it falls.
    body->SetVelocity(Vector3());
    body->SetIsKinematic(true);
    RunFor(0.5);

    ASSERT_NE(human->GetCurrentRagdoll(), nullptr) << "knocked down";
    EXPECT_FALSE(human->gameObject()->activeSelf());
    EXPECT_EQ(human->LastDamageType, HitEntity::DamageType::Collision);
    EXPECT_FALSE(human->Dead);
    ASSERT_EQ(told.size(), 1u);
    ASSERT_NE(told[0], nullptr) << "it may get up again";
    EXPECT_EQ(told[0]->mainHitEntity.Get(), human);
    EXPECT_TRUE(told[0]->transform()->IsChildOf(human->GetCurrentRagdoll()->transform()));
}

TEST_F(HeroScene, TheKnockedDownPedestrianLiesAsARagdoll) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    GameObject* start = GameObject::Find("City/SpawnPoints/PlayerStart");
    const Vector3 at = start->transform()->position();
    // The hero steps aside: the body is thrown where he stood.
    ASSERT_NE(PutHero(at + Vector3(0, 0, 15.0f)), nullptr);
    Human* human = Pedestrian(at);
    human->RagdollWakeUper = Engine::Templates::Get(Content::Hero::RagdollWakeUperName);
    human->OnHit(HitEntity::DamageType::Explosion, nullptr, 5, at, {-1, 0.4f, 0}, 0);
    human->ReplaceOnRagdoll(true, false);
    // The game camera looks at the fallen body.
    Game::Character::CameraManager::Instance()->SetCameraTarget(human->GetRagdollHips());
    RunFor(1.5);
    std::string path;
    const auto image = DrawnFrames::Capture("knockdown.png", [this] { Step(); }, &path);
    ASSERT_TRUE(image.has_value());
    EXPECT_LT(human->GetRagdollHips()->position().y, at.y + 0.6f) << path << ": lying, not standing";
}

TEST_F(HeroScene, TheCameraFollowsTheHeroIntoHisRagdoll) {
    // A hero on the figure's rig, owned by the player manager.
    const Vector3 at = GameObject::Find("City/SpawnPoints/PlayerStart")->transform()->position();
    GameObject* go = CreateObject("Hero");
    go->transform()->SetPosition(at);
    go->SetActive(false);
    GameObject* model = GameObject::Create("Model", go->transform());
    Content::Figures::HumanoidFigure::Build(*model, Content::Figures::FigureLooks::Hero());
    go->AddComponent<Engine::CapsuleCollider>()->SetCenter({0, 0.9f, 0});
    auto* hero = go->AddComponent<Player>();
    hero->rootModel = model;
    hero->Ragdoll = Engine::Templates::Get(Content::Figures::HumanoidRagdoll::kHeroTemplate);
    hero->RagdollWakeUper = Engine::Templates::Get(Content::Hero::RagdollWakeUperName);
    go->SetActive(true);
    hero->Initialization(true);
    CreateWith<Game::Character::CharacterController::PlayerManager>("Players")->Player = hero;
    auto* camera = Game::Character::CameraManager::Instance();
    ASSERT_NE(camera, nullptr);
    Game::Character::Modes::CameraMode* onFoot = camera->GetCurrentCameraMode();
    ASSERT_NE(onFoot, nullptr);

    hero->ReplaceOnRagdoll(true, false);
    Engine::Transform* hips = hero->GetRagdollHips();
    EXPECT_EQ(camera->CameraTarget.Get(), hips);
    EXPECT_EQ(camera->GetCurrentCameraMode(), onFoot) << "the same mode";
    EXPECT_EQ(onFoot->Configuration()->GetCurrentMode(), "Ragdoll");

    hero->ClearCurrentRagdoll();
    go->SetActive(true);
    hero->ReplaceOnRagdoll(false, false);  // for good
    EXPECT_EQ(camera->CameraTarget.Get(), hero->GetRagdollHips());
    EXPECT_EQ(camera->GetCurrentCameraMode()->Type(), Game::Character::Modes::Type::Dead);
}
