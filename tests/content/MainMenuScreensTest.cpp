// The main menu's settings and credits as a player uses them, and pictures of the menu, the settings and the roll.
#include "content/ContentRegistry.h"

#include "tests/content/BenchmarkDone.h"
#include "tests/content/DrawnFrames.h"
#include "tests/content/UltraQuality.h"
#include "tests/support/TestWorld.h"

#include "game/foundation/PlayerInfoManager.h"
#include "game/interface/audio/SoundManager.h"
#include "game/interface/menus/CreditsManager.h"
#include "game/interface/quality/QualityManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Game::GlobalComponent::Quality::QualityManager;

// Works the main menu by object name: a test presses buttons and sets sliders and toggles, then
// reads the result from the game's managers or from the scene's own objects. SetUp loads a fresh
// "MainMenu" for each test, and the tests that depend on stored choices or quality load it again.
// Panels have to be opened before their controls are looked up, and closed through their own back
// buttons. The last test captures pictures and checks only that each capture succeeded, not what
// it shows.
class MainMenuScreens : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        BenchmarkDone::Store();
        Engine::SceneManager::LoadSceneImmediate("MainMenu");
        Step(3);
    }
    static Engine::GameObject* Find(const char* name) { return Engine::GameObject::Find(name); }
    // Calls the button's press directly, without pointer input, so position and overlap on the
    // screen play no part. A missing button fails the test but returns only from this helper; the
    // caller's next lines still run. The two frames let the menu react before the caller looks.
    void Press(const char* name) {
        Engine::GameObject* button = Find(name);
        ASSERT_NE(button, nullptr) << name;
        button->GetComponent<Engine::UI::Button>()->Press();
        Step(2);
    }
    // There is no null check here, so the panel holding the slider must be open before the call.
    static Engine::UI::Slider* Slider(const char* name) { return Find(name)->GetComponent<Engine::UI::Slider>(); }
};

TEST_F(MainMenuScreens, TheSettingsStoreQualityViewDistanceTrafficAndMusicForThePlayScene) {
    Press("Settings");
    ASSERT_NE(Find("SettingsPanel"), nullptr);
    EXPECT_FLOAT_EQ(Slider("ViewDistance")->value(), static_cast<float>(QualityManager::FarClipPlane())) << "shows what is stored";
    Press("QualityHigh");
    EXPECT_EQ(QualityManager::QualityLevel(), QualityManager::HighQualityLevelIndex);
    EXPECT_TRUE(Find("QualityHigh")->transform()->Find("On")->gameObject()->activeSelf()) << "lit";
    Slider("ViewDistance")->SetValue(180.0f);
    // The slider offers what the device's memory band keeps: its ceiling and one below.
    const int ceiling = QualityManager::Band().pedestrians;
    // A ceiling of 10 would give a slider from 9 to 10, so the value set below is its lower end.
    EXPECT_FLOAT_EQ(Slider("Traffic")->minValue(), static_cast<float>(ceiling - 1));
    EXPECT_FLOAT_EQ(Slider("Traffic")->maxValue(), static_cast<float>(ceiling));
    Slider("Traffic")->SetValue(static_cast<float>(ceiling - 1));
    EXPECT_EQ(QualityManager::FarClipPlane(), 180);
    EXPECT_EQ(QualityManager::CountPedestrians(), ceiling - 1);
    Find("MusicToggle")->GetComponent<Engine::UI::Toggle>()->SetIsOn(false);
    EXPECT_FLOAT_EQ(Game::Managers::SoundManager::instance().GetMusicValue(), 0.0f);
    EXPECT_FLOAT_EQ(Slider("MusicSlider")->value(), 0.0f);

    Press("SettingsBack");
    // A closed panel is no longer found by name, so null means shut.
    EXPECT_EQ(Find("SettingsPanel"), nullptr);
    // A later visit shows the stored choices.
    Engine::SceneManager::LoadSceneImmediate("MainMenu");
    // The load replaces the scene's objects, so the values below can't come from the old sliders;
    // each one is looked up anew.
    Step(3);
    Press("Settings");
    EXPECT_FLOAT_EQ(Slider("ViewDistance")->value(), 180.0f);
    EXPECT_FLOAT_EQ(Slider("Traffic")->value(), static_cast<float>(ceiling - 1));
    EXPECT_EQ(QualityManager::QualityLevel(), QualityManager::HighQualityLevelIndex);
    EXPECT_FALSE(Find("MusicToggle")->GetComponent<Engine::UI::Toggle>()->isOn());
}

TEST_F(MainMenuScreens, TheCreditsRollTheTeamThenTheMusicUsed) {
    Press("Credits");
    auto* credits = Engine::FindObjectOfType<Game::GlobalComponent::CreditsManager>();
    ASSERT_NE(credits, nullptr);
    const std::vector<std::string>& lines = credits->CreditsLines;
    // The position is kept because the tracks are searched from this heading on: a name above it
    // would not count. Only the first track's place is fixed, the others may come in any order.
    const auto used = std::find(lines.begin(), lines.end(), "Used music:");
    ASSERT_NE(used, lines.end());
    EXPECT_EQ(*(used + 1), "MusicCity") << "the menu's music first";
    for (const char* track : {"MusicPark", "MusicNight", "RadioPop", "RadioRock", "RadioJazz"})
        EXPECT_NE(std::find(used, lines.end(), track), lines.end()) << track;
    EXPECT_EQ(lines.back(), " ");
    RunFor(3.0);
    EXPECT_GT(credits->initedTexts.size(), 3u) << "lines come one after the other";
    Press("CreditsBack");
    // Read through the pointer taken before closing, so the component has to outlive its closed
    // panel with its list emptied.
    EXPECT_TRUE(credits->initedTexts.empty());
}

// Follow-us on the main panel: the caption offers the bonus until either page is opened once.
TEST_F(MainMenuScreens, FollowUsPaysOnceFromTheMainPanel) {
    CreateObject("PlayerInfo")->AddComponent<Game::Character::PlayerInfoManager>();
    Step();
    // Starting from zero makes the total below exactly what the two presses paid: 2000 + 0, where
    // a second bonus would give 4000.
    Game::Character::PlayerInfoManager::SetMoney(0);
    Engine::UI::Text* caption = Find("FollowUs")->transform()->Find("Caption")->gameObject()->GetComponent<Engine::UI::Text>();
    EXPECT_EQ(caption->text(), "follow us to get bonuses 2000");
    Press("FollowVk");
    Press("FollowFb");
    EXPECT_EQ(Game::Character::PlayerInfoManager::Money(), 2000);
    EXPECT_EQ(caption->text(), "follow us");
}

TEST_F(MainMenuScreens, TheMenuSettingsAndCreditsAreDrawn) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    UltraQuality::Store();
    // SetUp loaded the menu before the quality was stored, so it is loaded again to be drawn at
    // that level.
    Engine::SceneManager::LoadSceneImmediate("MainMenu");
    Step(3);
    ASSERT_TRUE(DrawnFrames::Capture("main-menu.png", [&] { Step(1); }).has_value());
    Press("Settings");
    RunFor(0.5);
    ASSERT_TRUE(DrawnFrames::Capture("main-menu-settings.png", [&] { Step(1); }).has_value());
    Press("SettingsBack");
    Press("Credits");
    // The lines appear over time, so the roll runs four seconds before its picture is taken.
    RunFor(4.0);
    const auto credits = DrawnFrames::Capture("main-menu-credits.png", [&] { Step(1); });
    ASSERT_TRUE(credits.has_value());
}

}  // namespace
