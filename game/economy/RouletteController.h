#pragma once
// A roulette of an arena mode: its spin count (chips), its weighted prize list and luck offers, the button that
// opens the roulette panel. The count is stored with its check value at every change, so chips earned in a scene
// survive a game that ends abruptly. Each kind is a single registered instance; a second one removes itself.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/economy/PrizeDistribution.h"

#include <string>
#include <vector>

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI
namespace Game::Shop {
class RoulettePanel;
}

namespace Roulette {

class RouletteController : public Engine::Behaviour {
    ENGINE_COMPONENT(RouletteController)
public:
    Engine::Ref<Engine::UI::Button> m_ShowButton;
    Engine::Ref<Engine::UI::Text> m_ChipsIndicator;
    Engine::Ref<Game::Shop::RoulettePanel> m_RoulettePanel;
    PrizeDistribution* m_Distribution = nullptr;
    std::vector<LuckPrize> m_LuckPrizes;
    int m_RouletteChips = 0;
    int m_RouletteHash = 0;

    virtual std::string ChipsKey() const = 0;
    virtual std::string CheetKey() const = 0;

    int Spins() const { return m_RouletteChips; }
    // Shows the count (and the opening button exactly while above 0) and stores it with its check value.
    void SetSpins(int value);
    PrizeDistribution* Distribution() const { return m_Distribution; }
    const std::vector<LuckPrize>& LuckPrizes() const { return m_LuckPrizes; }
    // Makes this controller the panel's.
    void SetCurrent();
    void SuperUp() { SetSpins(Spins() + 10); }
    void ClearPrefs();

    static void DeclareMessages(Engine::MessageTable& m) {
        m.Add("SetCurrent", &RouletteController::SetCurrent);
        m.Add("SuperUp", &RouletteController::SuperUp);
    }

    void Awake() override;
    void OnDestroy() override;

protected:
    virtual RouletteController*& InstanceSlot() const = 0;

private:
    void ShowCount();
    void Store();
};

}  // namespace Roulette
