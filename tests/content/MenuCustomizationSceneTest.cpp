// The menu's way into play through the customisation canvas: Customize, the cape screen, the difficulty screen and
// Start, each step behind the black cover; and the menu's benchmark guard.
#include "content/ContentRegistry.h"

#include "tests/support/AnalyticsFolder.h"
#include "tests/content/BenchmarkDone.h"
#include "tests/support/TestWorld.h"

#include "game/ads/analytics/GameUtils.h"
#include "game/foundation/AppPreferences.h"
#include "game/interface/menus/UIMainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using Game::GlobalComponent::AppPreferences;
using Game::UI::UIMainMenu;

// Drives the real "MainMenu" scene by pressing buttons found by name and letting game time run,
// then reads the outcome from the objects on show, the stored preferences and the analytics file.
// A test that wants to stay in the menu calls BenchmarkDone::Store() before LoadMenu(), because
// without that mark the menu leaves for "PerformanceScene".
class MenuCustomizationScene : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        // A fresh folder per test keeps Logged() from counting lines that an earlier test wrote.
        events = Engine::Testing::UseFreshAnalyticsFolder("menu_custom");
        // The flag is static and would outlive the fixture, so TearDown puts it back to false.
        Game::Ads::GameUtils::FIREBASE_INITIALIZED = true;
    }
    void TearDown() override {
        Game::Ads::GameUtils::FIREBASE_INITIALIZED = false;
        TestWorld::TearDown();
    }
    void LoadMenu() {
        Engine::SceneManager::LoadSceneImmediate("MainMenu");
        Step(3);
    }
    static std::string Active() { return Engine::SceneManager::GetActiveScene().name(); }
    // A null from Find counts as hidden, so a misspelt name also passes an EXPECT_FALSE; names
    // checked as hidden are worth checking as shown somewhere too.
    static bool Shown(const char* name) { return Engine::GameObject::Find(name) != nullptr; }
    // A step's button, pressed, and its second half 1.1 s later.
    void Step_(const char* button) {
        Engine::GameObject* object = Engine::GameObject::Find(button);
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // step.
        ASSERT_NE(object, nullptr) << button << " is not shown";
        object->GetComponent<Engine::UI::Button>()->Press();
        // No frame has run since the press, so the hiding has to happen inside the click handler
        // itself.
        EXPECT_FALSE(Shown(button)) << "the leaving screen's buttons hide at once";
        RunFor(UIMainMenu::StepSeconds + 0.1);
    }
    // Starts from the main menu. The order is fixed, since each button is on show only after the
    // step before it.
    void ToTheDifficulty() {
        Step_("Customize");
        Step_("ToCape");
        Step_("ToDifficulty");
    }
    // Needs the menu scene loaded: the object found is used without a null check.
    static float CoverAlpha() {
        return Engine::FindObjectOfType<UIMainMenu>()->BlackImage->alpha();
    }
    // Counts matching lines, not occurrences, so a line holding the text twice adds one. A file
    // that can't be opened gives 0.
    static int Logged(const std::string& text) {
        std::ifstream in(Engine::Analytics::filePath());
        int n = 0;
        for (std::string line; std::getline(in, line);) n += line.find(text) != std::string::npos;
        return n;
    }
    std::filesystem::path events;
};

TEST_F(MenuCustomizationScene, TheStepsSwapTheMenuForTheCustomisationScreensAndBack) {
    BenchmarkDone::Store();
    LoadMenu();
    ASSERT_TRUE(Shown("Customize"));
    EXPECT_FALSE(Shown("CustomizationCanvas"));

    Step_("Customize");
    EXPECT_FALSE(Shown("MenuCanvas"));
    EXPECT_FALSE(Shown("Main Camera")) << "the preview set's camera takes over";
    EXPECT_TRUE(Shown("PreviewCamera"));
    EXPECT_TRUE(Shown("CustomizationPanel"));
    EXPECT_NEAR(CoverAlpha(), 1.0f, 0.05f);

    struct Screen {
        const char* button;
        const char* shown;
        const char* hidden;
        const char* buttons[2];
    };
    // The rows form one walk, there and back, and can't be reordered: each row's button lies on
    // the screen the row before it opened. The cape screen is reached from both sides and must
    // offer the same two buttons each time.
    for (const Screen s : {Screen{"ToCape", "CapePanel", "CustomizationPanel", {"BackToCustomization", "ToDifficulty"}},
                           Screen{"ToDifficulty", "DifficultyPanel", "CapePanel", {"BackToCape", "StartGame"}},
                           Screen{"BackToCape", "CapePanel", "DifficultyPanel", {"BackToCustomization", "ToDifficulty"}},
                           Screen{"BackToCustomization", "CustomizationPanel", "CapePanel", {"BackToMenu", "ToCape"}}}) {
        SCOPED_TRACE(s.button);
        Step_(s.button);
        EXPECT_TRUE(Shown(s.shown));
        EXPECT_FALSE(Shown(s.hidden));
        for (const char* button : s.buttons) EXPECT_TRUE(Shown(button)) << button;
        EXPECT_NEAR(CoverAlpha(), 1.0f, 0.05f) << "black behind the customisation screens";
    }

    Step_("BackToMenu");
    EXPECT_TRUE(Shown("MenuCanvas"));
    EXPECT_TRUE(Shown("Main Camera"));
    EXPECT_FALSE(Shown("CustomizationCanvas"));
    EXPECT_TRUE(Shown("Customize"));
    // The swap is checked first; the cover then gets its fade time plus a small margin before it
    // must be clear.
    RunFor(UIMainMenu::FadeSeconds + 0.1);
    EXPECT_NEAR(CoverAlpha(), 0.0f, 0.05f) << "the way back to the menu uncovers it";
    EXPECT_FALSE(Engine::FindObjectOfType<UIMainMenu>()->BlackImage->blocksRaycasts()) << "the faded cover takes no clicks";
}

