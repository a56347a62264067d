/*
 * Adds roulette spins as arena waves advance. While the rule is in force, WaveHandler listens to
 * the wave number event and tops up the wave roulette's spins.
 */
#include "game/economy/WaveRouletteRule.h"

#include "game/economy/RouletteAward.h"
#include "game/economy/WaveRouletteController.h"
#include "game/missions/ArenaWave.h"

namespace Roulette {

using Game::Missions::ArenaWave;

void WaveRouletteRule::RuleBegin() {
    // Once, however often the mode comes back into force.
    ArenaWave::OnNumberUpdate -= Engine::Bind(this, &WaveRouletteRule::WaveHandler);
    ArenaWave::OnNumberUpdate += Engine::Bind(this, &WaveRouletteRule::WaveHandler);
}

// Must bind the same object and method as RuleBegin, or the handler would stay subscribed.
void WaveRouletteRule::RuleEnd() { ArenaWave::OnNumberUpdate -= Engine::Bind(this, &WaveRouletteRule::WaveHandler); }

void WaveRouletteRule::WaveHandler(int number) {
    // Waves 3, 5 and 7 pay; 1, 2 and 4 do not.
    if (!WaveRouletteController::HasInstance() || number < 3 || number % 2 == 0) return;
    WaveRouletteController* controller = WaveRouletteController::Instance();
    controller->SetSpins(controller->Spins() + RouletteAward(number));
}

}  // namespace Roulette
