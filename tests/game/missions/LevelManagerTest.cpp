// The campaign's level select through the player loop: a fresh profile's buttons, choosing open and locked
// levels, the video's completion opening exactly the chosen level, the selection's scale tweens, the screen
// switches, the unlock walk, and bad levels and badly built buttons.
#include "game/missions/Level_manager.h"

#include "tests/support/TestWorld.h"

#include "game/ads/advertising/ADWRAPPER.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/STATICS.h"
#include "game/interface/menus/UIMainMenu.h"
#include "game/missions/ST_GameManager.h"

#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

using Engine::GameObject;
using Game::GlobalComponent::AppPreferences;
using Game::GlobalComponent::STATICS;
using Game::Missions::Level_manager;
using Game::Missions::ST_GameManager;

namespace {

// Each test gets a hidden screen with four level buttons and a manager already wired to its parts.
// A test prepares preferences or extra buttons first and then calls Open(), so the manager meets
// them when the screen comes up. Clicks are played by calling LevelSelection directly, and a
// finished video by invoking the ad wrapper's static event.
class LevelManagerTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The game manager is a singleton that outlives a test, so its mission number is reset
        // here and again in TearDown.
        ST_GameManager::Instance().mission_no = 0;
        events = CreateObject("EventSystem")->AddComponent<Engine::EventSystems::EventSystem>();
        screen = CreateObject("LevelScreen");
        // Hidden before the manager is added, so its parts can be filled in while the screen is
        // still closed.
        screen->SetActive(false);
        levels = screen->AddComponent<Level_manager>();
        // Button i belongs to the preference key ending in i: index 2 is labelled "03" and uses
        // "CompaignLevelLocked2".
        for (int i = 0; i < 4; ++i) levels->levelButtons.emplace_back(LevelButton(i));
        levels->nextButtons = Part<Engine::UI::Button>("Play");
        levels->userRewardMessageDialog = Part<Engine::UI::Image>("VideoDialog");
        levels->nextScreen = Part<Engine::UI::Image>("Next");
        levels->previousScreen = Part<Engine::UI::Image>("Previous");
    }
    void TearDown() override {
        ST_GameManager::Instance().mission_no = 0;
        TestWorld::TearDown();
    }
    // The order of the children is a contract: 0 is the number text, 1 the state text and 2 the
    // lock object. Text() and Locked() find them by index, so a new child must go after these
    // three.
    Engine::UI::Button* LevelButton(int i) {
        GameObject* object = CreateObject("Level" + std::to_string(i));
        for (const char* child : {"Number", "State"}) CreateObject(child, object)->AddComponent<Engine::UI::Text>();
        CreateObject("Lock", object);
        return object->AddComponent<Engine::UI::Button>();
    }
    template <typename T>
    T* Part(const char* name) {
        GameObject* object = CreateObject(name);
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    // The step lets first-frame work finish before a test looks at the buttons.
    void Open() {
        screen->SetActive(true);
        Step();
    }
    // The child must be 0 or 1; the lock at index 2 carries no Text component.
    Engine::UI::Text* Text(int level, int child) const {
        return levels->levelButtons[static_cast<std::size_t>(level)]->transform()->GetChild(child)->gameObject()->GetComponent<Engine::UI::Text>();
    }
    bool Locked(int level) const { return levels->levelButtons[static_cast<std::size_t>(level)]->transform()->GetChild(2)->gameObject()->activeSelf(); }
    // Takes the base class so that buttons and images can both be asked. Part() creates them
    // hidden, so true means something switched them on during the test.
    static bool Shown(const Engine::Component* c) { return c->gameObject()->activeSelf(); }

    Engine::EventSystems::EventSystem* events = nullptr;
    GameObject* screen = nullptr;
    Level_manager* levels = nullptr;
};

TEST_F(LevelManagerTest, AFreshProfileShowsTheFirstLevelClearedAndTheOthersBehindAVideo) {
    Open();
    // Nothing in the test stored this key, so opening the screen must itself have opened level 0.
    EXPECT_EQ(AppPreferences::GetInt("CompaignLevelLocked0"), STATICS::uniquePrefKey);
    // The label is the index plus one, padded to two digits: 0 gives "01" and 3 gives "04".
    const char* numbers[] = {"01", "02", "03", "04"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Text(i, 0)->text(), numbers[i]);
        EXPECT_EQ(Text(i, 1)->text(), i == 0 ? "Cleard" : "Watch Video");
        EXPECT_EQ(Locked(i), i != 0);
        if (i > 0) {
            // The opaque green is checked for the video levels alone; the colour of level 0 is
            // left open.
            EXPECT_EQ(Text(i, 1)->color(), Engine::Color(0, 1, 0, 1));
        }
    }
}

