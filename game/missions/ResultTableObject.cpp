/*
 * Builds a separate table from the authored lines on every call, so callers share no table object.
 */
#include "game/missions/ResultTableObject.h"

#include "game/missions/ResultTable.h"

namespace Vorbek::GameModes {

std::shared_ptr<Game::Missions::ResultTable> ResultTableObject::GetResultTable() const {
    return std::make_shared<Game::Missions::ResultTable>(m_ResultLines, m_Invers);
}

}  // namespace Vorbek::GameModes
