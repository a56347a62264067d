#pragma once
// Pays survival spins: on the first frame of every odd minute from the third on.
#include "game/missions/RuleInterpreter.h"

namespace Roulette {

class SurvivorRouletteRule : public Vorbek::GameModes::RuleInterpreter {
public:
    // The survival minute seen last.
    int LastTimeCheck = 0;

    void RuleBegin() override { LastTimeCheck = 0; }
    void RuleRestart() override { LastTimeCheck = 0; }
    void RuleProcess() override;
};

}  // namespace Roulette
