/*
 * Reads and writes one float preference and announces changes through events. CheckResult compares
 * against Value, stores an improvement through SetValue and then publishes the result, so
 * listeners to either event find LastIsRecord already set.
 */
#include "game/missions/PlayerInfo.h"

#include "game/foundation/AppPreferences.h"
#include "game/missions/ResultTable.h"

#include <cmath>

namespace Game::Missions {

using Game::GlobalComponent::AppPreferences;

float PlayerInfo::Value() const {
    if (m_InfoKey.empty() || !AppPreferences::HasKey(m_InfoKey)) return m_DefaultValue;
    const float stored = AppPreferences::GetFloat(m_InfoKey, m_DefaultValue);
    // A stored NaN would lose both comparisons in CheckResult, and no time could beat a negative
    // one.
    if (!std::isfinite(stored) || stored < 0.0f) return m_DefaultValue;
    return stored;
}

void PlayerInfo::SetValue(float value) {
    if (m_InfoKey.empty()) return;
    AppPreferences::SetFloat(m_InfoKey, value);
    OnValueUpdate.Invoke();
}

void PlayerInfo::CheckResult(float result, bool invers) {
    const float best = Value();
    // Equalling the record is not enough: against a best of 45, an inverse result of 45 fails and
    // 44 passes.
    LastIsRecord = invers ? result < best : result > best;
    if (LastIsRecord) SetValue(result);
    SetLastResult(result);
}

void PlayerInfo::Clear() {
    if (!m_InfoKey.empty() && AppPreferences::HasKey(m_InfoKey)) AppPreferences::DeleteKey(m_InfoKey);
}

void PlayerInfo::SetLastResult(float result) {
    m_LastResult = result;
    OnChangeLastResult.Invoke();
}

void PlayerInfo::TableLinesUpdated() { OnTableUpdate.Invoke(); }

void PlayerInfo::SetCurrentTable(std::shared_ptr<ResultTable> table) {
    if (table == m_CurrentTable) return;
    // Without this the replaced table would go on raising OnTableUpdate.
    if (m_CurrentTable) m_CurrentTable->OnLinesUpdate -= &PlayerInfo::TableLinesUpdated;
    m_CurrentTable = std::move(table);
    if (m_CurrentTable) m_CurrentTable->OnLinesUpdate += &PlayerInfo::TableLinesUpdated;
    OnTableUpdate.Invoke();
}

}  // namespace Game::Missions
