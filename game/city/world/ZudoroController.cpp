#include "game/city/world/ZudoroController.h"

#include "game/ads/advertising/Q7AdManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Game::World {

using Game::Ads::Q7AdManager;

void ZudoroController::Awake() { manager = this; }

void ZudoroController::Start() {
    Engine::Log::SetEnabled(false);
    Engine::Application::SetTargetFrameRate(30);
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->ShowSmallBanner();
}

}  // namespace Game::World
