// The main menu's driver: launches counted, the mode choice, the screen steps with their interstitial, the
// difficulty screen and the start of the game.
#include "tests/game/ads/AdsWorld.h"

#include "game/foundation/ADV_Async_Load.h"
#include "game/foundation/AppPreferences.h"
#include "game/interface/UniversalYesNoPanel.h"
#include "game/interface/menus/DifficultyLevelMenu.h"
#include "game/interface/menus/MoreLinks.h"
#include "game/interface/menus/UIMainMenu.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Game::GlobalComponent::AppPreferences;
using Game::UI::UIMainMenu;

// Builds a complete main menu out of named objects, which the tests then drive by calling the
// button handlers and advancing time. Results are mostly read by looking the objects up by name,
// so the names given in MakeMenu and those passed to Shown have to match. The ads base class
// supplies the interstitial and analytics helpers that some tests use. Preferences carry the
// launch count and the difficulty between menus, so they outlive any one menu object.
class UIMainMenuTest : public AdsTest::AdsWorld {
protected:
    UIMainMenu* MakeMenu() {
        Engine::GameObject* object = CreateObject("MainMenu");
        // The object stays inactive until every field is set, so the menu first becomes active
        // with all its screens in place.
        object->SetActive(false);
        menu = object->AddComponent<UIMainMenu>();
        // The flag sets the panel's starting state: only the menu panel begins visible, so a later
        // change in the others comes from the menu's own calls.
        auto panel = [&](const char* name, bool shown) {
            auto* image = CreateObject(name)->AddComponent<Engine::UI::Image>();
            image->gameObject()->SetActive(shown);
            return image;
        };
        menu->menuPanel = panel("Menu", true);
        menu->modePanel = panel("Modes", false);
        menu->levelSelection = panel("Levels", false);
        menu->characterSelection = panel("Characters", false);
        auto object_ = [&](const char* name, bool shown) {
            Engine::GameObject* o = CreateObject(name);
            o->SetActive(shown);
            objects.push_back(o);
            return o;
        };
        menu->_mainMenu = object_("MainMenuCanvas", true);
        menu->_customizationCanvas = object_("CustomizationCanvas", false);
        menu->mainCamera = object_("MenuCamera", true);
        menu->playerPKG = object_("PlayerPKG", false);
        menu->customzationPanel = object_("CustomizationPanel", true);
        menu->capePanel = object_("CapePanel", false);
        // The field names here are spelled as the menu class declares them; the strings beside
        // them are the names that Shown looks for.
        menu->diffcultyPanel = object_("DifficultyPanel", false);
        menu->goToCustomzaitonButton = object_("ToCustomization", true);
        menu->backToExitButton = object_("Exit", true);
        menu->goToCapeButton = object_("ToCape", false);
        menu->backToMainMenuButton = object_("BackToMenu", false);
        menu->goToDiffcultyButton = object_("ToDifficulty", false);
        menu->backToCustomizationButton = object_("BackToCustomization", false);
        menu->backToCapSelectionButton = object_("BackToCape", false);
        menu->startGameButton = object_("Start", false);
        cover = CreateObject("Black")->AddComponent<Engine::CanvasGroup>();
        // The cover begins inactive and fully transparent, so the tests can see the menu both
        // switch it on and fade it in.
        cover->gameObject()->SetActive(false);
        cover->SetAlpha(0.0f);
        menu->BlackImage = cover;
        object->SetActive(true);
        return menu;
    }
    // Relies on Find passing over inactive objects: Modes exists from the start, yet it must read
    // as not shown until it is opened. Two live objects with the same name would make the answer
    // ambiguous.
    static bool Shown(const char* name) { return Engine::GameObject::Find(name) != nullptr; }
    UIMainMenu* menu = nullptr;
    Engine::CanvasGroup* cover = nullptr;
    std::vector<Engine::GameObject*> objects;
};

TEST_F(UIMainMenuTest, EachStartOfTheMenuCountsALaunch) {
    for (int start = 1; start <= 3; ++start) {
        UIMainMenu* m = MakeMenu();
        Step();
        EXPECT_EQ(m->appLaunchCount, start);
        // The menu is destroyed between rounds, so a count that goes on to 2 and 3 can only come
        // from the stored preference.
        Engine::DestroyImmediate(m->gameObject());
    }
    EXPECT_EQ(AppPreferences::GetInt(UIMainMenu::AppLaunchCountKey), 3);
}

