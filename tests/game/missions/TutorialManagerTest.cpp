// The first-play tutorial by injected input and enemy ends: the look and move thresholds, the three fights and
// what comes after the wave, presses that must happen in their own step, and the hand-over to regular play.
#include "game/missions/Tutorial_Manager.h"
#include "game/missions/MEnemy_DCaller.h"

#include "tests/support/AnalyticsFolder.h"
#include "tests/support/TestWorld.h"

#include "game/ads/analytics/GameUtils.h"
#include "game/city/npc/FactionsManager.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/GameFlowSt.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/STATICS.h"

#include "engine/core/Templates.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/services/Analytics.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using Engine::CrossPlatformInputManager;
using Engine::GameObject;
using Game::GlobalComponent::AppPreferences;
using Game::GlobalComponent::GameFlowSt;
using Game::GlobalComponent::PoolManager;
using Game::Missions::Tutorial_Manager;

namespace {

// Drives a Tutorial_Manager through injected axes, button presses and enemy ends, and reads its
// progress from TutorialState. SetUp builds the controls, walls and spawn points, and each test
// then walks the states in order, since a later step is reached only by finishing the ones before
// it. PastMove leads to state 2, and Fight then carries the state on as its enemies go. Several
// values involved are static and outlive a test, so SetUp and TearDown put them back.
class TutorialManagerTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Fight hands its enemies back through PoolManager::Instance(), so a pool has to exist in
        // the world.
        CreateObject("Pools")->AddComponent<PoolManager>();
        Engine::Templates::Register("TutorialDummy", [](GameObject&) {});
        analyticsDir = Engine::Testing::UseFreshAnalyticsFolder("tutorial");
        Game::Ads::GameUtils::FIREBASE_INITIALIZED = true;
        // The flag is static and a finished tutorial leaves TutorialOverBool() true, so it is
        // cleared before the next tutorial starts.
        Tutorial_Manager::tutorialOver = false;

        root = CreateObject("Tutorial");
        // Kept inactive until the references below are set, so that the tutorial's start-up code
        // finds them when the root is activated.
        root->SetActive(false);
        tutorial = root->AddComponent<Tutorial_Manager>();
        const auto control = [this](const char* name) { return CreateObject(name)->transform(); };
        tutorial->LookTouchPad = control("LookArea");
        tutorial->HandTutorialLook = control("LookHint");
        tutorial->MoveJoystick = control("MoveStick");
        tutorial->MoveJoystickTutorial = control("MoveHint");
        tutorial->AttackB = control("JabButton");
        tutorial->SprintB = control("SprintButton");
        tutorial->jumpB = control("JumpButton");
        tutorial->Rope = control("RopeButton");
        tutorial->SuperPower1 = control("Power1");
        tutorial->GunTutorial = control("GunHint");
        walls = CreateObject("Walls");
        // The walls begin hidden, so finding them active later proves that the tutorial raised
        // them.
        walls->SetActive(false);
        tutorial->tBoundaryColliders = walls;
        tutorial->Enemy = {Engine::Templates::Get("TutorialDummy")->transform()};
        tutorial->EnemySpawnPoint1 = {control("Spawn1")};
        tutorial->EnemySpawnPoint2 = {control("Spawn2a"), control("Spawn2b")};
        root->SetActive(true);
        Step();
    }
    void TearDown() override {
        // The input manager is used statically, so an axis value left over here would count as a
        // look or a move in the next test.
        for (const char* axis : {"Horizontal", "Vertical", "Horizontal_R", "Vertical_R"}) CrossPlatformInputManager::SetAxisZero(axis);
        // The tutorial turns this on at its start and off at its end, and most tests stop before
        // that end.
        Game::Character::CharacterController::FactionsManager::ignoreCrime = false;
        Game::Ads::GameUtils::FIREBASE_INITIALIZED = false;
        TestWorld::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(analyticsDir, ignored);
    }
    // The value lasts for exactly one step and is followed by one step at zero, so a call advances
    // the world by two steps and leaves no input behind.
    void Axis(const char* name, float value) {
        CrossPlatformInputManager::SetAxis(name, value);
        Step();
        CrossPlatformInputManager::SetAxisZero(name);
        Step();
    }
    // One step sees the button go down and the next sees it released, so each call is a fresh
    // press even when the same button is used twice in a row.
    void Press(const char* button) {
        CrossPlatformInputManager::SetButtonDown(button);
        Step();
        CrossPlatformInputManager::SetButtonUp(button);
        Step();
    }
    // The live enemies the tutorial spawned.
    std::vector<GameObject*> Enemies() const {
        std::vector<GameObject*> out;
        for (auto* caller : Engine::Object::FindObjectsOfType<Game::Missions::MEnemy_DCaller>()) out.push_back(caller->gameObject());
        return out;
    }
    // Waits for the fight's enemies (2 s, then one each 0.25 s), then ends them one by one.
    void Fight(int expected) {
        // The extra 0.1 s is a margin after the last arrival: one enemy gives 2.35 s, three give
        // 2.85 s and six give 3.6 s.
        RunFor(2.0 + 0.25 * expected + 0.1);
        const auto enemies = Enemies();
        // A failed ASSERT leaves only this helper, not the test that called it, so later checks in
        // that test still run.
        ASSERT_EQ(static_cast<int>(enemies.size()), expected);
        for (GameObject* enemy : enemies) {
            // The loop runs over a copy of the list taken beforehand, because ending an enemy
            // changes what Enemies() would find. The step after each one lets the tutorial notice
            // the ends singly.
            PoolManager::Instance().ReturnToPool(enemy, true);
            Step();
        }
    }
    // Look and move: the first fight is due.
    void PastMove() {
        Axis("Horizontal_R", 0.5f);
        Axis("Vertical", 0.5f);
        ASSERT_EQ(tutorial->TutorialState, 2);
    }
    // Counts lines that contain the text, not occurrences within a line. A log file that does not
    // exist yet cannot be opened and gives 0.
    int Lines(const std::string& text) const {
        int n = 0;
        std::ifstream in(Engine::Analytics::filePath());
        for (std::string line; std::getline(in, line);) n += line.find(text) != std::string::npos;
        return n;
    }

    std::filesystem::path analyticsDir;
    GameObject* root = nullptr;
    GameObject* walls = nullptr;
    Tutorial_Manager* tutorial = nullptr;
};

