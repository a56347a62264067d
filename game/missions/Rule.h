#pragma once
// One rule of a game mode: the interpreters it brings into force.
#include "engine/core/DataAsset.h"
#include "game/missions/RuleInterpreter.h"

#include <vector>

namespace Vorbek::GameModes {

class Rule : public Engine::DataAsset {
public:
    // May hold empty entries; every walk skips them.
    std::vector<RuleInterpreter*> m_RuleInterpreters;

    std::vector<RuleInterpreter*> RuleInterpreters() const { return m_RuleInterpreters; }
};

}  // namespace Vorbek::GameModes
