// The whole way in, as a player takes it on a fresh install: "Starter", the menu's Play, the "GamePlay" load,
// the intro cutscene (its boss shot loaded over the game and gone again), the tutorial, and regular play with
// the hero on his spawn point and the traffic on.
#include "content/ContentRegistry.h"

#include "tests/support/InputDriver.h"
#include "tests/support/TestWorld.h"

#include "game/foundation/GameFlowManagerExp.h"
#include "game/foundation/GameFlowSt.h"
#include "game/hero/PSpawnPointManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/missions/Tutorial_Manager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/navigation/NavMesh.h"

#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PSpawnPointManager;
using Game::GlobalComponent::GameFlowManagerExp;
using Game::GlobalComponent::GameFlowSt;

namespace {

class StartToPlay : public Engine::Testing::TestWorld {
protected:
    void TearDown() override {
        TestWorld::TearDown();
        Engine::NavMesh::ClearRegistrations();
    }
    static std::string Active() { return Engine::SceneManager::GetActiveScene().name(); }
    // Frames until the scene is active (a load's navigation mesh builds on the job workers meanwhile).
    void RunUntil(const std::string& scene) {
        for (int frame = 0; frame < 20000 && Active() != scene; ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
};

}  // namespace

TEST_F(StartToPlay, FromStarterThroughTheMenuIntoRegularPlay) {
    Content::RegisterAll();
    Engine::SceneManager::LoadSceneImmediate("Starter");
    RunUntil("MainMenu");
    ASSERT_EQ(Active(), "MainMenu");
    RunFor(1.0);
    // The first menu after the benchmark asks to confirm the privacy notice, over the menu.
    Engine::GameObject* confirm = Engine::GameObject::Find("Confirm");
    ASSERT_NE(confirm, nullptr);
    confirm->GetComponent<Engine::UI::Button>()->Press();
    RunFor(1.0);
    Engine::Testing::InputDriver input;
    input.Tap({Engine::Screen::width() / 2.0f, Engine::Screen::height() / 2.0f});
    RunUntil("GamePlay");
    ASSERT_EQ(Active(), "GamePlay");

    auto* players = Game::Character::CharacterController::PlayerManager::Instance();
    ASSERT_NE(players, nullptr);
    Player* hero = players->Player.Get();
    ASSERT_NE(hero, nullptr);
    GameFlowManagerExp* flow = GameFlowManagerExp::instance();
    ASSERT_NE(flow, nullptr);
    RunFor(1.0);
    EXPECT_TRUE(flow->cutscene->activeSelf()) << "a fresh install opens with the intro";
    EXPECT_FALSE(flow->Traffic->activeSelf());
    EXPECT_FALSE(flow->tutorial->activeSelf());
    for (int frame = 0; frame < 1500 && GameFlowSt::getICutscene() < 1; ++frame) Step();
    EXPECT_EQ(GameFlowSt::getICutscene(), 1) << "the intro ended";
    EXPECT_FALSE(flow->cutscene->transform()->Find("IntroShot")->gameObject()->activeSelf());
    RunFor(0.5);
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("IntroBoss").isLoaded()) << "the boss shot is gone";
    EXPECT_TRUE(flow->tutorial->activeSelf()) << "a first visit goes on to the tutorial";
    EXPECT_FALSE(flow->GP_AD_CONT->activeSelf());
    // The tutorial taught (its steps are played in TutorialGamePlayTest), regular play follows.
    flow->tutorial->GetComponent<Game::Missions::Tutorial_Manager>()->tutorialEndFunction();
    RunFor(1.0);
    EXPECT_TRUE(flow->Traffic->activeSelf()) << "regular play";
    EXPECT_TRUE(flow->GP_AD_CONT->activeSelf());
    const Engine::Transform* spawn = PSpawnPointManager::Instance()->defaultSpawnPoint.Get();
    ASSERT_NE(spawn, nullptr);
    EXPECT_LT(Engine::Vector3::Distance(hero->transform()->position(), spawn->position()), 0.5f);
    EXPECT_TRUE(hero->enabled()) << "back in his own hands after the placing";
    EXPECT_FALSE(hero->Dead);
}
