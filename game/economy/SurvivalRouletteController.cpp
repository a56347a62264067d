/*
 * Removes the survival roulette's stored chips and check value, and ties that removal to the
 * profile's progress reset through a static hook object.
 */
#include "game/economy/SurvivalRouletteController.h"

#include "game/foundation/AppPreferences.h"
#include "game/foundation/BaseProfile.h"
#include "game/foundation/Hook.h"

using Game::GlobalComponent::AppPreferences;
using Game::GlobalComponent::BaseProfile;

namespace Roulette {

// Only the stored keys go; a live controller's own values aren't touched here.
void SurvivalRouletteController::Clear() {
    if (AppPreferences::HasKey(m_ChipsKey)) AppPreferences::DeleteKey(m_ChipsKey);
    if (AppPreferences::HasKey(m_CheetKey)) AppPreferences::DeleteKey(m_CheetKey);
}

}  // namespace Roulette

namespace {
// A progress reset takes back the roulette chips.
const Game::GlobalComponent::HookInstaller resetChips(BaseProfile::ProgressResetClears,
                                                      [] { Roulette::SurvivalRouletteController::Clear(); });
}  // namespace