// The stored choice has the focus when the screen first shows; "shDiffMode" 1 is hard, any other value easy.
TEST_F(MenuCustomizationScene, TheStoredDifficultyHasTheFocusAndEachButtonStoresItsChoice) {
    BenchmarkDone::Store();
    for (const int stored : {0, 1, 2}) {
        SCOPED_TRACE(stored);
        // Stored before the load, and the menu is loaded anew for each value, because the focus is
        // chosen at the screen's first showing.
        AppPreferences::SetInt(UIMainMenu::DifficultyKey, stored);
        LoadMenu();
        ToTheDifficulty();
        auto* system = Engine::EventSystems::EventSystem::current();
        ASSERT_NE(system, nullptr);
        ASSERT_NE(system->currentSelectedGameObject(), nullptr);
        EXPECT_EQ(system->currentSelectedGameObject()->name(), stored != 0 ? "Hard" : "Easy");
    }
    // The last pass leaves the difficulty screen open and 2 stored, so both 0 and 1 below can only
    // come from these presses. Step_ would not do here, as it expects the pressed button to hide.
    Engine::GameObject::Find("Easy")->GetComponent<Engine::UI::Button>()->Press();
    EXPECT_EQ(AppPreferences::GetInt(UIMainMenu::DifficultyKey), 0);
    Engine::GameObject::Find("Hard")->GetComponent<Engine::UI::Button>()->Press();
    EXPECT_EQ(AppPreferences::GetInt(UIMainMenu::DifficultyKey), 1);
}

TEST_F(MenuCustomizationScene, StartLogsTheEasyDifficultyAndGamePlayComesIn) {
    BenchmarkDone::Store();
    LoadMenu();
    ToTheDifficulty();
    Engine::GameObject::Find("Easy")->GetComponent<Engine::UI::Button>()->Press();
    // Choosing a difficulty logs nothing; the entry is written by the press on Start, and is
    // looked for before another frame runs.
    EXPECT_EQ(Logged("gameDiff_Easy"), 0);
    Engine::GameObject::Find("StartGame")->GetComponent<Engine::UI::Button>()->Press();
    EXPECT_EQ(Logged("gameDiff_Easy"), 1);
    EXPECT_EQ(Logged("gameDiff_Hard"), 0);
    // The gameplay scene's navigation mesh builds on the job workers: frames go on until it is done.
    for (int frame = 0; frame < 20000 && Active() != "GamePlay"; ++frame) {
        Step();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    EXPECT_EQ(Active(), "GamePlay");
}

// A menu visit before the benchmark has detected the device's performance goes back to the benchmark; only the
// benchmark's own profile mark counts, not the plain preference it also writes.
TEST_F(MenuCustomizationScene, WithoutThePerformanceMarkTheMenuReturnsToTheBenchmark) {
    struct Case {
        const char* name;
        bool marked;
        const char* scene;
    };
    // Both cases write the plain preference, so the profile mark is the one difference between
    // them.
    for (const Case c : {Case{"fresh", false, "PerformanceScene"}, Case{"marked", true, "MainMenu"}}) {
        SCOPED_TRACE(c.name);
        // Has to come first: it clears what the previous case left, and run later it would also
        // delete the preference set below.
        AppPreferences::DeleteAll();
        AppPreferences::SetInt("firstTimePerformance123", 10);
        if (c.marked) BenchmarkDone::Store();
        Engine::SceneManager::LoadSceneImmediate("MainMenu");
        Step();
        // One frame is enough to tell the cases apart: unmarked, the first panel must not appear
        // even briefly before the scene changes.
        EXPECT_EQ(Shown("MainPanel"), c.marked) << "the menu's first panel";
        // Time for the unmarked case to change scene, and for the marked one to show that it
        // stays.
        RunFor(1.0);
        EXPECT_EQ(Active(), c.scene);
    }
}

}  // namespace
