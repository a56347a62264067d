/*
 * Turns the survival clock into roulette spins added to the controller.
 */
#include "game/economy/SurvivorRouletteRule.h"

#include "game/economy/RouletteAward.h"
#include "game/economy/SurvivalRouletteController.h"
#include "game/missions/SurvivalTimer.h"

namespace Roulette {

void SurvivorRouletteRule::RuleProcess() {
    // Returns before the minute is recorded, so it can still pay once a controller exists.
    if (!SurvivalRouletteController::HasInstance()) return;
    const int t = Game::Missions::SurvivalTimer::CurrentTimeToInt();
    const int m = t / 60;
    if (m == LastTimeCheck) return;
    LastTimeCheck = m;
    // At t = 185, m is 3 and pays; t = 125 gives 2 and doesn't.
    if (t >= 120 && m % 2 == 1) {
        SurvivalRouletteController* controller = SurvivalRouletteController::Instance();
        controller->SetSpins(controller->Spins() + RouletteAward(m));
    }
}

}  // namespace Roulette
