#pragma once
// The authored reference scores of a mode.
#include "engine/core/DataAsset.h"
#include "game/missions/ResultLine.h"

#include <memory>
#include <vector>

namespace Game::Missions {
class ResultTable;
}

namespace Vorbek::GameModes {

class ResultTableObject : public Engine::DataAsset {
public:
    bool m_Invers = false;
    std::vector<ResultLine> m_ResultLines;

    // A new table of these lines, holding as many as are authored.
    std::shared_ptr<Game::Missions::ResultTable> GetResultTable() const;
};

}  // namespace Vorbek::GameModes
