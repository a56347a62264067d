// The developer's aids of "GamePlay": none unless switched on; switched on, the debug keys with the teleporter's
// mission keys off T (the axe), drops ahead of the hero from a gang template, and the "Debug tools" window on the
// hero. "DebugTests" builds its test bench.
#include "content/ContentRegistry.h"
#include "content/DebugSwitches.h"
#include "content/scenes/DebugTestsScene.h"
#include "content/scenes/gameplay/DebugToolsWindow.h"
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "game/hero/damage/HitEntity.h"
#include "game/tools/debug/LightPolesSynching.h"
#include "game/tools/debug/PlayerSwitchTest.h"
#include "game/tools/debug/RandomEnemySpawner.h"
#include "game/tools/debug/SimpleTeleporter.h"
#include "game/tools/debug/TestsHelper.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/DebugPanels.h"

#include <gtest/gtest.h>

namespace {

// Two static switches decide what the step builds, so the fixture saves them in SetUp and puts
// them back in TearDown. The tests set both, call BuildDebugToolsStep on a build that holds just a
// hero with a HitEntity, then look the results up by object name. The scene test at the end needs
// neither hero nor switches and runs on the plain test world, so it registers the content itself.
class DebugToolsStepTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        // Saved before a test body can write them, in the order keys, tools that TearDown reads
        // back. Static values outlive the fixture, so a test that left them on would change what
        // later tests build.
        saved_ = {Content::DebugSwitches::keys, Content::DebugSwitches::tools};
        build.hero = CreateObject("Hero");
        // Must be on the hero before the step runs: the window test expects TestsHelper to hold
        // this very component.
        build.hero->AddComponent<Game::Character::CharacterController::HitEntity>();
    }
    void TearDown() override {
        Content::DebugSwitches::keys = saved_.first;
        Content::DebugSwitches::tools = saved_.second;
        TestWorld::TearDown();
    }
    std::pair<bool, bool> saved_;
    Content::GamePlayBuild build;
};

TEST_F(DebugToolsStepTest, SwitchedOffThereIsNothing) {
    Content::DebugSwitches::keys = false;
    Content::DebugSwitches::tools = false;
    // With both switches off the step still reports success; having nothing to build is not a
    // failure.
    ASSERT_TRUE(Content::BuildDebugToolsStep(build));
    EXPECT_EQ(Engine::GameObject::Find("DebugKeys"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("DebugTools"), nullptr);
}

TEST_F(DebugToolsStepTest, SwitchedOnTheKeysAndTheWindowStandOnTheHero) {
    Content::DebugSwitches::keys = true;
    Content::DebugSwitches::tools = true;
    // Taken before the step, because the check at the end is relative: one panel more than however
    // many were registered already.
    const int panels = Engine::DebugPanels::panelCount();
    ASSERT_TRUE(Content::BuildDebugToolsStep(build));
    Engine::GameObject* keys = Engine::GameObject::Find("DebugKeys");
    ASSERT_NE(keys, nullptr);
    auto* teleporter = keys->GetComponent<Game::Tools::SimpleTeleporter>();
    ASSERT_NE(teleporter, nullptr);
    EXPECT_EQ(teleporter->teleportKey, Engine::KeyCode::F5);
    EXPECT_EQ(teleporter->missionSuccess, Engine::KeyCode::F6);
    // F7 drops the hero onto the race quests' marker, far from his start, for a race at the keys.
    ASSERT_EQ(teleporter->teleportLocations.size(), 1u);
    EXPECT_EQ(teleporter->teleportLocations[0].teleKey, Engine::KeyCode::F7);
    const Engine::Vector3 races = teleporter->teleportLocations[0].teleLocTransform->position();
    EXPECT_NEAR(races.x, 50.0f, 0.01f);
    EXPECT_NEAR(races.z, 150.0f, 0.01f);
    auto* spawner = keys->GetComponent<Game::Tools::RandomEnemySpawner>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_NE(spawner->spawnPoint.Get(), nullptr);
    // Parented to the hero, the spawn point moves and turns with him, so the drops stay ahead of
    // him wherever he goes.
    EXPECT_EQ(spawner->spawnPoint->parent(), build.hero->transform());
    EXPECT_EQ(spawner->enemyPrefab.Get(), Engine::Templates::TryGet("ZoneGang_0")) << "the zones' gang member";

    Engine::GameObject* tools = Engine::GameObject::Find("DebugTools");
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->GetComponent<Game::Tools::TestsHelper>()->CurrentHitEntity.Get(),
              build.hero->GetComponent<Game::Character::CharacterController::HitEntity>());
    EXPECT_NE(tools->GetComponent<Game::Tools::PlayerSwitchTest>()->NewPlayerPref.Get(), nullptr) << "the robot hero";
    EXPECT_EQ(Engine::DebugPanels::panelCount(), panels + 1) << "the \"Debug tools\" window";
}

using DebugTestsSceneTest = Engine::Testing::TestWorld;

TEST_F(DebugTestsSceneTest, LoadsWithItsTimingTest) {
    Content::RegisterAll();
    Engine::SceneManager::LoadSceneImmediate(Content::kDebugTestsScene);
    // One frame runs after the load before the scene's objects are looked up.
    Step();
    EXPECT_NE(Engine::FindObjectOfType<Game::Tools::LightPolesSynching>(), nullptr);
    EXPECT_NE(Engine::GameObject::Find("Measured"), nullptr);
}

}  // namespace
