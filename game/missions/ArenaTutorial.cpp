/*
 * Runs a guided arena visit as a static step machine. SetState stores the step, raises
 * OnChangeState and calls StateHandler, which sets hints and locks on the live component if there
 * is one. The roulette step lends a spin and attaches two handlers: SpinHandler unlocks the way
 * back and ClickRouletteBack then moves to End, which records completion and goes on to None for
 * the cleanup. SpinWasGiven and RouletteWas carry the progress between these calls.
 */
#include "game/missions/ArenaTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/economy/RoulettePanel.h"
#include "game/economy/SurvivalRouletteController.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/BaseProfile.h"
#include "game/foundation/Hook.h"

namespace Game::Missions {

using Game::GlobalComponent::AppPreferences;
using Game::GlobalComponent::BaseProfile;
using Roulette::SurvivalRouletteController;

namespace {
// Like the two helpers below, this accepts an unset reference, so StateHandler need not check
// every hint and button.
void Show(const Engine::Ref<Engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
void ShowButton(const Engine::Ref<Engine::UI::Button>& b, bool shown) {
    if (b) b->gameObject()->SetActive(shown);
}
void Unlock(const Engine::Ref<Engine::UI::Button>& b, bool interactable) {
    if (b) b->SetInteractable(interactable);
}
}  // namespace

void ArenaTutorial::ClearAll() { AppPreferences::DeleteKey(CompletedKey); }

bool ArenaTutorial::IsCompleted() {
    // The preferences are read once and the answer is cached; SetIsCompleted updates the cache
    // together with the stored value. A stored 0 counts as not completed.
    if (!m_ArenaIsCompited) m_ArenaIsCompited = AppPreferences::HasKey(CompletedKey) && AppPreferences::GetInt(CompletedKey, 0) > 0;
    return *m_ArenaIsCompited;
}

void ArenaTutorial::SetIsCompleted(bool completed) {
    m_ArenaIsCompited = completed;
    AppPreferences::SetInt(CompletedKey, completed ? 1 : 0);
    AppPreferences::Save();
}

void ArenaTutorial::SetState(TutorialState state) {
    // Without this check, setting the roulette step twice in a row would hand out a second free
    // spin.
    if (state == m_State) return;
    // Stored before the announcement, so a listener that asks for State() already gets the new
    // step.
    m_State = state;
    OnChangeState.Invoke(state);
    StateHandler(m_State);
}

void ArenaTutorial::TakeBackFreeChip() {
    // Takes back one spin only if one was lent and the balance is above zero, so the count cannot
    // go negative. With a balance of 0 the flag stays set.
    if (SpinWasGiven && SurvivalRouletteController::HasInstance() && SurvivalRouletteController::Instance()->Spins() > 0) {
        SurvivalRouletteController::Instance()->SetSpins(SurvivalRouletteController::Instance()->Spins() - 1);
        SpinWasGiven = false;
    }
}

void ArenaTutorial::StateHandler(TutorialState state) {
    ArenaTutorial* t = instance;
    switch (state) {
        case TutorialState::ClickTutorial:
            if (!t) return;
            Show(t->m_FingerToTutorial, true);
            ShowButton(t->m_EnterTutorialButton, true);
            Unlock(t->m_EnterStartButton, false);
            Unlock(t->m_EnterBackButton, false);
            return;
        case TutorialState::WinArena:
            if (!t) return;
            Show(t->m_FingerToRestart, true);
            Unlock(t->m_ResultBackButton, false);
            return;
        case TutorialState::RoulettleClick:
            if (SurvivalRouletteController::HasInstance()) {
                // Granted before the component check, so the spin is given even in a scene without
                // a live tutorial. A balance of 2 becomes 3.
                SurvivalRouletteController::Instance()->SetSpins(SurvivalRouletteController::Instance()->Spins() + 1);
                SpinWasGiven = true;
            }
            if (!t) return;
            t->gameObject()->SetActive(true);
            Unlock(t->m_ResultRestartButton, false);
            Unlock(t->m_ResultBackButton, true);
            Unlock(t->m_EnterTutorialButton, false);
            Unlock(t->m_EnterBackButton, true);
            // Locked until SpinHandler runs, so the player cannot leave by this button before
            // spinning.
            Unlock(t->m_RouletteBackButton, false);
            if (t->roulettePanel) {
                // Removing before adding keeps the handler attached once if this step is entered
                // again; the button listener below follows the same pattern.
                t->roulettePanel->OnSpin -= &ArenaTutorial::SpinHandler;
                t->roulettePanel->OnSpin += &ArenaTutorial::SpinHandler;
            }
            if (t->m_RouletteBackButton) {
                t->m_RouletteBackButton->onClick().RemoveListener(&ArenaTutorial::ClickRouletteBack);
                t->m_RouletteBackButton->onClick().AddListener(&ArenaTutorial::ClickRouletteBack);
            }
            return;
        case TutorialState::End:
            SetIsCompleted(true);
            // Has to be cleared before moving to None, whose branch calls TakeBackFreeChip and
            // would otherwise take a spin from a player who has finished.
            SpinWasGiven = false;
            // The step is End at this point, so the call passes the check for an unchanged step
            // and runs the cleanup branch before returning.
            SetState(TutorialState::None);
            return;
        default:
            // When the tutorial is cut short, a lent spin that is still in the balance is returned
            // here.
            TakeBackFreeChip();
            if (!t) return;
            ShowButton(t->m_EnterTutorialButton, false);
            t->gameObject()->SetActive(false);
            Show(t->m_FingerToBackRoulette, false);
            // All six are unlocked whichever step locked them, so the tutorial can be left from
            // any step without a button staying disabled.
            for (const auto* b : {&t->m_EnterStartButton, &t->m_EnterBackButton, &t->m_EnterTutorialButton,
                                  &t->m_ResultBackButton, &t->m_ResultRestartButton, &t->m_RouletteBackButton})
                Unlock(*b, true);
            if (t->roulettePanel) t->roulettePanel->OnSpin -= &ArenaTutorial::SpinHandler;
            if (t->m_RouletteBackButton) t->m_RouletteBackButton->onClick().RemoveListener(&ArenaTutorial::ClickRouletteBack);
            RouletteWas = false;
            return;
    }
}

void ArenaTutorial::SpinHandler() {
    ArenaTutorial* t = instance;
    if (t) {
        Unlock(t->m_RouletteBackButton, true);
        // One spin is enough, so the handler detaches itself.
        if (t->roulettePanel) t->roulettePanel->OnSpin -= &ArenaTutorial::SpinHandler;
        Show(t->m_FingerToBackRoulette, true);
    }
    RouletteWas = true;
}

void ArenaTutorial::ClickRouletteBack() {
    // A click before the free spin does not complete the tutorial.
    if (!RouletteWas) return;
    SetState(TutorialState::End);
    if (instance && instance->m_RouletteBackButton)
        instance->m_RouletteBackButton->onClick().RemoveListener(&ArenaTutorial::ClickRouletteBack);
    RouletteWas = false;
}

void ArenaTutorial::Awake() {
    // The first component stays in charge and a later duplicate destroys itself.
    if (instance && instance != this) {
        Engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
}

void ArenaTutorial::Start() {
    // A free chip handed out in an earlier scene and never spun does not survive the scene change.
    if (instance == this) TakeBackFreeChip();
}

void ArenaTutorial::OnDestroy() {
    // A duplicate being destroyed must not reset the step or clear the pointer to the live
    // component.
    if (instance != this) return;
    // Done while instance still points here, because the cleanup branch reaches the buttons and
    // the roulette panel through it.
    SetState(TutorialState::None);
    instance = nullptr;
}

namespace {
// A progress reset shows the arena tutorial again.
const Game::GlobalComponent::HookInstaller resetArenaTutorial(BaseProfile::ProgressResetClears,
                                                              [] { ArenaTutorial::ClearAll(); });
}  // namespace

}  // namespace Game::Missions
