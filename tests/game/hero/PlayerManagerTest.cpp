// The player manager: the default hero and his ragdoll, switching another hero in and back, what enemies
// attack and the sight lines to the hero.
#include "tests/game/hero/PlayerWorld.h"

#include "game/city/npc/RagdollStatus.h"

#include <gtest/gtest.h>

using Game::Enemy::RagdollStatus;

using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Player;

using namespace HeroTest;
using Engine::Vector3;

namespace {

// Adds spare heroes to switch to and walls that block sight; the default hero comes from
// PlayerWorld.
class PlayerManagerTest : public PlayerWorld {
protected:
    // A hero template: built, then put to sleep.
    Engine::GameObject* HeroTemplate(const std::string& name) {
        // BuildHero ends by activating the object. Without the SetActive(false) below a second
        // live hero would stand at the origin beside the default one.
        Engine::GameObject* go = BuildHero(name, {0, 0, 0})->gameObject();
        go->SetActive(false);
        return go;
    }
    Engine::GameObject* Wall(const Vector3& at) {
        Engine::GameObject* wall = CreateObject("Wall");
        wall->SetLayer(kGroundLayer);
        wall->transform()->SetPosition(at);
        // The box is 1 m deep around its centre, so a wall put at z = 60 fills z from 59.5 to
        // 60.5.
        wall->AddComponent<Engine::BoxCollider>()->SetSize({10, 10, 1});
        return wall;
    }
};

}  // namespace

TEST_F(PlayerManagerTest, ResetWithTheDefaultHeroPlayingDoesNothing) {
    // Kept to show later that ResetPlayer builds no new ragdoll when the default hero is already
    // playing.
    Engine::GameObject* ragdoll = players->playerRagdollInstance.Get();
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_FALSE(ragdoll->activeSelf());
    players->ResetPlayer();
    Step();
    EXPECT_EQ(players->Player.Get(), hero);
    EXPECT_TRUE(players->PlayerIsDefault());
    EXPECT_TRUE(players->IsOriginalPlayer());
    EXPECT_EQ(players->playerRagdollInstance.Get(), ragdoll);
    EXPECT_TRUE(hero->gameObject()->activeSelf());
}

TEST_F(PlayerManagerTest, TwoSwitchesReplaceTheFirstSwitchedHeroAndKeepTheDefaultOne) {
    Engine::GameObject* defaultRagdoll = players->playerRagdollInstance.Get();
    hero->transform()->SetPosition({3, 0, 4});
    Step();
    players->SwitchPlayer(HeroTemplate("Robot"));
    Step();
    // Refs are used here because they read as null once their object is destroyed, which is how
    // the test sees the first switched hero and his ragdoll go.
    Engine::Ref<Player> first = players->Player;
    Engine::Ref<Engine::GameObject> firstRagdoll = players->playerRagdollInstance;
    ASSERT_NE(first.Get(), hero);
    EXPECT_FALSE(players->PlayerIsDefault());
    EXPECT_FALSE(hero->gameObject()->activeSelf()) << "the default hero waits, inactive";
    EXPECT_NEAR(Vector3::Distance(first->transform()->position(), Vector3(3, 0, 4)), 0.0f, 0.05f) << "at his place";
    EXPECT_EQ(cameras->CameraTarget.Get(), first->transform());
    EXPECT_NE(firstRagdoll.Get(), defaultRagdoll);

    players->SwitchPlayer(HeroTemplate("Alien"));
    Step();
    EXPECT_EQ(first.Get(), nullptr) << "the first switched hero is gone";
    EXPECT_EQ(firstRagdoll.Get(), nullptr) << "and his ragdoll";
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(hero->gameObject()->activeSelf());
    EXPECT_NE(defaultRagdoll, nullptr);

    Engine::Ref<Player> second = players->Player;
    // A place other than (3, 0, 4), so that the default hero's return shows he takes the place of
    // the hero he relieves and not the one he left.
    second->transform()->SetPosition({-2, 0, 1});
    Step();
    players->ResetPlayer();
    Step();
    EXPECT_EQ(second.Get(), nullptr);
    EXPECT_EQ(players->Player.Get(), hero);
    EXPECT_TRUE(hero->gameObject()->activeSelf());
    EXPECT_NEAR(Vector3::Distance(At(), Vector3(-2, 0, 1)), 0.0f, 0.1f) << "back at the switched hero's place";
    EXPECT_EQ(players->playerRagdollInstance.Get(), defaultRagdoll);
    EXPECT_EQ(cameras->CameraTarget.Get(), hero->transform());
}

TEST_F(PlayerManagerTest, EnemiesAttackTheHeroHisRagdollsStatusOrHisDriverStatus) {
    EXPECT_EQ(players->PlayerAsTarget(), hero);
    // The ragdoll template of PlayerWorld is a bare rig without a RagdollStatus, so the target
    // falls back to the hero until one is added below.
    hero->ReplaceOnRagdoll(true, false);
    EXPECT_EQ(players->PlayerAsTarget(), hero) << "a ragdoll without a status";
    auto* status = hero->GetCurrentRagdoll()->AddComponent<RagdollStatus>();
    EXPECT_EQ(players->PlayerAsTarget(), status);
}

TEST_F(PlayerManagerTest, ANpcSeesTheHeroWhenTheFirstRadiusMetresAreClear) {
    // The sight test then meets nothing but the ground layer, where Wall puts its boxes.
    players->PlayerSignlineMask = 1 << kGroundLayer;
    HitEntity* far = MakeEntity("Far");
    far->transform()->SetPosition({0, 0, 80});
    Wall({0, 0, 60});
    // With the hero at the origin the target is 80 m away and the wall begins at 59.5 m. The
    // default 50 m ends before it, while 70 m and the full 80 m run into it.
    EXPECT_TRUE(players->OnPlayerSignline(far)) << "the test stops at 50 m, short of the wall";
    EXPECT_FALSE(players->OnPlayerSignline(far, 70.0f));
    EXPECT_FALSE(players->OnPlayerSignline(far->transform())) << "the transform form tests the whole line";
    HitEntity* near = MakeEntity("Near");
    // At 30 m he stands in front of the wall, so nothing lies between them.
    near->transform()->SetPosition({0, 0, 30});
    EXPECT_TRUE(players->OnPlayerSignline(near));
}

TEST_F(PlayerManagerTest, BackToTheDefaultHeroAJumpStillCostsItsStaminaOnce) {
    // Going out and back sets the default hero up a second time. A jump handler attached twice
    // would charge him twice.
    players->SwitchPlayer(HeroTemplate("Robot"));
    Step();
    players->ResetPlayer();
    RunFor(1.0);
    ASSERT_EQ(players->Player.Get(), hero);
    // Refilled first, so the expected value is the maximum less exactly one StaminaPerJump.
    hero->stats.stamina.Setup();
    Hold("Jump", 1);
    EXPECT_FLOAT_EQ(hero->stats.stamina.Current, hero->stats.stamina.Max - hero->StaminaPerJump)
        << "set up twice, he pays for a jump once";
}
