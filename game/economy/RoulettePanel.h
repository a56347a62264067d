#pragma once
// The arena roulette panel: works for whichever roulette controller is set as its Controller, which supplies the
// prize list, the luck offers and the spin count.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/economy/PrizeDistribution.h"

#include <vector>

namespace Roulette {
class RouletteController;
}

namespace Game::Shop {

class RoulettePanel : public Engine::Behaviour {
    ENGINE_COMPONENT(RoulettePanel)
public:
    // Working copy of the controller's list, taken when the controller is set.
    std::vector<Roulette::PrizeProbability> m_PrizesDistribution;
    bool Luck = false;
    // Raised when a spin starts.
    Engine::Event<> OnSpin;

    Roulette::RouletteController* Controller() const { return m_Controller.Get(); }
    // Loads the controller's list.
    void SetController(Roulette::RouletteController* controller);

private:
    Engine::Ref<Roulette::RouletteController> m_Controller;
};

}  // namespace Game::Shop
