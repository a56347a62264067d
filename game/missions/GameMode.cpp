/*
 * Gathers the interpreters of a mode's rules without repeats; rules {A, B} and {B, C} give A, B,
 * C.
 */
#include "game/missions/GameMode.h"

#include <algorithm>

namespace Vorbek::GameModes {

const std::vector<RuleInterpreter*>& GameMode::Interpreters() {
    // The flag, not an empty list, tells whether it was built, so a mode without interpreters is
    // walked only once.
    if (!m_InterpretersBuilt) {
        m_Interpreters = DistinctInterpreters(this);
        m_InterpretersBuilt = true;
    }
    return m_Interpreters;
}

std::vector<RuleInterpreter*> GameMode::DistinctInterpreters(const GameMode* mode) {
    std::vector<RuleInterpreter*> out;
    if (!mode) return out;
    for (const Rule* rule : mode->m_rules) {
        if (!rule) continue;
        for (RuleInterpreter* interpreter : rule->m_RuleInterpreters) {
            if (interpreter && std::find(out.begin(), out.end(), interpreter) == out.end()) out.push_back(interpreter);
        }
    }
    return out;
}

}  // namespace Vorbek::GameModes
