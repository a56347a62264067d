#pragma once
// A game mode: the rules it is made of. The distinct interpreters of its rules, in rule order, are what is in
// force while it runs.
#include "engine/core/DataAsset.h"
#include "game/missions/Rule.h"

#include <vector>

namespace Vorbek::GameModes {

class GameMode : public Engine::DataAsset {
public:
    std::vector<Rule*> m_rules;

    std::vector<Rule*> Rules() const { return m_rules; }
    // The distinct interpreters of every rule, built on first read and kept from then on.
    const std::vector<RuleInterpreter*>& Interpreters();

    // The distinct interpreters of `mode`'s rules in rule order, empty entries skipped; none for no mode.
    static std::vector<RuleInterpreter*> DistinctInterpreters(const GameMode* mode);

private:
    std::vector<RuleInterpreter*> m_Interpreters;
    bool m_InterpretersBuilt = false;
};

// The interpreters of a mode taken at one moment.
class RunningGameMode {
public:
    explicit RunningGameMode(const GameMode* mode) : m_interpreters(GameMode::DistinctInterpreters(mode)) {}
    const std::vector<RuleInterpreter*>& Interpreters() const { return m_interpreters; }

private:
    std::vector<RuleInterpreter*> m_interpreters;
};

}  // namespace Vorbek::GameModes
