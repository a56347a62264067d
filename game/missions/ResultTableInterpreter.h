#pragma once
// Rules that put a mode's result table in front of the result panel while the mode is in force.
#include "game/missions/RuleInterpreter.h"

#include <memory>

namespace Game::Missions {
class ResultTable;
}
namespace Vorbek::GameModes {
class ResultTableObject;
}

namespace Vorbek::GameModes::Inheritors {

class ResultTableInterpreter : public RuleInterpreter {
public:
    ResultTableObject* DefaultResultTable = nullptr;

    // Made from the authored table on first use; none without one.
    const std::shared_ptr<Game::Missions::ResultTable>& ResultTable();

    void RuleBegin() override;
    void RuleEnd() override;

private:
    std::shared_ptr<Game::Missions::ResultTable> m_ResultTable;
};

// The survival mode's table: the clock's table from the start, with the player's line after the first run.
class SurvivalResultTableInterpreter : public ResultTableInterpreter {
public:
    void OnEnable() override { UpdateTable(); }
    void UpdateTable();
};

// The wave mode's table: the counter's table, carrying the player's line from the start.
class WaveResultTableInterpreter : public ResultTableInterpreter {
public:
    void OnEnable() override { UpdateTable(); }
    void UpdateTable();
};

}  // namespace Vorbek::GameModes::Inheritors