TEST_F(UIMainMenuTest, LeavingTheCharacterChoiceReturnsToTheLevelsForAnyModeContainingTheCampaign) {
    struct Case {
        const char* mode;
        bool levels;
    };
    MakeMenu();
    // The mode is matched as a substring with case respected: MyCompaign2 counts as the campaign,
    // while compaign and the empty string do not. The spelling is part of the match.
    for (const Case c : {Case{"Compaign", true}, Case{"MyCompaign2", true}, Case{"FreeRoam", false}, Case{"compaign", false}, Case{"", false}}) {
        SCOPED_TRACE(c.mode);
        menu->SelectMode(c.mode);
        menu->OpenMode();
        EXPECT_TRUE(Shown("Modes"));
        EXPECT_FALSE(Shown("Menu"));
        menu->OpenLevelSelection();
        EXPECT_TRUE(Shown("Characters")) << "whatever the mode";
        // Closing the character choice is where the mode matters: Compaign leads to Levels,
        // FreeRoam back to Modes, and exactly one of the two may be visible.
        menu->CloseCharacterSelection();
        EXPECT_FALSE(Shown("Characters"));
        EXPECT_EQ(Shown("Levels"), c.levels);
        EXPECT_EQ(Shown("Modes"), !c.levels);
        // The same menu serves all cases, so both possible results are hidden by hand. Otherwise
        // Levels, left open by a campaign case, would still be visible when FreeRoam expects it
        // hidden.
        menu->levelSelection->gameObject()->SetActive(false);
        menu->modePanel->gameObject()->SetActive(false);
    }
}

TEST_F(UIMainMenuTest, TheScreenStepsSwapTheScreensBehindTheCover) {
    MakeMenu();
    Step();
    menu->OpenCustomization();
    EXPECT_FALSE(Shown("ToCustomization")) << "the leaving screen's buttons hide at once";
    EXPECT_FALSE(Shown("Exit"));
    EXPECT_TRUE(cover->gameObject()->activeSelf());
    // At 1.0 s the cover is practically opaque but the swap at 1.1 s has not happened. The next
    // 0.2 s brings the total to 1.2 s, just past it.
    RunFor(1.0);
    EXPECT_NEAR(cover->alpha(), 1.0f, 0.05f);
    EXPECT_TRUE(Shown("MainMenuCanvas")) << "nothing swapped before 1.1 s";
    RunFor(0.2);
    EXPECT_FALSE(Shown("MainMenuCanvas"));
    EXPECT_FALSE(Shown("MenuCamera"));
    EXPECT_TRUE(Shown("CustomizationCanvas"));
    EXPECT_TRUE(Shown("PlayerPKG"));
    EXPECT_TRUE(Shown("ToCape"));

    menu->GoToCapSelection();
    // Each step waits for its own 1.1 s swap, so the test runs 1.2 s before it checks or calls the
    // next one.
    RunFor(1.2);
    EXPECT_TRUE(Shown("CapePanel"));
    EXPECT_FALSE(Shown("CustomizationPanel"));
    menu->GoToDifficulty();
    RunFor(1.2);
    EXPECT_TRUE(Shown("DifficultyPanel"));
    EXPECT_TRUE(Shown("Start"));
    menu->BackToCapePanel();
    RunFor(1.2);
    EXPECT_TRUE(Shown("CapePanel"));
    menu->BackToCustomziation();
    RunFor(1.2);
    EXPECT_TRUE(Shown("CustomizationPanel"));
    EXPECT_NEAR(cover->alpha(), 1.0f, 0.05f) << "the cover stays inside the customisation";
    menu->BackToMenu();
    RunFor(1.2);
    EXPECT_TRUE(Shown("MainMenuCanvas"));
    EXPECT_TRUE(Shown("ToCustomization"));
    // The uncovering follows the swap: 2.3 s after BackToMenu the cover is transparent again.
    RunFor(1.1);
    EXPECT_NEAR(cover->alpha(), 0.0f, 0.05f) << "only the way back to the menu uncovers";
}

TEST_F(UIMainMenuTest, TheCapeScreenShowsAnInterstitialOnlyTheFirstTime) {
    MakeAdObject();
    MakeMenu();
    Step();
    ads->LoadAdmobInter();
    // A negative result means the interstitial was not ready within 3 s. The test stops there,
    // since nothing after it would mean anything.
    ASSERT_GE(SecondsUntil([&] { return inter->isReady(); }, 3.0), 0.0);
    menu->GoToCapSelection();
    Step();
    EXPECT_TRUE(FullScreen());
    EXPECT_TRUE(menu->interShown);
    // Runs past the closing time, so the first interstitial is gone and cannot be mistaken for a
    // second one.
    RunFor(kClose + 1.5);
    ASSERT_FALSE(FullScreen());
    // A second interstitial is loaded on purpose. Without it the final check would pass merely
    // because there was nothing to show.
    ads->LoadAdmobInter();
    ASSERT_GE(SecondsUntil([&] { return inter->isReady(); }, 3.0), 0.0) << "an interstitial is there to show";
    menu->BackToCustomziation();
    // Lets the way back finish its swap before the cape screen is entered again.
    RunFor(1.2);
    menu->GoToCapSelection();
    Step();
    EXPECT_FALSE(FullScreen()) << "once per menu";
}

