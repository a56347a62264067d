/*
 * Fires the bound event on enabling, directly or through a routine that waits in game or real
 * seconds first.
 */
#include "game/foundation/genericAction.h"

namespace Game::GlobalComponent {

void genericAction::OnEnable() {
    if (!delay) {
        eventOnEnable.Invoke();
        return;
    }
    StartRoutine(FireLater());
}

Engine::Routine genericAction::FireLater() {
    if (unscaled) co_await Engine::WaitRealSeconds(delayTime);
    else co_await Engine::WaitSeconds(delayTime);
    eventOnEnable.Invoke();
}

}  // namespace Game::GlobalComponent
