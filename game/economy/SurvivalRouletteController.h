#pragma once
// The survival mode's roulette: its chips under "ChipsSurvival" with the check value under "ChipsCheetSurvival".
#include "game/economy/RouletteController.h"

namespace Roulette {

class SurvivalRouletteController : public RouletteController {
    ENGINE_COMPONENT(SurvivalRouletteController)
public:
    static constexpr const char* m_ChipsKey = "ChipsSurvival";
    static constexpr const char* m_CheetKey = "ChipsCheetSurvival";

    std::string ChipsKey() const override { return m_ChipsKey; }
    std::string CheetKey() const override { return m_CheetKey; }

    static bool HasInstance() { return instance != nullptr; }
    static SurvivalRouletteController* Instance() { return static_cast<SurvivalRouletteController*>(instance); }
    // Deletes both keys where present, without saving (the profile reset).
    static void Clear();

protected:
    RouletteController*& InstanceSlot() const override { return instance; }

private:
    static inline RouletteController* instance = nullptr;
};

}  // namespace Roulette
