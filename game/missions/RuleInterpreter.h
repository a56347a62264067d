#pragma once
// Face of the missions for the floors below: the hooks of an arena rule, which other subsystems' rules derive from.
// Interpreters are shared assets: one may sit in several rules and modes, and its fields live as long as the run.
#include "engine/core/DataAsset.h"

namespace Vorbek::GameModes {

class RuleInterpreter : public Engine::DataAsset {
public:
    // Comes into force: the mode is activated, or it changed while active and this one is new.
    virtual void RuleBegin() {}
    // Every frame while the mode is active.
    virtual void RuleProcess() {}
    // Leaves force: the mode is deactivated, or it changed while active and this one is no longer in it.
    virtual void RuleEnd() {}
    // The active mode restarts.
    virtual void RuleRestart() {}
};

}  // namespace Vorbek::GameModes
