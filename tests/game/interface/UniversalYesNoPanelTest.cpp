// The shared yes/no dialog: the pause it takes and gives back, offers held back by the death sequence, and a yes
// action that makes a new offer.
#include "game/foundation/GameplayUtils.h"
#include "game/interface/UniversalYesNoPanel.h"
#include "tests/game/interface/SoundWorld.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using Game::GlobalComponent::GameplayUtils;
using Game::UI::UniversalYesNoPanel;

namespace {

// Wires a hidden dialog with its message, header and two buttons, then makes offers and answers
// them by calling the click methods directly. What is checked is mostly the shared state around
// the dialog: the global time scale, which an offer may stop and its answer gives back, and
// CanShow, which holds offers back while it is false.
class UniversalYesNoPanelTest : public SoundTesting::SoundWorld {
protected:
    void SetUp() override {
        SoundWorld::SetUp();
        // CanShow is static and outlives the dialog, so it is set at both ends of a test.
        UniversalYesNoPanel::CanShow = true;
        dialog = CreateWith<UniversalYesNoPanel>("Dialog");
        dialog->Content = Engine::RectTransform::Create("Content");
        dialog->Content->gameObject()->SetActive(false);
        dialog->HeaderContent = Engine::RectTransform::Create("Header");
        dialog->MessageText = CreateWith<Engine::UI::Text>("Message");
        dialog->YesButton = CreateWith<Engine::UI::Button>("Yes");
        dialog->NoButton = CreateWith<Engine::UI::Button>("No");
    }
    void TearDown() override {
        UniversalYesNoPanel::CanShow = true;
        // One test ends with the game still paused on purpose, so the pause is lifted before the
        // base class cleans up.
        GameplayUtils::ResumeGame();
        SoundWorld::TearDown();
    }
    UniversalYesNoPanel* dialog = nullptr;
};

TEST_F(UniversalYesNoPanelTest, AnOfferPausesARunningGameAndYesRunsWhilePausedThenResumes) {
    // Starts at -1, so an action that did not run cannot pass for one that saw the scale 0.
    float scaleSeen = -1.0f;
    dialog->DisplayOffer("Heal for an ad?", [&] { scaleSeen = Engine::Time::timeScale(); });
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(dialog->HeaderContent->gameObject()->activeSelf()) << "no header given";
    dialog->YesClick();
    EXPECT_EQ(scaleSeen, 0.0f);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(UniversalYesNoPanelTest, TheDialogPausesOnlyARunningGame) {
    // The game is paused before the offer, so the dialog has to remember that this pause is not
    // its own.
    GameplayUtils::PauseGame();
    dialog->DisplayOffer(std::string("Quit"), "Leave the game?", [] {}, [] {});
    dialog->NoClick();
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "the pause panel's pause is not this dialog's to end";
}

TEST_F(UniversalYesNoPanelTest, TwoOffersWhileHeldBackMakeOnePendingShowOfTheLatest) {
    UniversalYesNoPanel::CanShow = false;
    int first = 0, second = 0;
    dialog->DisplayOffer("First", [&] { ++first; });
    // The later offer replaces both text and action, so the first action must not run even after
    // the wait.
    dialog->DisplayOffer("Second", [&] { ++second; });
    Step(3);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_TRUE(dialog->ShowPending());
    UniversalYesNoPanel::CanShow = true;
    Step(2);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_FALSE(dialog->ShowPending());
    EXPECT_EQ(dialog->MessageText->text(), "Second");
    dialog->YesClick();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// Found hiding and clearing the new offer with the click that answered the old one.
TEST_F(UniversalYesNoPanelTest, AYesActionThatMakesANewOfferLeavesTheNewOfferShown) {
    int accepted = 0;
    // The inner offer is made while YesClick is still running. The click therefore has to finish
    // with the old offer before it calls the action; clearing up afterwards would wipe the new
    // one.
    dialog->DisplayOffer("Race?", [&] { dialog->DisplayOffer("Bet 100?", [&] { ++accepted; }); });
    dialog->YesClick();
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->MessageText->text(), "Bet 100?");
    ASSERT_TRUE(static_cast<bool>(dialog->currentYesAction));
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    dialog->YesClick();
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(dialog->IsShown());
    // The second offer began while the first one's pause was in force, yet its answer must still
    // end that pause.
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(UniversalYesNoPanelTest, WithoutAYesActionOrWithYesDisabledOnlyNoCloses) {
    dialog->DisplayOffer(std::nullopt, "Not enough cash", nullptr, nullptr, true, false);
    EXPECT_FALSE(dialog->YesButton->interactable());
    // Calling the method bypasses the disabled button, so YesClick itself must refuse to close the
    // dialog. NoClick closes it even though no action was given.
    dialog->YesClick();
    EXPECT_TRUE(dialog->IsShown());
    dialog->NoClick();
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(UniversalYesNoPanelTest, AnEmptyOrVeryLongMessageIsShown) {
    for (const std::string& message : {std::string(), std::string(10000, 'x')}) {
        dialog->DisplayOffer(message, [] {});
        EXPECT_EQ(dialog->MessageText->text(), message);
        Step();
        // Closes the dialog so that the next message arrives as a fresh offer.
        dialog->NoClick();
    }
}

}  // namespace
