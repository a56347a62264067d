// The arena tutorial's steps: the free chip, the locks, the completion flag and the one live component.
#include "game/missions/ArenaTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/economy/RoulettePanel.h"
#include "game/economy/SurvivalRouletteController.h"
#include "game/foundation/AppPreferences.h"
#include "tests/support/TestWorld.h"

using Game::GlobalComponent::AppPreferences;
using Game::Missions::ArenaTutorial;
using State = Game::Missions::ArenaTutorial::TutorialState;

namespace {

// Walks the tutorial through its static state and checks the chip count, the button locks and the
// stored completion flag. SetState makes the live component act: RoulettleClick gives a chip and
// locks the buttons, and None frees them and takes back a chip that was not spent. The spin is
// signalled by the panel's OnSpin event, after which the back button leads to None and completes
// the tutorial. State and flags are static, so the fixture sets them before and after each test.
class ArenaTutorialTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        ArenaTutorial::SpinWasGiven = false;
        ArenaTutorial::RouletteWas = false;
        roulette = CreateWith<Roulette::SurvivalRouletteController>("SurvivalRoulette");
        panel = CreateWith<Game::Shop::RoulettePanel>("RoulettePanel");
        Engine::GameObject* go = CreateObject("ArenaTutorial");
        // The component is added and its fields are filled while the object is inactive, so it
        // starts up with its panel and buttons in place.
        go->SetActive(false);
        tutorial = go->AddComponent<ArenaTutorial>();
        tutorial->roulettePanel = panel;
        tutorial->m_RouletteBackButton = rouletteBack = CreateWith<Engine::UI::Button>("RouletteBack");
        tutorial->m_ResultRestartButton = restart = CreateWith<Engine::UI::Button>("Restart");
        tutorial->m_EnterTutorialButton = enterTutorial = CreateWith<Engine::UI::Button>("EnterTutorial");
        go->SetActive(true);
        ArenaTutorial::SetState(State::None);
    }
    void TearDown() override {
        // Done while the component and the roulette still exist, so that a chip left by the test
        // can still be taken back.
        ArenaTutorial::SetState(State::None);
        TestWorld::TearDown();
    }

    Roulette::SurvivalRouletteController* roulette = nullptr;
    Game::Shop::RoulettePanel* panel = nullptr;
    ArenaTutorial* tutorial = nullptr;
    Engine::UI::Button* rouletteBack = nullptr;
    Engine::UI::Button* restart = nullptr;
    Engine::UI::Button* enterTutorial = nullptr;
};

TEST_F(ArenaTutorialTest, TheFreeChipIsTakenBackUnlessItWasSpun) {
    ArenaTutorial::SetState(State::RoulettleClick);
    // The roulette begins with no chips, so this one was given by the step.
    EXPECT_EQ(roulette->Spins(), 1);
    EXPECT_FALSE(restart->interactable());
    EXPECT_FALSE(rouletteBack->interactable());
    // Leaving before the spin: the back button does nothing; the None step takes the chip back.
    rouletteBack->Press();
    EXPECT_EQ(ArenaTutorial::State(), State::RoulettleClick);
    // Takes the count from 1 back to 0, as no spin has been signalled.
    ArenaTutorial::SetState(State::None);
    EXPECT_EQ(roulette->Spins(), 0);
    EXPECT_TRUE(restart->interactable());
    EXPECT_FALSE(enterTutorial->gameObject()->activeSelf());
}

TEST_F(ArenaTutorialTest, SpinningThenLeavingTheRouletteCompletesTheTutorial) {
    int changes = 0;
    auto sub = ArenaTutorial::OnChangeState += [&](State) { ++changes; };
    ArenaTutorial::SetState(State::RoulettleClick);
    // A repeated step must not give a second chip or raise the event again.
    ArenaTutorial::SetState(State::RoulettleClick);  // the same step again: nothing
    EXPECT_EQ(changes, 1);
    roulette->SetSpins(roulette->Spins() - 1);  // the panel spends the chip as the spin starts
    // Signals the spin after the chip is gone. The back button opens only now, which keeps the
    // player in the roulette until the chip is used.
    panel->OnSpin.Invoke();
    EXPECT_TRUE(rouletteBack->interactable());
    rouletteBack->Press();
    EXPECT_EQ(ArenaTutorial::State(), State::None);
    EXPECT_EQ(AppPreferences::GetInt("ArenaTutorial", 0), 1);
    EXPECT_TRUE(ArenaTutorial::IsCompleted());
    EXPECT_EQ(roulette->Spins(), 0);  // spent, not taken back twice
    // Cleared once the spin has used the chip, so that a later None step has nothing left to take
    // away.
    EXPECT_FALSE(ArenaTutorial::SpinWasGiven);
    ArenaTutorial::OnChangeState -= sub;
}

TEST_F(ArenaTutorialTest, ASecondComponentRemovesItself) {
    auto* second = CreateWith<ArenaTutorial>("Another");
    // The reference turns false once its object is destroyed, whereas a plain pointer would dangle
    // and could not be tested.
    Engine::Ref<Engine::GameObject> gone = second->gameObject();
    // The second component does not vanish inside its own creation; this frame gives the removal
    // time to happen.
    Frame();
    EXPECT_FALSE(gone);
    EXPECT_EQ(ArenaTutorial::Instance(), tutorial);
}

TEST_F(ArenaTutorialTest, AFreeChipFromAnEarlierSceneDoesNotSurviveTheNextOne) {
    ArenaTutorial::SetState(State::RoulettleClick);
    ASSERT_EQ(roulette->Spins(), 1);
    // No frame passes before the checks, so the step has to fall back during the destruction
    // itself. The roulette is a separate object and is still there to give up the chip.
    Engine::Object::DestroyImmediate(tutorial->gameObject());  // the scene goes: the step falls back to None
    EXPECT_EQ(roulette->Spins(), 0);
    EXPECT_EQ(ArenaTutorial::State(), State::None);
}

}  // namespace
