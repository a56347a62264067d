// The back key (Escape) presses every back button on screen, unless back buttons are switched off.
#include "game/interface/BackButton.h"
#include "tests/game/interface/SoundWorld.h"

#include "engine/input/InputSimulation.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

using Game::UI::BackButton;

namespace {

class BackButtonTest : public SoundTesting::SoundWorld {
protected:
    void TearDown() override {
        // The switch is static and the test below leaves it off, so without this line a later test
        // in the same process would start with its back buttons switched off.
        BackButton::ChangeBackButtonsStatus(true);
        SoundWorld::TearDown();
    }
    // The listener keeps a reference to `pressed`, so the caller's counter must live as long as a
    // click can still come.
    Engine::UI::Button* Make(const std::string& name, int& pressed) {
        Engine::GameObject* object = CreateObject(name);
        auto* button = object->AddComponent<Engine::UI::Button>();
        object->AddComponent<BackButton>();
        button->onClick().AddListener(Engine::Delegate<>::Keyed(button, [&pressed] { ++pressed; }));
        return button;
    }
};

TEST_F(BackButtonTest, EscapePressesEveryBackButtonOnceUnlessSwitchedOff) {
    int pause = 0, dialog = 0;
    Make("PauseButton", pause);
    Make("DialogNo", dialog);
    Step();
    Engine::InputSimulation::PressKey(Engine::KeyCode::Escape);
    Step();
    Engine::InputSimulation::ReleaseKey(Engine::KeyCode::Escape);
    // Three frames pass after the release, so a press repeated in a later frame would show as a
    // count of 2.
    Step(3);
    EXPECT_EQ(pause, 1);
    EXPECT_EQ(dialog, 1);
    BackButton::ChangeBackButtonsStatus(false);
    Engine::InputSimulation::PressKey(Engine::KeyCode::Escape);
    Step();
    Engine::InputSimulation::ReleaseKey(Engine::KeyCode::Escape);
    Step();
    EXPECT_EQ(pause, 1);
}

}  // namespace
