/*
 * Publishes itself for other components, applies the start-up settings and places two reusable
 * vehicles. Both placing calls go through Place, which makes the object on first use and
 * afterwards only moves and shows it.
 */
#include "game/city/world/ZudoroController.h"

#include "game/ads/advertising/Q7AdManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Game::World {

using Game::Ads::Q7AdManager;

void ZudoroController::Awake() { manager = this; }

void ZudoroController::Start() {
    Engine::Log::SetEnabled(false);
    Engine::Application::SetTargetFrameRate(30);
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->ShowSmallBanner();
}

void ZudoroController::Place(Engine::Ref<Engine::GameObject>& placed, const Engine::Ref<Engine::GameObject>& original,
                             Engine::Transform* holder, Engine::Transform* pose) {
    // Tested first, so a missing pose creates no vehicle.
    if (!pose) return;
    if (!placed) {
        if (!original) {
            Engine::Log::Warning("The city template has no destructible vehicle template to place");
            return;
        }
        // The reference parameter stores the new object in the caller's field, which is how the
        // next call finds it.
        placed = Engine::Object::Instantiate(original.Get(), holder);
    }
    placed->transform()->SetPositionAndRotation(pose->position(), pose->rotation());
    placed->SetActive(true);
}

void ZudoroController::InitDestructiveCar(Engine::Transform* pose) {
    const bool had = static_cast<bool>(destructiveCar) || static_cast<bool>(destructiveCarTemplate);
    Place(destructiveCar, destructiveCarTemplate, vehicleHolder.Get(), pose);
    // The bar moves only if there was something to place and somewhere to put it.
    if (!had || !pose) return;
    // Repositioning the same car counts too: two calls take the shares from 1 and 0 to 0.97 and
    // 0.03.
    goodCopShare -= CopShareStep;
    badCopShare += CopShareStep;
}

void ZudoroController::InitDestructiveHeli(Engine::Transform* pose) {
    Place(destructiveHeli, destructiveHeliTemplate, vehicleHolder.Get(), pose);
}

}  // namespace Game::World
