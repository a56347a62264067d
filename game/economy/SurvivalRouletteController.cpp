#include "game/economy/SurvivalRouletteController.h"

#include "game/foundation/AppPreferences.h"

namespace Roulette {

void SurvivalRouletteController::Clear() {
    if (AppPreferences::HasKey("ChipsSurvival")) AppPreferences::DeleteKey("ChipsSurvival");
    if (AppPreferences::HasKey("ChipsCheetSurvival")) AppPreferences::DeleteKey("ChipsCheetSurvival");
}

}  // namespace Roulette
