#include "game/economy/SurvivalRouletteController.h"

#include "game/foundation/AppPreferences.h"
#include "game/foundation/BaseProfile.h"
#include "game/foundation/Hook.h"

using Game::GlobalComponent::AppPreferences;
using Game::GlobalComponent::BaseProfile;

namespace Roulette {

void SurvivalRouletteController::Clear() {
    if (AppPreferences::HasKey("ChipsSurvival")) AppPreferences::DeleteKey("ChipsSurvival");
    if (AppPreferences::HasKey("ChipsCheetSurvival")) AppPreferences::DeleteKey("ChipsCheetSurvival");
}

}  // namespace Roulette

namespace {
// A progress reset takes back the roulette chips.
const Game::GlobalComponent::HookInstaller resetChips(BaseProfile::ProgressResetClears,
                                                      [] { Roulette::SurvivalRouletteController::Clear(); });
}  // namespace