TEST_F(TutorialManagerTest, SetUpHidesTheControlsRaisesTheWallsAndShowsTheLookPad) {
    EXPECT_TRUE(walls->activeSelf());
    EXPECT_EQ(tutorial->TutorialState, 0);
    EXPECT_TRUE(tutorial->LookTouchPad->gameObject()->activeSelf());
    EXPECT_TRUE(tutorial->HandTutorialLook->gameObject()->activeSelf());
    for (const auto* hidden : {tutorial->MoveJoystick.Get(), tutorial->AttackB.Get(), tutorial->SprintB.Get(), tutorial->jumpB.Get(),
                               tutorial->Rope.Get(), tutorial->SuperPower1.Get()})
        EXPECT_FALSE(hidden->gameObject()->activeSelf()) << hidden->gameObject()->name();
    EXPECT_TRUE(Game::Character::CharacterController::FactionsManager::ignoreCrime);
    EXPECT_FALSE(Tutorial_Manager::TutorialOverBool());
}

TEST_F(TutorialManagerTest, LookNeedsMoreThanAHundredthAndMoveMoreThanFiveHundredths) {
    // The rows run in sequence on one tutorial, so their order matters. The limits are strict and
    // apply to the size of the value: 0.01 leaves state 0, while -0.011 on the other look axis
    // gives 1. The full move of 1.0 in the third row changes nothing, because the look is still
    // due.
    const struct {
        const char* axis;
        float value;
        int state;
    } steps[] = {{"Horizontal_R", 0.01f, 0}, {"Vertical_R", -0.01f, 0}, {"Horizontal", 1.0f, 0}, {"Vertical_R", -0.011f, 1},
                 {"Horizontal", 0.05f, 1},   {"Vertical", -0.05f, 1},   {"Vertical", -0.051f, 2}};
    for (const auto& s : steps) {
        Axis(s.axis, s.value);
        EXPECT_EQ(tutorial->TutorialState, s.state) << s.axis << " " << s.value;
    }
    EXPECT_TRUE(tutorial->AttackB->gameObject()->activeSelf());
    EXPECT_FALSE(tutorial->HandTutorialLook->gameObject()->activeSelf());
}

TEST_F(TutorialManagerTest, FightsOfOneThreeAndSixThenTheCounterAndTheSprint) {
    PastMove();
    EXPECT_TRUE(Tutorial_Manager::tutorial_state_pref()) << "no random zone offers yet";
    Fight(1);
    // The state goes from 2 to 4 within the fight's last step, so state 3 is not seen from
    // outside.
    EXPECT_EQ(tutorial->TutorialState, 4) << "the power step ran";
    EXPECT_FALSE(Tutorial_Manager::tutorial_state_pref());
    EXPECT_EQ(AppPreferences::GetInt(Tutorial_Manager::SkipButtonKey), Game::GlobalComponent::STATICS::uniquePrefKey);
    EXPECT_TRUE(tutorial->SuperPower1->gameObject()->activeSelf());
    Fight(3);
    // State 6 is reached as soon as the three are gone, before the six of the wave have arrived.
    EXPECT_EQ(tutorial->TutorialState, 6) << "the wave is out";
    EXPECT_TRUE(walls->activeSelf());
    Fight(6);
    EXPECT_FALSE(walls->activeSelf()) << "the walls fall with the wave";
    EXPECT_EQ(GameFlowSt::getTutorial(), 0);
    RunFor(2.1);
    EXPECT_EQ(GameFlowSt::getTutorial(), 1) << "counted after the wave, before the last three steps";
    EXPECT_EQ(tutorial->TutorialState, 6);
    // With the 2.1 s above this makes 5.6 s after the wave, by which time the steps up to the
    // sprint have run by themselves.
    RunFor(3.5);
    EXPECT_EQ(tutorial->TutorialState, 8);
    EXPECT_TRUE(tutorial->SprintB->gameObject()->activeSelf());
    EXPECT_NEAR(tutorial->SuperPower1->localScale().x, 1.319417f, 1e-5f);
    EXPECT_EQ(tutorial->stateOfEnemy, 3);
}

