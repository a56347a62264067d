// "CharacterMenu" as a player meets it: the title, the blend into the carousel of locked heroes, and back.
#include "content/ContentRegistry.h"
#include "content/scenes/CharacterMenuScene.h"

#include "tests/content/DrawnFrames.h"
#include "tests/support/TestWorld.h"

#include "game/foundation/AppPreferences.h"
#include "game/interface/menus/CharacterSelection.h"
#include "game/interface/menus/MenuController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using Game::GlobalComponent::AppPreferences;

// Drives the character menu through its objects, looked up by name, and through simulated time,
// then checks what is active. Every test starts from a freshly loaded scene that has run three
// steps; a test that changes preferences or opens a window loads the scene again so that it starts
// under the new conditions. Buttons are pressed directly, and time must then be run forward,
// because screens are swapped behind a blend and not at the press.
class CharacterMenuScene : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        Engine::SceneManager::LoadSceneImmediate(Content::CharacterMenuScene::kName);
        Step(3);
    }
    static Engine::GameObject* Find(const char* name) { return Engine::GameObject::Find(name); }
    // An ASSERT leaves only the function it stands in, so a missing button ends this helper while
    // the calling test carries on with its next line.
    static void Press(const char* name) {
        Engine::GameObject* button = Find(name);
        ASSERT_NE(button, nullptr) << name;
        button->GetComponent<Engine::UI::Button>()->Press();
    }
    static float Cover() { return Find("BlackBlend")->GetComponent<Engine::CanvasGroup>()->alpha(); }
    // The true argument takes in inactive objects, so the carousel can still be asked for its
    // state while it is hidden, where Find by name would return null.
    static Game::UI::CharacterSelection* Carousel() { return Engine::FindObjectOfType<Game::UI::CharacterSelection>(true); }
};

TEST_F(CharacterMenuScene, PlayBlendsFromTheTitleIntoTheCarouselOfLockedHeroes) {
    ASSERT_NE(Find("TitleScreen"), nullptr);
    EXPECT_TRUE(Find("BackScreen")->activeSelf());
    EXPECT_FALSE(Carousel()->gameObject()->activeSelf());
    Press("PLAY");
    // The checks sample one transition at three moments after the press: covering at 0.2 s,
    // swapped at 0.7 s, uncovered at 1.7 s. A change to the blend's length has to keep these
    // moments in their phases.
    RunFor(0.2);
    EXPECT_GT(Cover(), 0.2f) << "the blend covers the title first";
    EXPECT_NE(Find("TitleScreen"), nullptr) << "the title stays until the screen is covered";
    RunFor(0.5);
    EXPECT_EQ(Find("TitleScreen"), nullptr) << "swapped behind the blend (hidden objects are not found)";
    EXPECT_FALSE(Find("BackScreen")) << "the title's backdrop leaves with it";
    ASSERT_TRUE(Carousel()->gameObject()->activeSelf());
    RunFor(1.0);
    EXPECT_LT(Cover(), 0.05f) << "and uncovers the carousel";

    for (const char* hero : Content::CharacterMenuScene::kHeroes) {
        SCOPED_TRACE(hero);
        // The fallback of -1 tells a preference that was never written from a stored 3. The same 3
        // shows up below in the REMAINING ADS text.
        EXPECT_EQ(AppPreferences::GetInt(hero, -1), 3);
    }
    EXPECT_NE(Find("StrikerHolder"), nullptr);
    EXPECT_EQ(Find("WATCH AD")->GetComponentInChildren<Engine::UI::Text>(true)->text(), "WATCH AD");
    EXPECT_EQ(Find("RemainingAds")->GetComponent<Engine::UI::Text>()->text(), "REMAINING ADS : 3");
    EXPECT_EQ(Find("SELECT"), nullptr) << "a locked hero cannot be chosen";
    Press(">");
    EXPECT_EQ(Find("StrikerHolder"), nullptr);
    EXPECT_NE(Find("VoltHolder"), nullptr);

    Press("BACK");
    RunFor(1.5);
    EXPECT_NE(Find("TitleScreen"), nullptr);
    EXPECT_FALSE(Carousel()->gameObject()->activeSelf());
}

TEST_F(CharacterMenuScene, AnUnlockedHeroGoesOnToTheWeaponStand) {
    // The preferences are written before the scene is loaded again, since the load in SetUp ran
    // without them. A stored 0 makes Volt selectable, and index 1 is the hero that one press of
    // ">" reaches from Striker.
    AppPreferences::SetInt("Volt", 0);
    AppPreferences::SetInt(Game::UI::MenuController::LastSelectedKey, 1);
    Engine::SceneManager::LoadSceneImmediate(Content::CharacterMenuScene::kName);
    Step(3);
    Press("PLAY");
    RunFor(1.5);
    ASSERT_NE(Find("VoltHolder"), nullptr) << "the hero chosen last comes first";
    Press("SELECT");
    RunFor(1.5);
    EXPECT_NE(Find("WeaponSelection"), nullptr);
    EXPECT_NE(Find("WeaponHolder"), nullptr);
    EXPECT_FALSE(Carousel()->gameObject()->activeSelf());
    // No tolerance is given, so the camera must have arrived at the stand by now and not still be
    // on its way.
    EXPECT_EQ(Find("Main Camera")->transform()->position(), Find("WeaponCameraPos")->transform()->position());
}

// Pictures of the title and the carousel, kept for a person to look at: the title's text is drawn, and the
// carousel shows a hero on the stage.
TEST_F(CharacterMenuScene, TheTitleAndTheCarouselAreDrawn) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    Engine::SceneManager::LoadSceneImmediate(Content::CharacterMenuScene::kName);
    Step(3);
    // The callback runs one step while capturing. The result is an optional, so it is asserted
    // before the pixels are read.
    const auto titleFrame = DrawnFrames::Capture("character-menu-title.png", [&] { Step(1); });
    ASSERT_TRUE(titleFrame.has_value());
    Press("PLAY");
    RunFor(2.0);
    const auto carouselFrame = DrawnFrames::Capture("character-menu-carousel.png", [&] { Step(1); });
    ASSERT_TRUE(carouselFrame.has_value());
    // The hero stands in the middle of the screen: its suit is red where the title showed the backdrop.
    int red = 0;
    // The window of 80 by 200 pixels is centred on x = 640, the middle of the 1280 wide frame.
    for (int y = 300; y < 500; ++y)
        for (int x = 600; x < 680; ++x) {
            const auto p = carouselFrame->At(x, y);
            // The condition adds 1 or 0: a pixel of (150, 40, 40) counts, while (150, 90, 40) is
            // not red enough.
            red += p.r > 120 && p.g < 80 && p.b < 80;
        }
    // 200 of the 16000 sampled pixels are enough, which leaves room for pose, shading and other
    // colours on the hero.
    EXPECT_GT(red, 200);
}

}  // namespace
