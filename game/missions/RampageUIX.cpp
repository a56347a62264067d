/*
 * Starts two independent timed routines at each enabling, one for each banner object.
 */
#include "game/missions/RampageUIX.h"

#include "engine/core/GameObject.h"

namespace Game::Missions {

void RampageUIX::OnEnable() {
    StartRoutine(showFor(rampageGo, 0.5f, 5.0f));
    StartRoutine(showFor(descriptionGo, 1.0f, 10.0f));
}

// The reference is taken by value so the coroutine keeps its own copy across the waits.
Engine::Routine RampageUIX::showFor(Engine::Ref<Engine::GameObject> shown, float after, float length) {
    co_await Engine::WaitSeconds(after);
    if (shown) shown->SetActive(true);
    co_await Engine::WaitSeconds(length);
    if (shown) shown->SetActive(false);
}

}  // namespace Game::Missions
