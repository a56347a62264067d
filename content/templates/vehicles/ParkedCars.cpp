#include "content/templates/vehicles/ParkedCars.h"

#include "game/foundation/PoolManager.h"

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"

#include <exception>

namespace Content::Vehicles {

void ParkedCars::Start() {
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    if (!pools) return;
    for (const Spot& spot : Spots) {
        try {
            spawned.emplace_back(pools->GetFromPool(spot.car.Get(), spot.position, Engine::Quaternion::Euler(0, spot.heading, 0)));
        } catch (const std::exception&) {
            // The pool has logged it; the other spots still get their cars.
            spawned.emplace_back(nullptr);
        }
    }
}

}  // namespace Content::Vehicles
