/*
 * Publishes a score table as PlayerInfo's current one while a rule is in force. The base class
 * builds its table lazily and keeps it, so RuleBegin and RuleEnd deal with the same object; the
 * survival and wave variants hand that table to SurvivalTimer or ArenaWave, but only while these
 * have none yet.
 */
#include "game/missions/ResultTableInterpreter.h"

#include "game/missions/ArenaWave.h"
#include "game/missions/PlayerInfo.h"
#include "game/missions/ResultTable.h"
#include "game/missions/ResultTableObject.h"
#include "game/missions/SurvivalTimer.h"

namespace Vorbek::GameModes::Inheritors {

using Game::Missions::PlayerInfo;

const std::shared_ptr<Game::Missions::ResultTable>& ResultTableInterpreter::ResultTable() {
    if (!m_ResultTable && DefaultResultTable) m_ResultTable = DefaultResultTable->GetResultTable();
    return m_ResultTable;
}

void ResultTableInterpreter::RuleBegin() { PlayerInfo::SetCurrentTable(ResultTable()); }

void ResultTableInterpreter::RuleEnd() {
    // Compared by identity, so a table that something else has put up since RuleBegin stays in
    // place.
    if (PlayerInfo::CurrentTable() && PlayerInfo::CurrentTable() == ResultTable()) PlayerInfo::SetCurrentTable(nullptr);
}

void SurvivalResultTableInterpreter::UpdateTable() {
    if (!Game::Missions::SurvivalTimer::Table())
        PlayerInfo::SetCurrentTable(Game::Missions::SurvivalTimer::InitTable(ResultTable()));
}

void WaveResultTableInterpreter::UpdateTable() {
    if (!Game::Missions::ArenaWave::Table())
        PlayerInfo::SetCurrentTable(Game::Missions::ArenaWave::InitTable(ResultTable()));
}

}  // namespace Vorbek::GameModes::Inheritors
