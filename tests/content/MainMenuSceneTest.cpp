// The placeholder menu: its Play button lets the held gameplay load finish; its campaign choice.
#include "content/ContentRegistry.h"

#include "tests/content/BenchmarkDone.h"
#include "tests/content/DrawnFrames.h"
#include "tests/content/UltraQuality.h"
#include "tests/support/InputDriver.h"
#include "tests/support/TestWorld.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Text.h"

#include "game/foundation/AppPreferences.h"
#include "game/foundation/MApplication.h"
#include "game/missions/Level_manager.h"
#include "game/missions/ST_GameManager.h"
#include "game/interface/menus/LevelButtonController.h"
#include "game/interface/menus/LevelSelectManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

class MainMenuScene : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        BenchmarkDone::Store();
        Engine::SceneManager::LoadSceneImmediate("MainMenu");
        Step(5);
    }
    static std::string Active() { return Engine::SceneManager::GetActiveScene().name(); }
};

}  // namespace

TEST_F(MainMenuScene, HoldsTheGameplaySceneUntilPlayIsTapped) {
    RunFor(3.0);
    EXPECT_EQ(Active(), "MainMenu");

    Engine::Testing::InputDriver input;
    input.Tap({Engine::Screen::width() / 2.0f, Engine::Screen::height() / 2.0f});
    RunFor(3.0);
    // The gameplay scene's navigation mesh builds on the job workers: frames go on until it is done.
    for (int frame = 0; frame < 20000 && Active() != "GamePlay"; ++frame) {
        Step();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    EXPECT_EQ(Active(), "GamePlay");
}

// At the keyboard the focused Play button answers Return and Space (and a key it does not know does nothing).
TEST_F(MainMenuScene, ReturnOrSpacePressesTheFocusedPlayButton) {
    struct Case {
        Engine::KeyCode key;
        bool plays;
    };
    for (const Case c : {Case{Engine::KeyCode::F, false}, Case{Engine::KeyCode::Return, true}, Case{Engine::KeyCode::Space, true}}) {
        SCOPED_TRACE(static_cast<int>(c.key));
        Engine::SceneManager::LoadSceneImmediate("MainMenu");
        Step(5);
        Engine::Testing::InputDriver().PressKey(c.key);
        for (int frame = 0; frame < 20000 && Active() != "GamePlay" && (c.plays || frame < 150); ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        EXPECT_EQ(Active(), c.plays ? "GamePlay" : "MainMenu");
    }
}

TEST_F(MainMenuScene, ATapBesideTheButtonStartsNothing) {
    Engine::Testing::InputDriver input;
    input.Tap({20.0f, 20.0f});
    RunFor(3.0);
    EXPECT_EQ(Active(), "MainMenu");
}

// The Play label at its set size: 48 on the menu's canvas, whose scale at 1280 x 720 is 2/3, so one em is 32
// screen pixels and "Play" reaches from the top of its l to the bottom of its y, about one em.
class MainMenuLook : public Engine::Testing::TestWorld {};

TEST_F(MainMenuLook, ThePlayLabelIsDrawnAtItsSize) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    // The menu applies the stored quality: drawn at the level a desktop's benchmark stores.
    UltraQuality::Store();
    BenchmarkDone::Store();
    Content::RegisterAll();
    Engine::SceneManager::LoadSceneImmediate("MainMenu");
    Step(3);
    const auto frame = DrawnFrames::Capture("menu-label.png", [&] { Step(1); });
    ASSERT_TRUE(frame.has_value());
    // Rows of the button (white, centred, 240 x 80 on the screen) holding the label's dark pixels.
    int top = -1, bottom = -1;
    for (int y = 320; y < 400; ++y)
        for (int x = 540; x < 740; ++x)
            if (frame->At(x, y).r < 128) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    ASSERT_GE(top, 0) << "no label drawn";
    EXPECT_NEAR(bottom - top + 1, 32, 3);
}

// The level select: ten levels, level 1 open on a fresh profile; a level pressed becomes the current level and
// "GamePlay" comes in behind the loading panel.
TEST_F(MainMenuScene, TheLevelSelectListsTenLevelsAndAPressedOneLoadsGamePlay) {
    Engine::GameObject* open = Engine::GameObject::Find("Levels");
    ASSERT_NE(open, nullptr);
    open->GetComponent<Engine::UI::Button>()->Press();
    Step();
    auto* levels = Engine::FindObjectOfType<Game::UI::LevelSelectManager>(true);
    ASSERT_NE(levels, nullptr);
    std::vector<Game::UI::LevelButtonController*> buttons;
    for (int i = 0; i < levels->transform()->childCount(); ++i)
        buttons.push_back(levels->transform()->GetChild(i)->gameObject()->GetComponent<Game::UI::LevelButtonController>());
    ASSERT_EQ(buttons.size(), 10u);
    EXPECT_TRUE(buttons[0]->Button->interactable());
    EXPECT_FALSE(buttons[1]->Button->interactable());
    EXPECT_EQ(buttons[0]->Stars.size(), 3u);
    buttons[0]->Button->Press();
    EXPECT_EQ(Game::GlobalComponent::MApplication::CurrentLevel(), 1);
    for (int frame = 0; frame < 20000 && Active() != "GamePlay"; ++frame) {
        Step();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    EXPECT_EQ(Active(), "GamePlay");
}

// The campaign choice: its button stores the campaign's mode for "GamePlay" and opens the campaign's levels,
// level 01 open ("Cleard") on a fresh profile and the others behind a video; an open level chosen shows the
// play button, which loads "GamePlay"; a locked one opens the video dialog, whose Close shuts it.
TEST_F(MainMenuScene, TheCampaignChoiceStoresItsModeAndOffersTheCampaignLevels) {
    Engine::GameObject* campaign = Engine::GameObject::Find("Campaign");
    ASSERT_NE(campaign, nullptr);
    campaign->GetComponent<Engine::UI::Button>()->Press();
    Step(2);
    EXPECT_EQ(Game::GlobalComponent::AppPreferences::GetString("Mode"), "Compaign");
    auto* levels = Engine::FindObjectOfType<Game::Missions::Level_manager>();
    ASSERT_NE(levels, nullptr) << "the campaign's levels show";
    ASSERT_EQ(levels->levelButtons.size(), 5u);
    const auto text = [&](int level, int child) {
        return levels->levelButtons[static_cast<std::size_t>(level)]->transform()->GetChild(child)->gameObject()->GetComponent<Engine::UI::Text>()->text();
    };
    EXPECT_EQ(text(0, 0), "01");
    EXPECT_EQ(text(0, 1), "Cleard");
    EXPECT_EQ(text(4, 0), "05");
    EXPECT_EQ(text(4, 1), "Watch Video");

    levels->levelButtons[3]->Press();
    Step();
    EXPECT_TRUE(levels->userRewardMessageDialog->gameObject()->activeSelf());
    EXPECT_FALSE(levels->nextButtons->gameObject()->activeSelf());
    Engine::GameObject::Find("Close")->GetComponent<Engine::UI::Button>()->Press();
    Step();
    EXPECT_FALSE(levels->userRewardMessageDialog->gameObject()->activeSelf());

    levels->levelButtons[0]->Press();
    Step();
    EXPECT_EQ(Game::Missions::ST_GameManager::Instance().mission_no, 0);
    ASSERT_TRUE(levels->nextButtons->gameObject()->activeSelf());
    levels->nextButtons->Press();
    for (int frame = 0; frame < 20000 && Active() != "GamePlay"; ++frame) {
        Step();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    EXPECT_EQ(Active(), "GamePlay");
}
