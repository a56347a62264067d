// Survival poison through the game-mode engine: grace, filling, draining a share of the hero's health per second,
// and which hits on zombies empty it.
#include "game/missions/GameMode.h"
#include "game/missions/GameModeManager.h"
#include "game/missions/Manager.h"
#include "game/missions/ZombiePosionInterpreter.h"
#include "game/missions/ZombiePosionTimer.h"

#include "engine/core/GameObject.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"
#include "game/hero/damage/HitEntity.h"
#include "tests/support/TestWorld.h"

using Game::Character::CharacterController::Faction;
using Game::Character::CharacterController::HitEntity;
using Game::Missions::Manager;
using Game::Missions::ZombiePosionTimer;

namespace {

class ZombiePoisonTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        auto* players = CreateWith<Game::Character::CharacterController::PlayerManager>("Players");
        CreateWith<Game::Character::CharacterController::PlayerInteractionsManager>("Hub");
        hero = CreateObject("Hero")->AddComponent<Game::Character::CharacterController::Player>();
        hero->Initialization(true);
        hero->Faction = Faction::Player;
        players->Player = hero;
        poison.IncreaseTime = 5;
        poison.DecreaseTime = 3;
        poison.MaxTime = 10;
        poison.PercentDamagePerSecond = 0.1f;
        rule.m_RuleInterpreters = {&poison};
        mode.m_rules = {&rule};
        zombie = CreateWith<HitEntity>("Zombie");
        gang = CreateWith<HitEntity>("Gang");
        gang->Faction = Faction::Gang;
    }
    void Start() {
        CreateWith<Game::Missions::GameModeManager>("GameModes")->SetCurrentMod(&mode);
        Manager::Activate();
        poison.GenerateHandler(zombie);
    }
    void TearDown() override {
        Manager::Deactivate();
        TestWorld::TearDown();
    }

    Vorbek::GameModes::Inheritors::ZombiePosionInterpreter poison;
    Vorbek::GameModes::Rule rule;
    Vorbek::GameModes::GameMode mode;
    Game::Character::CharacterController::Player* hero = nullptr;
    HitEntity* zombie = nullptr;
    HitEntity* gang = nullptr;
};

TEST_F(ZombiePoisonTest, AHeroWhoDoesNothingIsDrainedFrom15SecondsOn) {
    Start();
    const float full = hero->Health.Max;
    RunFor(14.9);
    EXPECT_FALSE(ZombiePosionTimer::Activate());
    EXPECT_FLOAT_EQ(hero->Health.Current, full);
    RunFor(0.2);
    EXPECT_TRUE(ZombiePosionTimer::Activate());
    RunFor(2.0);
    EXPECT_NEAR(hero->Health.Current, full * 0.8f, full * 0.02f);  // a tenth of the maximum per second
}

TEST_F(ZombiePoisonTest, OneHitEndsThePoisonAndOtherFactionsDoNotCount) {
    Start();
    RunFor(16);
    ASSERT_TRUE(ZombiePosionTimer::Activate());
    // Another faction's damage to the zombie is ignored.
    zombie->DamageEvent.Invoke(10, gang);
    EXPECT_TRUE(ZombiePosionTimer::Activate());
    zombie->DamageEvent.Invoke(10, hero);
    EXPECT_FALSE(ZombiePosionTimer::Activate());
    EXPECT_FLOAT_EQ(ZombiePosionTimer::Value(), 7);
    const float health = hero->Health.Current;
    RunFor(4.9);  // the grace period starts again: nothing fills, nothing drains
    EXPECT_FLOAT_EQ(ZombiePosionTimer::Value(), 7);
    EXPECT_FLOAT_EQ(hero->Health.Current, health);
    // Damage without an attacker counts, and so does a death.
    zombie->DamageEvent.Invoke(1, nullptr);
    EXPECT_FLOAT_EQ(ZombiePosionTimer::Value(), 4);
    zombie->DiedEvent.Invoke();
    EXPECT_FLOAT_EQ(ZombiePosionTimer::Value(), 1);
    // Once it is gone its hits no longer count.
    poison.DegenerateHandler(zombie);
    zombie->DamageEvent.Invoke(1, hero);
    EXPECT_FLOAT_EQ(ZombiePosionTimer::Value(), 1);
}

TEST_F(ZombiePoisonTest, ADeadHeroIsNotDrainedAndARestartEmptiesTheGauge) {
    Start();
    RunFor(16);
    ASSERT_TRUE(ZombiePosionTimer::Activate());
    hero->Dead = true;
    const float health = hero->Health.Current;
    RunFor(1);
    EXPECT_FLOAT_EQ(hero->Health.Current, health);
    Manager::Restart();
    EXPECT_EQ(ZombiePosionTimer::Value(), 0);
    EXPECT_FALSE(ZombiePosionTimer::Activate());
    // The grace period kept running from the last hit, so the gauge fills at once.
    Step(5);
    EXPECT_GT(ZombiePosionTimer::Value(), 0);
    hero->Dead = false;
    // A body handed out twice is listened to once.
    poison.GenerateHandler(zombie);
    poison.GenerateHandler(zombie);
    ZombiePosionTimer::SetValue(9);
    zombie->DiedEvent.Invoke();
    EXPECT_FLOAT_EQ(ZombiePosionTimer::Value(), 6);
}

TEST_F(ZombiePoisonTest, AMaxTimeOf0IsActiveAtOnce) {
    poison.MaxTime = 0;
    Start();
    EXPECT_TRUE(ZombiePosionTimer::Activate());
}

}  // namespace
