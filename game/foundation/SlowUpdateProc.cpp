#include "game/foundation/SlowUpdateProc.h"

#include "engine/core/Time.h"

namespace Game::GlobalComponent {

void SlowUpdateProc::ProceedOnFixedUpdate() { ProceedOnFixedUpdate(Engine::Time::deltaTime()); }

void SlowUpdateProc::ProceedOnFixedUpdate(float deltaTime) {
    if (!(updateCurrentTime > 0.0f)) {  // also when it is not a number
        if (slowUpdate) slowUpdate();
        updateCurrentTime += updateTime;  // read after the callback: a new period applies at once
    }
    updateCurrentTime -= deltaTime;
}

}  // namespace Game::GlobalComponent
