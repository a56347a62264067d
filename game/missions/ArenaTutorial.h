#pragma once
// The arena tutorial: its step, with the step's change event, and its stored state.
#include "engine/core/Event.h"

namespace Game::Missions {

class ArenaTutorial {
public:
    enum class TutorialState { None = 0, ClickTutorial = 1, WinArena = 2, RoulettleClick = 3, End = 4 };

    static constexpr const char* PrefKey = "ArenaTutorial";
    // Raised with the new step whenever it changes.
    static inline Engine::Event<TutorialState> OnChangeState;

    static TutorialState State() { return state_; }
    // The same step again does nothing; another is kept and announced.
    static void SetState(TutorialState state);

    // Deletes the plain key "ArenaTutorial" without saving.
    static void ClearAll();

private:
    static inline TutorialState state_ = TutorialState::None;
};

}  // namespace Game::Missions
