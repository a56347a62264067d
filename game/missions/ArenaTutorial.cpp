#include "game/missions/ArenaTutorial.h"

#include "game/foundation/AppPreferences.h"

void ArenaTutorial::ClearAll() { AppPreferences::DeleteKey(PrefKey); }

void ArenaTutorial::SetState(TutorialState state) {
    if (state == state_) return;
    state_ = state;
    OnChangeState(state);
}
