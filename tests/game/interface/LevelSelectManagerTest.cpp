// The level select: buttons from the records, level 1 always open, a press loads "GamePlay" half a second later;
// the menu opening on the levels panel.
#include "game/foundation/MApplication.h"
#include "game/interface/LevelsProfile.h"
#include "game/interface/MenuPanelManager.h"
#include "game/interface/menus/LevelButtonController.h"
#include "game/interface/menus/LevelSelectManager.h"
#include "game/interface/menus/MenuPreSetter.h"
#include "tests/game/interface/PanelWorld.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using Game::GlobalComponent::MApplication;
using Game::UI::LevelButtonController;
using Game::UI::LevelInfo;
using Game::UI::LevelSelectManager;
using Game::UI::LevelsProfile;

namespace {

// Builds a level select from a template button and reads the result back through the children of
// its object. Records are written first, because the buttons are made and filled when the
// manager's object is activated. Pressing a button stores the chosen level, opens the loading
// panel at once and loads the scene after a delay. The last test sets a menu state before a second
// component is activated and checks which panel the menu will open first.
class LevelSelectManagerTest : public SoundTesting::PanelWorld {
protected:
    void SetUp() override {
        PanelWorld::SetUp();
        loading = Panel("Loading");
        menu = CreateWith<Game::UI::MenuPanelManager>("Menu");
        Engine::GameObject* prefab = CreateObject("LevelButton");
        // The template is inactive, yet the buttons made from it have to be active, which the
        // first test checks on the tenth one. Its three stars also start off, so a lit star comes
        // from a record.
        prefab->SetActive(false);
        auto* button = prefab->AddComponent<LevelButtonController>();
        button->Button = prefab->AddComponent<Engine::UI::Button>();
        button->LevelText = CreateObject("Number", prefab)->AddComponent<Engine::UI::Text>();
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject* star = CreateObject("Star", prefab);
            star->SetActive(false);
            button->Stars.emplace_back(star);
        }
        template_ = button;
    }
    LevelSelectManager* Make(int count) {
        Engine::GameObject* object = CreateObject("Levels");
        object->SetActive(false);
        auto* levels = object->AddComponent<LevelSelectManager>();
        levels->MenuPanelManager = menu;
        levels->LoadingPanel = loading;
        levels->LevelButtonPrefab = template_;
        levels->LevelsCount = count;
        // The manager gets its panels, template and count before it is activated. Callers read the
        // buttons right after this returns, without running a frame.
        object->SetActive(true);
        return levels;
    }
    // Children are returned in their order under the manager, so index 0 is level 1 and index 3 is
    // level 4.
    std::vector<LevelButtonController*> Buttons(LevelSelectManager* levels) const {
        std::vector<LevelButtonController*> out;
        for (int i = 0; i < levels->transform()->childCount(); ++i)
            out.push_back(levels->transform()->GetChild(i)->gameObject()->GetComponent<LevelButtonController>());
        return out;
    }
    static int Lit(const LevelButtonController* button) {
        int lit = 0;
        for (const auto& star : button->Stars) lit += star->activeSelf() ? 1 : 0;
        return lit;
    }
    Engine::Animator* loading = nullptr;
    Game::UI::MenuPanelManager* menu = nullptr;
    LevelButtonController* template_ = nullptr;
};

TEST_F(LevelSelectManagerTest, AFirstRunOpensOnlyLevelOneAndAFiveStarRecordShowsThree) {
    LevelInfo rich;
    rich.SetIsAvailable(true);
    rich.SetStarsCount(5);
    // Level 3 is recorded with five stars, but a button has three star objects, so three is the
    // most that can be lit. Level 2 has no record and its button stays closed.
    LevelsProfile::SetLevelInfo(3, rich);
    auto buttons = Buttons(Make(10));
    ASSERT_EQ(buttons.size(), 10u);
    EXPECT_TRUE(buttons[0]->Button->interactable());
    EXPECT_EQ(Lit(buttons[0]), 0);
    EXPECT_FALSE(buttons[1]->Button->interactable());
    EXPECT_EQ(Lit(buttons[2]), 3);
    EXPECT_EQ(buttons[9]->LevelText->text(), "10");
    EXPECT_TRUE(buttons[9]->gameObject()->activeSelf());
    // Building the list also writes the record that opens level 1. It does not depend on a button
    // being made, as the test with a count of 0 shows.
    EXPECT_TRUE(LevelsProfile::GetLevelInfo(1).IsAvailable());
}

TEST_F(LevelSelectManagerTest, NoLevelsStillOpensLevelOne) {
    EXPECT_TRUE(Buttons(Make(0)).empty());
    EXPECT_TRUE(LevelsProfile::GetLevelInfo(1).IsAvailable());
}

TEST_F(LevelSelectManagerTest, PressingLevelFourLoadsGamePlayHalfASecondLater) {
    std::string loaded;
    // The registered scene does nothing but set a string, so the moment of loading can be read
    // without a real scene.
    Engine::SceneManager::RegisterScene("GamePlay", [&loaded] { loaded = "GamePlay"; });
    LevelInfo open;
    open.SetIsAvailable(true);
    LevelsProfile::SetLevelInfo(4, open);
    auto buttons = Buttons(Make(5));
    Step();
    buttons[3]->SelectLevel();
    EXPECT_EQ(MApplication::CurrentLevel(), 4);
    EXPECT_EQ(menu->GetCurrentPanel(), loading);
    // After 0.4 s the scene must not be loaded yet, and after 0.6 s in all it must be, which
    // brackets the half second.
    RunFor(0.4);
    EXPECT_EQ(loaded, "");
    RunFor(0.2);
    EXPECT_EQ(loaded, "GamePlay");
}

TEST_F(LevelSelectManagerTest, TheMenuStateLevelsOpensTheLevelsPanelOnce) {
    auto* levelsPanel = Panel("LevelsPanel");
    // The state has to be set before the component's object is activated, because that is when it
    // is read.
    MApplication::SetMenuState(Game::GlobalComponent::Constants::MenuState::Levels);
    Engine::GameObject* object = CreateObject("PreSetter");
    object->SetActive(false);
    auto* setter = object->AddComponent<Game::UI::MenuPreSetter>();
    setter->MenuPanelManager = menu;
    setter->LevelsPanel = levelsPanel;
    object->SetActive(true);
    EXPECT_EQ(menu->FirstOpen.Get(), levelsPanel);
    // The state is used up by the opening, so a later visit to the menu does not go to the levels
    // panel again by itself.
    EXPECT_EQ(MApplication::MenuState(), Game::GlobalComponent::Constants::MenuState::None);
}

}  // namespace
