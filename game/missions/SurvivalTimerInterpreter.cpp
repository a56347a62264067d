/*
 * Ties the survival clock to the mode's begin, end and restart and to the manager's OnFinal. Two
 * of these may stop the same run; the later one finds the clock stopped and records nothing.
 */
#include "game/missions/SurvivalTimerInterpreter.h"

#include "game/missions/Manager.h"
#include "game/missions/SurvivalTimer.h"

namespace Vorbek::GameModes::Inheritors {

using Game::Missions::SurvivalTimer;

void SurvivalTimerInterpreter::RuleBegin() {
    // Once, however often the mode comes back into force.
    Game::Missions::Manager::OnFinal -= Engine::Bind(this, &SurvivalTimerInterpreter::StopTimer);
    Game::Missions::Manager::OnFinal += Engine::Bind(this, &SurvivalTimerInterpreter::StopTimer);
    SurvivalTimer::Start();
}

void SurvivalTimerInterpreter::RuleEnd() { SurvivalTimer::Stop(); }

void SurvivalTimerInterpreter::RuleRestart() {
    // Stopping first records the run cut short.
    SurvivalTimer::Stop();
    SurvivalTimer::Start();
}

void SurvivalTimerInterpreter::StopTimer() { SurvivalTimer::Stop(); }

}  // namespace Vorbek::GameModes::Inheritors
