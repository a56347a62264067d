#pragma once
// Pays wave spins at every odd wave number from 3 on.
#include "game/missions/RuleInterpreter.h"

namespace Roulette {

class WaveRouletteRule : public Vorbek::GameModes::RuleInterpreter {
public:
    void RuleBegin() override;
    void RuleEnd() override;
    void WaveHandler(int number);
};

}  // namespace Roulette
