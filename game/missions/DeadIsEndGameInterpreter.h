#pragma once
// While in force the hero's death ends the run: no hospital; he stays where he fell until the run restarts.
#include "engine/core/Routine.h"
#include "game/missions/RuleInterpreter.h"

namespace Vorbek::GameModes::Inheritors {

class DeadIsEndGameInterpreter : public RuleInterpreter {
public:
    void RuleBegin() override;
    void RuleEnd() override;
    void PlayerDied(float time);
    // The die manager's death sequence meanwhile: one frame, then it is ready for the next death.
    static Engine::Routine PlayerDieCoroutine();
};

}  // namespace Vorbek::GameModes::Inheritors
