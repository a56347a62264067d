#pragma once
// While in force the exit to the menu ends the run (the in-game interface does not raise it today).
#include "game/missions/RuleInterpreter.h"

namespace Game::Missions {

class MenuIsEndGameInterpreter : public Vorbek::GameModes::RuleInterpreter {
public:
    void RuleBegin() override;
    void RuleEnd() override;
};

}  // namespace Game::Missions