TEST_F(TutorialManagerTest, AnyEndOfAnEnemyCountsAndTheFirstAlwaysLeadsToThePowers) {
    PastMove();
    tutorial->CurrentsqEnemyCounter = 7;  // whatever the counters say
    RunFor(2.4);
    // Stops the test here if nothing spawned, since the index below would be out of range.
    ASSERT_EQ(Enemies().size(), 1u);
    // Fight uses the pool, while this only deactivates the object. Both lead to state 4.
    Enemies()[0]->SetActive(false);  // despawned, not killed
    Step();
    EXPECT_EQ(tutorial->TutorialState, 4);
}

TEST_F(TutorialManagerTest, ASprintHeldFromBeforeDoesNotCountThenEachPressEndsItsStep) {
    PastMove();
    Fight(1);
    Fight(3);
    Fight(6);
    // The button goes down before the sprint is asked for, so its press is long past when state 8
    // begins 5.6 s later.
    CrossPlatformInputManager::SetButtonDown("Sprint");
    RunFor(5.6);
    ASSERT_EQ(tutorial->TutorialState, 8);
    RunFor(0.5);
    EXPECT_EQ(tutorial->TutorialState, 8) << "held, not pressed in this step";
    // The release has to come first, otherwise the Press below would not be a new press.
    CrossPlatformInputManager::SetButtonUp("Sprint");
    Step();
    Press("Jump");
    EXPECT_EQ(tutorial->TutorialState, 8) << "the jump is not asked for yet";
    Press("Sprint");
    EXPECT_EQ(tutorial->TutorialState, 9);
    EXPECT_NEAR(tutorial->SprintB->localScale().x, 1.0f, 1e-5f);
    Press("Jump");
    EXPECT_EQ(tutorial->TutorialState, 10);
    EXPECT_TRUE(tutorial->Rope->gameObject()->activeSelf());
    EXPECT_EQ(Lines("tutorialComplete"), 0);
    Press("ShootRope");
    EXPECT_EQ(tutorial->TutorialState, 11);
    // The manager switches itself off after the last step, and the second rope press below
    // accordingly adds no further line.
    EXPECT_FALSE(tutorial->enabled());
    EXPECT_TRUE(tutorial->GunTutorial->gameObject()->activeSelf());
    EXPECT_TRUE(Tutorial_Manager::TutorialOverBool());
    EXPECT_FALSE(Game::Character::CharacterController::FactionsManager::ignoreCrime);
    EXPECT_EQ(Lines("tutorialComplete"), 1);
    Press("ShootRope");
    EXPECT_EQ(Lines("tutorialComplete"), 1) << "once";
}

TEST_F(TutorialManagerTest, SkippedItStaysAtItsStep) {
    // The flag is set after the tutorial has started, so it has to hold back one that is already
    // waiting for the look. The input of 1.0 is far over the 0.01 limit, which leaves the flag as
    // the only reason to stay at 0.
    tutorial->skipTutorial = true;
    Axis("Horizontal_R", 1.0f);
    EXPECT_EQ(tutorial->TutorialState, 0);
    // A long wait shows that no timer moves a skipped tutorial on either.
    RunFor(30.0);
    EXPECT_EQ(tutorial->TutorialState, 0);
    EXPECT_FALSE(Tutorial_Manager::TutorialOverBool());
}

TEST_F(TutorialManagerTest, AFightWithoutSpawnPointsIsLoggedAndNothingSpawns) {
    Engine::Testing::LogCapture log;
    // Only the first list is emptied, and that is the one the first fight draws on.
    tutorial->EnemySpawnPoint1.clear();
    PastMove();
    // Longer than the 2.35 s in which a single enemy would have appeared.
    RunFor(3.0);
    EXPECT_TRUE(Enemies().empty());
    EXPECT_TRUE(log.Contains("no enemy spawn points"));
    // The state moves on when an enemy ends, so without one the tutorial stays at the first fight.
    EXPECT_EQ(tutorial->TutorialState, 2);
}

}  // namespace
