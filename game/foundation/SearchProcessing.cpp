/*
 * Drives a search process on a 0.3 s countdown: Init initializes it and arms the timer,
 * FixedUpdate ticks it, and OnDestroy releases it if Init ran.
 */
#include "game/foundation/SearchProcessing.h"

namespace Game::GlobalComponent {

void SearchProcessing::Init() {
    isInit = true;
    if (process) process->Initialize();
    updateProcess_ = Game::GlobalComponent::SlowUpdateProc(
        [this] {
            if (process) process->Processing();
        },
        0.3f);
}

void SearchProcessing::FixedUpdate() {
    if (isInit) updateProcess_.ProceedOnFixedUpdate();
}

void SearchProcessing::OnDestroy() {
    if (isInit && process) process->Release();
}

}  // namespace Game::GlobalComponent
