/*
 * Turns the marker's pool name into one placement call on the template's manager, passing its own
 * transform as the place.
 */
#include "game/tools/citytemplate/MPooler.h"

#include "game/city/world/ZudoroController.h"

#include "engine/core/Log.h"

namespace Game::Tools {

void MPooler::DestrutivePooler() {
    Game::World::ZudoroController* manager = Game::World::ZudoroController::manager.Get();
    if (!manager) {
        Engine::Log::Warning("MPooler: no city template manager; nothing placed");
        return;
    }
    switch (poolName) {
        case PoolName::PlayerCarPool:
        case PoolName::LuxuryCarPool:
            manager->InitDestructiveCar(transform());
            break;
        case PoolName::HeliPool:
            manager->InitDestructiveHeli(transform());
            break;
        // Police, driver, boat and plane markers end here: nothing is placed and no line is
        // logged.
        default:
            break;
    }
}

}  // namespace Game::Tools
