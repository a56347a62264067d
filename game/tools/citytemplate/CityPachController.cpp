/*
 * Switches patches on and off by comparing each one's distance to the player with its own limit.
 */
#include "game/tools/citytemplate/CityPachController.h"

#include "game/city/world/ZudoroController.h"

#include "engine/core/GameObject.h"

namespace Game::Tools {

Engine::Routine CityPachController::PatchRoutine() {
    for (;;) {
        co_await Engine::WaitSeconds(1.0f);
        UpdatePatches();
    }
}

void CityPachController::UpdatePatches() {
    Game::World::ZudoroController* manager = Game::World::ZudoroController::manager.Get();
    if (!manager || !manager->player) return;
    const Engine::Vector3 player = manager->player->position();
    // Stops at the end of the shorter list, so a patch without a distance keeps its state, as does
    // an empty reference.
    for (std::size_t i = 0; i < patches.size() && i < distance.size(); ++i)
        if (Engine::Transform* patch = patches[i].Get())
            patch->gameObject()->SetActive(Engine::Vector3::Distance(patch->position(), player) < distance[i]);
}

}  // namespace Game::Tools
