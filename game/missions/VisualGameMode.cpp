/*
 * Joins a mode's fixed presentation data with the player's own record. The score table and the
 * badge both go through PlayerInfo, which builds the record on first use and keeps it, so a later
 * change of TableKey has no effect on it.
 */
#include "game/missions/VisualGameMode.h"

#include "game/missions/ResultTable.h"
#include "game/missions/ResultTableObject.h"

namespace Vorbek::GameModes::UI {

Game::Missions::PlayerInfo* VisualGameMode::PlayerInfo() {
    if (!m_PlayerInfo && !TableKey.empty()) m_PlayerInfo.emplace(TableKey, DefaultValue);
    return m_PlayerInfo ? &*m_PlayerInfo : nullptr;
}

std::shared_ptr<Game::Missions::ResultTable> VisualGameMode::ResultTable() {
    Game::Missions::PlayerInfo* info = PlayerInfo();
    if (!info || !m_DefaultTable) return nullptr;
    auto table = m_DefaultTable->GetResultTable();
    table->Add(Game::Missions::PlayerInfo::PlayerName(), info->Value());
    return table;
}

int VisualGameMode::ProgressStageIndex() {
    Game::Missions::PlayerInfo* info = PlayerInfo();
    if (!info) return -1;
    const float v = info->Value();
    float best = -1.0f;
    int at = -1;
    // Stages may stand in any order: with a record of 12 and thresholds 20, 0, 10 the result is
    // index 2. Thresholds below −1 are never chosen, since best starts there.
    for (std::size_t i = 0; i < progressStages.size(); ++i) {
        const float t = progressStages[i].m_MinThreshold;
        if (t <= v && t >= best) {
            best = t;
            at = static_cast<int>(i);
        }
    }
    return at;
}

std::shared_ptr<Engine::Sprite> VisualGameMode::ProgressIcon() {
    const int at = ProgressStageIndex();
    return at >= 0 ? progressStages[static_cast<std::size_t>(at)].m_Icon : nullptr;
}

}  // namespace Vorbek::GameModes::UI
