/*
 * Clears the wave roulette's stored chips and check value by deleting each preference entry that
 * exists.
 */
#include "game/economy/WaveRouletteController.h"

#include "game/foundation/AppPreferences.h"

namespace Roulette {

void WaveRouletteController::Clear() {
    if (AppPreferences::HasKey("ChipsWave")) AppPreferences::DeleteKey("ChipsWave");
    if (AppPreferences::HasKey("ChipsCheetWave")) AppPreferences::DeleteKey("ChipsCheetWave");
}

}  // namespace Roulette
