/*
 * Restores a set of loose pieces each time the object is shown. Awake copies the pieces' starting
 * poses into the markers, and the routine started by OnEnable copies them back after the wait. The
 * object then switches itself off, so the next activation runs the cycle again.
 */
#include "game/city/world/StreetLightBreaked.h"

#include "game/city/world/ZudoroController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <algorithm>

namespace Game::World {

namespace {
// The pairs both lists have; a piece without its marker (or the reverse) is skipped.
std::size_t Pairs(const StreetLightBreaked& light) { return std::min(light.breakedObjs.size(), light.resetPositions.size()); }
}  // namespace

void StreetLightBreaked::Awake() {
    for (std::size_t i = 0; i < Pairs(*this); ++i) {
        Engine::Transform* piece = breakedObjs[i].Get();
        Engine::Transform* marker = resetPositions[i].Get();
        // The markers are overwritten here, so poses given to them in the editor don't survive.
        if (piece && marker) marker->SetPositionAndRotation(piece->position(), piece->rotation());
    }
}

void StreetLightBreaked::OnEnable() { StartRoutine(ResetLater()); }

Engine::Routine StreetLightBreaked::ResetLater() {
    co_await Engine::WaitSeconds(wait);
    for (std::size_t i = 0; i < Pairs(*this); ++i) {
        Engine::Transform* piece = breakedObjs[i].Get();
        Engine::Transform* marker = resetPositions[i].Get();
        if (piece && marker) piece->SetPositionAndRotation(marker->position(), marker->rotation());
    }
    // Without a holder the light keeps its parent but is still hidden.
    if (ZudoroController* holder = ZudoroController::manager.Get()) transform()->SetParent(holder->streeLightPool.Get());
    gameObject()->SetActive(false);
}

}  // namespace Game::World
