#include "game/missions/ArenaTutorial.h"

#include "game/foundation/AppPreferences.h"
#include "game/foundation/BaseProfile.h"
#include "game/foundation/Hook.h"

namespace Game::Missions {

using Game::GlobalComponent::AppPreferences;
using Game::GlobalComponent::BaseProfile;

void ArenaTutorial::ClearAll() { AppPreferences::DeleteKey(PrefKey); }

void ArenaTutorial::SetState(TutorialState state) {
    if (state == state_) return;
    state_ = state;
    OnChangeState(state);
}

namespace {
// A progress reset shows the arena tutorial again.
const Game::GlobalComponent::HookInstaller resetArenaTutorial(BaseProfile::ProgressResetClears,
                                                              [] { ArenaTutorial::ClearAll(); });
}  // namespace

}  // namespace Game::Missions
