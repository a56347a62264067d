/*
 * Deactivating the object is what triggers the return: the routine started on enable switches it
 * off, which runs OnDisable, and that asks the pool manager for the delayed return.
 */
#include "game/foundation/PoolerReturner.h"

#include "game/foundation/PoolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Game::GlobalComponent {

void PoolerReturner::OnEnable() { StartRoutine(DeactivateLater()); }

Engine::Routine PoolerReturner::DeactivateLater() {
    co_await Engine::WaitSeconds(1.5);
    gameObject()->SetActive(false);
}

void PoolerReturner::OnDisable() {
    PoolManager* pools = PoolManager::TryInstance();
    if (!pools) {
        Engine::Log::Error("pm not found! {}", gameObject()->name());
        return;
    }
    pools->ReturnToPool2(gameObject());
}

}  // namespace Game::GlobalComponent
