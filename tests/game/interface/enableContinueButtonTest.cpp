// The continue button unlocks 2 s of real time after its screen opens, also over a paused game, and locks
// again each time the screen is shown anew.
#include "game/interface/enableContinueButton.h"
#include "tests/support/TestWorld.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

using Game::UI::enableContinueButton;

namespace {

class enableContinueButtonTest : public Engine::Testing::TestWorld {};

TEST_F(enableContinueButtonTest, UnlocksAfterTwoRealSecondsEvenWhilePausedAndLocksWhenShownAgain) {
    Engine::GameObject* screen = CreateObject("ContinueScreen");
    auto* button = screen->AddComponent<Engine::UI::Button>();
    auto* unlock = screen->AddComponent<enableContinueButton>();
    unlock->continueButton = button;
    screen->SetActive(false);
    screen->SetActive(true);
    Engine::Time::SetTimeScale(0.0f);
    EXPECT_FALSE(button->interactable());
    RunFor(1.9);
    EXPECT_FALSE(button->interactable());
    RunFor(0.2);
    EXPECT_TRUE(button->interactable()) << "real time runs on while paused";
    screen->SetActive(false);
    EXPECT_FALSE(button->interactable());
    screen->SetActive(true);
    RunFor(1.0);
    EXPECT_FALSE(button->interactable()) << "the count starts again";
    Engine::Time::SetTimeScale(1.0f);
}

}  // namespace