// "shDiffMode" 1 is hard; any other value logs easy, though the hard button has the focus for every value but 0.
TEST_F(UIMainMenuTest, TheStartLogsTheStoredDifficultyAndLetsThePlaySceneIn) {
    struct Case {
        int stored;
        const char* logged;
        bool hardFocused;
    };
    UseAnalytics();
    auto* events = CreateObject("EventSystem")->AddComponent<Engine::EventSystems::EventSystem>();
    // The value 2 separates the two rules: the focus goes to the hard button, yet the logged event
    // is the easy one.
    for (const Case c : {Case{0, "gameDiff_Easy", false}, Case{1, "gameDiff_Hard", true}, Case{2, "gameDiff_Easy", true}}) {
        SCOPED_TRACE(c.stored);
        // The preference is stored before the screen becomes active, because the screen picks its
        // focused button from it on activation.
        AppPreferences::SetInt(UIMainMenu::DifficultyKey, c.stored);
        Engine::GameObject* screen = CreateObject("Difficulty");
        screen->SetActive(false);
        auto* difficulty = screen->AddComponent<Game::UI::DifficultyLevelMenu>();
        difficulty->buttonEasy = CreateObject("Easy", screen)->AddComponent<Engine::UI::Button>();
        difficulty->buttonHard = CreateObject("Hard", screen)->AddComponent<Engine::UI::Button>();
        screen->SetActive(true);
        EXPECT_EQ(events->currentSelectedGameObject(), (c.hardFocused ? difficulty->buttonHard : difficulty->buttonEasy)->gameObject());

        MakeMenu();
        auto* loader = CreateObject("Loader")->AddComponent<Game::GlobalComponent::ADV_Async_Load>();
        menu->advSyncLoader = loader;
        // The easy event is logged in two of the three rounds, so the check compares with the
        // count just before the click instead of a fixed total.
        const int before = EventCount(c.logged);
        menu->finalNextSceneBtn();
        EXPECT_EQ(EventCount(c.logged), before + 1);
        EXPECT_TRUE(loader->startFlag);
        Engine::DestroyImmediate(screen);
        Engine::DestroyImmediate(menu->gameObject());
        Engine::DestroyImmediate(loader->gameObject());
    }
    Game::UI::DifficultyLevelMenu picker;
    // The loop left 2 in the preference, so reading 1 afterwards shows that selectMode wrote it.
    picker.selectMode(1);
    EXPECT_EQ(AppPreferences::GetInt(UIMainMenu::DifficultyKey), 1);
}

TEST_F(UIMainMenuTest, AnsweringNoToTheQuitQuestionLeavesTheMenuAsItWas) {
    // The menu is given no reference to this dialog; CloseApplication has to reach it by itself,
    // so it must exist before the call.
    auto* dialog = CreateObject("Dialog")->AddComponent<Game::UI::UniversalYesNoPanel>();
    dialog->Content = Engine::RectTransform::Create("Content");
    dialog->Content->gameObject()->SetActive(false);
    dialog->MessageText = CreateWith<Engine::UI::Text>("Message");
    dialog->YesButton = CreateWith<Engine::UI::Button>("Yes");
    dialog->NoButton = CreateWith<Engine::UI::Button>("No");
    MakeMenu();
    menu->CloseApplication();
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->MessageText->text(), "Are you sure you want to quit?");
    dialog->NoClick();
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_FALSE(Engine::Application::isQuitting());
    EXPECT_TRUE(Shown("Menu"));
}

TEST_F(UIMainMenuTest, TheLinkButtonsOpenTheStorePageAndTheirSetPages) {
    std::vector<std::string> opened;
    const auto watch = Engine::Application::urlOpened().Add([&](const std::string& url) { opened.push_back(url); });
    MakeMenu();
    menu->RateUs();
    Game::UI::MoreLinks links;
    links.moreGamesLink = "market://search?q=pub:Superhero+Games";
    links.privacyPolicyLink = "https://superhero-games.example/privacy";
    links.moreGames();
    links.privacyPolicy();
    // No address is set for this button, so the call must open nothing: of the four calls only
    // three reach the list.
    links.youtube();
    ASSERT_EQ(opened.size(), 3u);
    // rfind with position 0 is a prefix test. The application id that follows is left unchecked.
    EXPECT_EQ(opened[0].rfind("market://details?id=", 0), 0u);
    EXPECT_EQ(opened[2], links.privacyPolicyLink);
    // The event belongs to the application and outlives the test, while the handler holds a
    // reference to the local list, so it has to be removed.
    Engine::Application::urlOpened().Remove(watch);
}

}  // namespace
