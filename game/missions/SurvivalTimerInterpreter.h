#pragma once
// The survival clock as a rule: it runs while the mode is in force and stops (recording the run) at the end of
// a run, at a restart and when the mode leaves.
#include "game/missions/RuleInterpreter.h"

namespace Vorbek::GameModes::Inheritors {

class SurvivalTimerInterpreter : public RuleInterpreter {
public:
    void RuleBegin() override;
    void RuleEnd() override;
    void RuleRestart() override;
    // Subscribed to the end of a run.
    void StopTimer();
};

}  // namespace Vorbek::GameModes::Inheritors
