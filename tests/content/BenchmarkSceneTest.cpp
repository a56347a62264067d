// The first-run benchmark as the player meets it: "PerformanceScene" runs its three groups (frame rate, processor,
// 40 props) under a progress bar and the device's memory, stores the level it earns, marks itself done and goes
// to the menu; a device of 512 MB gets the result panel, whose buttons lead to the menu or the bonus game.
#include "content/ContentRegistry.h"

#include "tests/support/TestWorld.h"

#include "game/foundation/AppPreferences.h"
#include "game/foundation/BaseProfile.h"
#include "game/interface/quality/InstantiateTest.h"
#include "game/interface/quality/PerformanceScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

using Game::GlobalComponent::AppPreferences;
using Game::GlobalComponent::BaseProfile;
using Game::GlobalComponent::PerformanceScene;

namespace {

// Loads the benchmark scene with a chosen amount of device memory and steps the world until
// another scene is active or the time is up. The memory belongs to the global service settings, so
// each test sets it before the scene loads; SetUp keeps the old settings and TearDown puts them
// back, or the next test would run on the wrong device. Outcomes are read from the active scene's
// name, the panel and the stored profile.
class BenchmarkScene : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        saved_ = Engine::Services::settings();
        Content::RegisterAll();
    }
    void TearDown() override {
        Engine::Services::SetSettings(saved_);
        TestWorld::TearDown();
    }
    void SetMemory(int megabytes) {
        Engine::ServiceSettings s = Engine::Services::settings();
        s.device.systemMemoryMB = megabytes;
        Engine::Services::SetSettings(s);
    }
    static std::string Active() { return Engine::SceneManager::GetActiveScene().name(); }
    // Both stores must agree: a missing preference reads as 0 and a missing profile value as
    // false, so half a mark counts as not done.
    static bool Marked() {
        return AppPreferences::GetInt("firstTimePerformance123", 0) == 10 && BaseProfile::ResolveValue("PerformanceDetected", false);
    }
    // Stops at the first step that finds the scene active. Running out of time is not reported
    // here, so callers check Active() again afterwards.
    void RunUntilActive(const std::string& scene, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep) && Active() != scene; ++i) Step();
    }
    // Gives the first button of that name, or null if there is none; callers assert on it before
    // they invoke the click.
    static Engine::UI::Button* ButtonNamed(const std::string& name) {
        for (auto* button : Engine::Object::FindObjectsOfType<Engine::UI::Button>(true))
            if (button->gameObject()->name() == name) return button;
        return nullptr;
    }

private:
    Engine::ServiceSettings saved_;
};

}  // namespace

TEST_F(BenchmarkScene, ThreeGroupsRunUnderTheProgressThenTheMenuComesWithTheLevelStored) {
    SetMemory(2500);
    Engine::SceneManager::LoadSceneImmediate("PerformanceScene");
    auto* scene = Engine::Object::FindObjectOfType<PerformanceScene>();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->TestGroups.size(), 3u);
    EXPECT_EQ(scene->TestGroups[2].PerformanceTests.front()->GetComponent<Game::GlobalComponent::InstantiateTest>()->InstantiateObjectsCount, 40);
    // One second is early enough that the groups are still running, yet late enough for the
    // progress to have left 0%.
    RunFor(1.0);
    EXPECT_EQ(scene->Test->text(), "Memory: 2500 MB");
    EXPECT_NE(scene->ProgressText->text(), "0%");
    EXPECT_FALSE(scene->ResultPanel->activeSelf());
    RunUntilActive("MainMenu", 10.0);
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_TRUE(Marked());
    const int level = BaseProfile::GetValue<int>("QualityLevel");
    // A range rather than one value, as the level is earned by the run; 6 is also what the 512 MB
    // device gets in the next test.
    EXPECT_GE(level, 6);
    EXPECT_LE(level, 9);
}

TEST_F(BenchmarkScene, A512MegabyteDeviceGetsTheResultPanelAndPlaysAnyway) {
    SetMemory(512);
    Engine::SceneManager::LoadSceneImmediate("PerformanceScene");
    RunFor(0.5);
    auto* scene = Engine::Object::FindObjectOfType<PerformanceScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->ResultPanel->activeSelf());
    // The level is already stored while the panel is up, but the two marks are not: they come with
    // the choice to play anyway.
    EXPECT_EQ(BaseProfile::GetValue<int>("QualityLevel"), 6);
    EXPECT_FALSE(Marked());
    // Two more seconds show that the panel waits for a button and does not move on by itself.
    RunFor(2.0);
    EXPECT_EQ(Active(), "PerformanceScene") << "no scene is loaded";
    Engine::UI::Button* playAnyway = ButtonNamed("Play anyway");
    ASSERT_NE(playAnyway, nullptr);
    playAnyway->onClick().Invoke();
    RunUntilActive("MainMenu", 5.0);
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_TRUE(Marked());
}

TEST_F(BenchmarkScene, TheBonusGameIsFreeFlowCombatAndMarksNothing) {
    SetMemory(512);
    Engine::SceneManager::LoadSceneImmediate("PerformanceScene");
    RunFor(0.5);
    Engine::UI::Button* bonus = ButtonNamed("Bonus game");
    ASSERT_NE(bonus, nullptr);
    bonus->onClick().Invoke();
    RunUntilActive("FreeFlowCombat", 5.0);
    EXPECT_EQ(Active(), "FreeFlowCombat");
    // Leaving for the bonus game stores neither mark, so the benchmark still counts as not done.
    EXPECT_FALSE(Marked());
}
