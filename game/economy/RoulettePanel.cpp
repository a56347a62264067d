#include "game/economy/RoulettePanel.h"

#include "game/economy/RouletteController.h"

namespace Game::Shop {

void RoulettePanel::SetController(Roulette::RouletteController* controller) {
    m_Controller = controller;
    m_PrizesDistribution.clear();
    if (!controller) return;
    if (controller->Distribution()) m_PrizesDistribution = controller->Distribution()->Probabilities();
    Luck = false;
}

}  // namespace Game::Shop
