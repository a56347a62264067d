/*
 * Reports the player's death to the shared manager, then sets a random pose; without a manager it
 * does neither.
 */
#include "game/tools/citytemplate/DeadPlayerAnimator.h"

#include "game/city/world/ZudoroController.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"

namespace Game::Tools {

void DeadPlayerAnimator::OnEnable() {
    Game::World::ZudoroController* manager = Game::World::ZudoroController::manager.Get();
    if (!manager) {
        Engine::Log::Warning("DeadPlayerAnimator: no city template manager");
        return;
    }
    manager->isPlayerAlive = false;
    // The upper bound is left out, so a pose of 1 gives 0.5.
    const int pose = Engine::Random::Range(0, 3);
    if (anim) anim->SetFloat("Die", 0.5f * static_cast<float>(pose));
}

}  // namespace Game::Tools