TEST_F(LevelManagerTest, ChoosingAnOpenLevelKeepsItAndShowsPlay) {
    // Stored before Open() because the state text is filled in when the screen opens. A level
    // counts as open when its key holds uniquePrefKey.
    AppPreferences::SetInt("CompaignLevelLocked2", STATICS::uniquePrefKey);
    Open();
    EXPECT_EQ(Text(2, 1)->text(), "Cleard");
    // Capturing starts after opening, so the line looked for below has to come from
    // LevelSelection.
    Engine::Testing::LogCapture log;
    levels->LevelSelection(2);
    // The choice is kept in two places, the singleton for the running game and the "LevelSelected"
    // preference; both must agree.
    EXPECT_EQ(ST_GameManager::Instance().mission_no, 2);
    EXPECT_EQ(AppPreferences::GetInt("LevelSelected"), 2);
    EXPECT_TRUE(Shown(levels->nextButtons.Get()));
    EXPECT_FALSE(Shown(levels->userRewardMessageDialog.Get()));
    EXPECT_TRUE(log.Contains("CompaignLevelLocked2: " + std::to_string(STATICS::uniquePrefKey)));

    // LoadGame moves on from a chosen level: it shows the next screen and hides both the play
    // button and the level screen itself.
    levels->LoadGame();
    EXPECT_TRUE(Shown(levels->nextScreen.Get()));
    EXPECT_FALSE(Shown(levels->nextButtons.Get()));
    EXPECT_FALSE(screen->activeSelf());
}

TEST_F(LevelManagerTest, ALockedLevelAsksForAVideoWhoseCompletionOpensExactlyThatLevel) {
    Open();
    // Choosing the open level 0 first brings up the play button, so the check after choosing level
    // 3 shows that a locked choice takes it away again.
    levels->LevelSelection(0);
    levels->LevelSelection(3);
    EXPECT_FALSE(Shown(levels->nextButtons.Get()));
    EXPECT_TRUE(Shown(levels->userRewardMessageDialog.Get()));
    EXPECT_EQ(ST_GameManager::Instance().mission_no, 0) << "a locked level is not chosen";
    EXPECT_EQ(AppPreferences::GetInt("LevelSelected"), 0);

    // The old facade has no video: asking changes nothing.
    levels->WatchRewardedVideo();
    Step();
    EXPECT_TRUE(Locked(3));

    // The event carries no level, so the screen has to open the one it remembered from
    // LevelSelection(3).
    Game::Ads::ADWRAPPER::OnRewardedAdCompleteEvent.Invoke();
    EXPECT_EQ(AppPreferences::GetInt("CompaignLevelLocked3"), STATICS::uniquePrefKey);
    // Levels 1 and 2 lie between the open level and the chosen one; they must stay closed, so a
    // completion does not open everything up to 3.
    EXPECT_NE(AppPreferences::GetInt("CompaignLevelLocked1"), STATICS::uniquePrefKey);
    EXPECT_NE(AppPreferences::GetInt("CompaignLevelLocked2"), STATICS::uniquePrefKey);
    // A level opened while the screen is up reads "Open", whereas one found open when the screen
    // appears reads "Cleard".
    EXPECT_EQ(Text(3, 1)->text(), "Open");
    EXPECT_FALSE(Locked(3));
    EXPECT_TRUE(Locked(2));
    // The completion also chooses the level, moving the mission number from 0 to 3 without a
    // second click.
    EXPECT_EQ(ST_GameManager::Instance().mission_no, 3);
    EXPECT_EQ(AppPreferences::GetInt("LevelSelected"), 3);
    EXPECT_TRUE(Shown(levels->nextButtons.Get()));
    EXPECT_FALSE(Shown(levels->userRewardMessageDialog.Get()));

    // A hidden screen no longer listens.
    screen->SetActive(false);
    // Level 1 exists and is still locked, so a listener left behind by the hidden screen would
    // open it and fail the check below.
    levels->tempLevelNum = 1;
    Game::Ads::ADWRAPPER::OnRewardedAdCompleteEvent.Invoke();
    EXPECT_NE(AppPreferences::GetInt("CompaignLevelLocked1"), STATICS::uniquePrefKey);
}

