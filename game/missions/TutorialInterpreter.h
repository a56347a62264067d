#pragma once
// The arena tutorial fight: the step goes to WinArena and the tutorial dialog opens m_DeferredCall seconds after
// the fight begins (not at all when the mode ended meanwhile).
#include "engine/core/Routine.h"
#include "game/missions/RuleInterpreter.h"
#include "game/quests/story/Dialog.h"

namespace Vorbek::GameModes::Inheritors {

class TutorialInterpreter : public RuleInterpreter {
public:
    float m_DeferredCall = 2.0f;
    Game::DialogSystem::Dialog m_TutorialDialog;
    bool HasCoroutine = false;

    void RuleBegin() override;
    void RuleEnd() override { HasCoroutine = false; }
    void RuleRestart() override { RuleBegin(); }

private:
    Engine::Routine ShowCoroutine();
};

}  // namespace Vorbek::GameModes::Inheritors
