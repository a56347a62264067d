/*
 * Starts a delayed dialog on the dialog manager, and drops it if HasCoroutine has been cleared by
 * the time the wait ends.
 */
#include "game/missions/TutorialInterpreter.h"

#include "game/missions/ArenaTutorial.h"
#include "game/quests/story/DialogManager.h"

namespace Vorbek::GameModes::Inheritors {

using Game::DialogSystem::DialogManager;

void TutorialInterpreter::RuleBegin() {
    // A restart while the flag is still set starts no second routine.
    if (!HasCoroutine && DialogManager::HasInstance()) DialogManager::Instance().StartRoutine(ShowCoroutine());
    Game::Missions::ArenaTutorial::SetState(Game::Missions::ArenaTutorial::TutorialState::WinArena);
    HasCoroutine = true;
}

Engine::Routine TutorialInterpreter::ShowCoroutine() {
    if (m_DeferredCall > 0.0f) co_await Engine::WaitSeconds(m_DeferredCall);
    if (HasCoroutine && DialogManager::HasInstance()) DialogManager::Instance().StartDialog(m_TutorialDialog);
    HasCoroutine = false;
}

}  // namespace Vorbek::GameModes::Inheritors
