/*
 * Times a survival run and turns its length into a result. Start stamps the game time; Stop takes
 * the difference and hands it to ResultHandler, which checks it against the record, rebuilds the
 * table and passes that on to PlayerInfo. The state is static, so there is one clock and one table
 * for the whole program.
 */
#include "game/missions/SurvivalTimer.h"

#include "engine/core/Time.h"
#include "game/missions/PlayerInfo.h"
#include "game/missions/ResultTable.h"

#include <cmath>

namespace Game::Missions {

void SurvivalTimer::Start() {
    IsStarted = true;
    StartedTime = Engine::Time::time();
}

float SurvivalTimer::Stop() {
    if (!IsStarted) return 0.0f;
    // Cleared before recording, so a second Stop returns 0 and records nothing.
    IsStarted = false;
    const float t = Engine::Time::time() - StartedTime;
    if (t > 0.0f) ResultHandler(t);
    return t;
}

float SurvivalTimer::CurrentTime() { return IsStarted ? Engine::Time::time() - StartedTime : 0.0f; }

int SurvivalTimer::CurrentTimeToInt() {
    if (!IsStarted || Engine::Time::time() <= StartedTime) return 0;
    return static_cast<int>(std::floor(Engine::Time::time() - StartedTime));
}

PlayerInfo& SurvivalTimer::SurvivalPlayerInfo() {
    // Built on the first call and then shared by every caller.
    static PlayerInfo info(SurvivalResultKey, SurvivalDefaultValue);
    return info;
}

void SurvivalTimer::ResultHandler(float seconds) {
    SurvivalPlayerInfo().CheckResult(std::floor(seconds), false);
    UpdateTable();
    PlayerInfo::SetCurrentTable(m_ResultTable);
}

void SurvivalTimer::SetTable(std::shared_ptr<ResultTable> table) {
    if (table == m_ResultTable) return;
    m_ResultTable = std::move(table);
    OnTableUpdate.Invoke();
}

std::shared_ptr<ResultTable> SurvivalTimer::InitTable(std::shared_ptr<ResultTable> defaultTable) {
    if (!defaultTable) return nullptr;
    m_DefaultTable = std::make_shared<ResultTable>(defaultTable->ResultLines(), defaultTable->IsInvers());
    SetTable(defaultTable);
    return defaultTable;
}

void SurvivalTimer::UpdateTable() {
    // Starting again from the template drops the player line of the last update, so lines do not
    // pile up run after run.
    if (m_DefaultTable) m_ResultTable = std::make_shared<ResultTable>(m_DefaultTable->ResultLines(), m_DefaultTable->IsInvers());
    if (m_ResultTable) m_ResultTable->Add(PlayerInfo::PlayerName(), SurvivalPlayerInfo().Value());
    OnTableUpdate.Invoke();
}

void SurvivalTimer::Clear() {
    SurvivalPlayerInfo().Clear();
    if (m_DefaultTable) m_ResultTable = std::make_shared<ResultTable>(m_DefaultTable->ResultLines(), m_DefaultTable->IsInvers());
}

}  // namespace Game::Missions
