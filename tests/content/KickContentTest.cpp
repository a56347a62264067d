// The hero's super kick in "GamePlay": its trigger zone in front of him, its button on the on-foot controls
// (shown once the conditions hold), his "DoAbility" animation, and a kick that sends a crate flying.
#include "tests/content/GamePlayWorld.h"

#include "content/ProjectSettings.h"

#include "game/combat/powers/SuperKick.h"
#include "game/combat/powers/SuperSprintEffects.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

using Game::Character::CharacterController::SuperSprintEffects;

using Game::Character::CharacterController::Player;

namespace {

using Game::Character::SuperKick;

// Adds to the shared world only the clean-up that a kick needs, because the button and the kick
// flag are not held by the hero or the scene objects.
class KickContent : public GamePlayWorld {
protected:
    void TearDown() override {
        // A failed ASSERT leaves the test body at once, possibly in mid-kick. The flag is static,
        // so it would stay set for the next test in the same process; both resets run before the
        // base class tears the world down.
        Engine::CrossPlatformInputManager::SetButtonUp("SuperKick");
        SuperKick::isInKickState = false;
        GamePlayWorld::TearDown();
    }
};

TEST_F(KickContent, TheHeroKicksACrateInFrontOfHimWithTheButtonShownFirst) {
    LoadCity();
    RunFor(2.5);
    auto* players = Game::Character::CharacterController::PlayerManager::Instance();
    ASSERT_NE(players, nullptr);
    Player* hero = players->Player.Get();
    ASSERT_NE(hero, nullptr);
    auto* kick = hero->GetComponentInChildren<SuperKick>(true);
    ASSERT_NE(kick, nullptr);
    ASSERT_NE(kick->SuperKickButton.Get(), nullptr);
    EXPECT_EQ(kick->SuperKickButton->name(), "SuperKickButton");
    EXPECT_NE(hero->GetComponent<SuperSprintEffects>(), nullptr);
    // Checked before the crate exists, so that the button seen later can be put down to the crate.
    EXPECT_FALSE(kick->SuperKickButton->activeSelf()) << "nothing to kick yet";

    Engine::GameObject* crate = Engine::GameObject::Create("Crate");
    crate->SetLayer(Content::ProjectSettings::Layer("SmallDynamic"));
    // The box is 0.6 high and centred 0.5 above the hero's origin, so its underside starts 0.2
    // above that height.
    crate->transform()->SetPosition(hero->transform()->position() + hero->transform()->forward() * 1.0f +
                                    Engine::Vector3{0, 0.5f, 0});
    crate->AddComponent<Engine::BoxCollider>()->SetSize({0.6f, 0.6f, 0.6f});
    auto* body = crate->AddComponent<Engine::RigidBody>();
    body->SetMass(15.0f);
    RunFor(1.1);
    EXPECT_EQ(kick->lastTarget.Get(), crate);
    EXPECT_TRUE(kick->SuperKickButton->activeSelf());

    // Both values are read right before the press, as the baselines for the stamina cost and the
    // crate's flight.
    const float stamina = hero->stats.stamina.Current;
    const Engine::Vector3 before = crate->transform()->position();
    // The button is down for exactly one step.
    Engine::CrossPlatformInputManager::SetButtonDown("SuperKick");
    Step();
    Engine::CrossPlatformInputManager::SetButtonUp("SuperKick");
    EXPECT_TRUE(SuperKick::isInKickState);
    // The cost is taken within that single step: starting from 100, anything from 49 to 51 passes.
    EXPECT_NEAR(hero->stats.stamina.Current, stamina - 50.0f, 1.0f);
    RunFor(0.2);
    auto* animator = hero->GetComponentInChildren<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("SuperKick")) << "his kick plays";
    // With the 0.2 s above, the blow has 0.8 s after the press step to land and move the crate
    // over one metre.
    RunFor(0.6);
    EXPECT_FALSE(SuperKick::isInKickState) << "the blow has landed";
    EXPECT_GT(Engine::Vector3::Distance(crate->transform()->position(), before), 1.0f) << "the crate flew";
}

}  // namespace