TEST_F(LevelManagerTest, TheSelectedButtonGrowsAndThePreviousOneShrinksBack) {
    Open();
    Engine::Transform* first = levels->levelButtons[1]->transform();
    Engine::Transform* second = levels->levelButtons[2]->transform();
    // The event system's selection is set to the same button before each LevelSelection call, so
    // the selected object and the level number agree.
    events->SetSelectedGameObject(first->gameObject());
    levels->LevelSelection(1);
    // The check is on the settled scale, so the run is long enough for the tween to finish.
    RunFor(1.1);
    EXPECT_NEAR(first->localScale().x, 1.15f, 1e-4f);
    events->SetSelectedGameObject(second->gameObject());
    levels->LevelSelection(2);
    RunFor(1.1);
    EXPECT_NEAR(first->localScale().x, 1.0f, 1e-4f);
    // The shrink's end scale is pinned on z as well: z ends at 0 while x ends at 1.
    EXPECT_NEAR(first->localScale().z, 0.0f, 1e-4f);
    EXPECT_NEAR(second->localScale().y, 1.15f, 1e-4f);
    EXPECT_EQ(levels->lastSelectedObj.Get(), second->gameObject());
}

TEST_F(LevelManagerTest, TheUnlockWalkOpensTheFirstClosedLevelUpToTheMissionNumber) {
    Open();
    AppPreferences::SetInt("CompaignLevelLocked1", STATICS::uniquePrefKey);
    // Opening the screen opened level 0 and the line above opened level 1. With the limit at 3 the
    // walk passes 0 and 1, opens 2, stops there and sets the mission number to 2, so level 3 stays
    // closed.
    ST_GameManager::Instance().mission_no = 3;
    levels->SetUnlockedLevels();
    EXPECT_EQ(AppPreferences::GetInt("CompaignLevelLocked2"), STATICS::uniquePrefKey);
    EXPECT_NE(AppPreferences::GetInt("CompaignLevelLocked3"), STATICS::uniquePrefKey);
    EXPECT_EQ(ST_GameManager::Instance().mission_no, 2);
    // Levels 0 to 2 open: nothing changes.
    levels->SetUnlockedLevels();
    // The mission number is now 2, so the walk ends at level 2 and must not reach the closed level
    // 3 beyond it.
    EXPECT_NE(AppPreferences::GetInt("CompaignLevelLocked3"), STATICS::uniquePrefKey);
    EXPECT_EQ(ST_GameManager::Instance().mission_no, 2);

    // The static call needs no screen: it copies the stored selection into the mission number,
    // here replacing 2 with 1.
    AppPreferences::SetInt("LevelSelected", 1);
    Level_manager::zCurrentMissionProgress();
    EXPECT_EQ(ST_GameManager::Instance().mission_no, 1);
}

TEST_F(LevelManagerTest, LevelsOffTheScreenAndButtonsWithoutTheirPartsAreLoggedNotFollowed) {
    // A fifth button, index 4, without any of the three children. It is added before Open() so
    // that the screen meets it while filling in its labels.
    GameObject* bare = CreateObject("Bare");
    levels->levelButtons.emplace_back(bare->AddComponent<Engine::UI::Button>());
    Engine::Testing::LogCapture log;
    Open();
    EXPECT_TRUE(log.Contains("level button 4 lacks", Engine::LogLevel::Error));
    // With five buttons the valid levels are 0 to 4. The values tried are one below the range, one
    // just past its end and one far outside.
    for (int level : {-1, 5, 99}) {
        levels->LevelSelection(level);
        EXPECT_EQ(ST_GameManager::Instance().mission_no, 0);
        EXPECT_FALSE(Shown(levels->userRewardMessageDialog.Get()));
    }
    // One error for each of the three bad levels; button 4's missing parts are reported with a
    // different message.
    EXPECT_EQ(log.Count("no level", Engine::LogLevel::Error), 3);
    // A completion while a bad level is remembered opens nothing.
    levels->tempLevelNum = 99;
    Game::Ads::ADWRAPPER::OnRewardedAdCompleteEvent.Invoke();
    // HasKey is stricter than comparing the value: no entry of any kind may be written for a level
    // that does not exist.
    EXPECT_FALSE(AppPreferences::HasKey("CompaignLevelLocked99"));
}

TEST_F(LevelManagerTest, TheMenusModeChoiceIsStoredUnderMode) {
    auto* menu = CreateObject("MainMenu")->AddComponent<Game::UI::UIMainMenu>();
    // A string preference that was not stored reads as empty.
    EXPECT_EQ(AppPreferences::GetString("Mode"), "");
    // Sent by name, with the argument as a string, and then called directly below; both ways must
    // end in the same preference.
    menu->SendMessage("SelectMode", std::string("Compaign"));
    EXPECT_EQ(AppPreferences::GetString("Mode"), "Compaign");
    menu->SelectMode("FreeRoam");
    EXPECT_EQ(AppPreferences::GetString("Mode"), "FreeRoam");
}

}  // namespace
