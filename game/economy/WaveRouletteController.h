#pragma once
// The wave mode's roulette: its chips under "ChipsWave" with the check value under "ChipsCheetWave".
#include "game/economy/RouletteController.h"

namespace Roulette {

class WaveRouletteController : public RouletteController {
    ENGINE_COMPONENT(WaveRouletteController)
public:
    static constexpr const char* m_ChipsKey = "ChipsWave";
    static constexpr const char* m_CheetKey = "ChipsCheetWave";

    std::string ChipsKey() const override { return m_ChipsKey; }
    std::string CheetKey() const override { return m_CheetKey; }

    static bool HasInstance() { return instance != nullptr; }
    static WaveRouletteController* Instance() { return static_cast<WaveRouletteController*>(instance); }
    // Deletes both keys where present, without saving (the profile reset).
    static void Clear();

protected:
    RouletteController*& InstanceSlot() const override { return instance; }

private:
    static inline RouletteController* instance = nullptr;
};

}  // namespace Roulette
