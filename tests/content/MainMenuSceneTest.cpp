// The placeholder menu: its Play button lets the held gameplay load finish.
#include "content/ContentRegistry.h"

#include "tests/content/DrawnFrames.h"
#include "tests/support/InputDriver.h"
#include "tests/support/TestWorld.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

class MainMenuScene : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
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
