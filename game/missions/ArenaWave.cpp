/*
 * Keeps the wave number and its result table as static state. InitTable stores a template without
 * the player's line, and UpdateTable rebuilds the current table from it with the player's recorded
 * value added.
 */
#include "game/missions/ArenaWave.h"

#include "game/missions/PlayerInfo.h"
#include "game/missions/ResultTable.h"

namespace Game::Missions {

void ArenaWave::SetNumber(int number) {
    m_Number = number;
    OnNumberUpdate.Invoke(number);
}

PlayerInfo& ArenaWave::WavePlayerInfo() {
    static PlayerInfo info(WaveResultKey, WaveDefaultValue);
    return info;
}

void ArenaWave::SetTable(std::shared_ptr<ResultTable> table) {
    // Compares pointers, so a different table object with equal contents is still announced.
    if (table == m_ResultTable) return;
    m_ResultTable = std::move(table);
    OnTableUpdate.Invoke();
}

std::shared_ptr<ResultTable> ArenaWave::InitTable(std::shared_ptr<ResultTable> defaultTable) {
    if (!defaultTable) return nullptr;
    // Copied before the player's line is added; otherwise every rebuild would start from a table
    // that already holds one.
    m_DefaultTable = std::make_shared<ResultTable>(defaultTable->ResultLines(), defaultTable->IsInvers());
    defaultTable->Add(PlayerInfo::PlayerName(), WavePlayerInfo().Value());
    SetTable(defaultTable);
    return defaultTable;
}

void ArenaWave::UpdateTable() {
    if (m_DefaultTable) m_ResultTable = std::make_shared<ResultTable>(m_DefaultTable->ResultLines(), m_DefaultTable->IsInvers());
    if (m_ResultTable) m_ResultTable->Add(PlayerInfo::PlayerName(), WavePlayerInfo().Value());
    OnTableUpdate.Invoke();
}

void ArenaWave::SaveCurrentValue() {
    WavePlayerInfo().CheckResult(static_cast<float>(m_Number), false);
    // Runs after CheckResult, so the rebuilt table reads the record with this wave already taken
    // into account.
    UpdateTable();
    PlayerInfo::SetCurrentTable(m_ResultTable);
}

void ArenaWave::Clear() {
    WavePlayerInfo().Clear();
    if (m_DefaultTable) m_ResultTable = std::make_shared<ResultTable>(m_DefaultTable->ResultLines(), m_DefaultTable->IsInvers());
}

}  // namespace Game::Missions
