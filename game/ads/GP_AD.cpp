/*
 * Tracks the scene's current timer through a reference set in Awake and dropped in OnDestroy, and
 * restarts its countdown from the present game time.
 */
#include "game/ads/GP_AD.h"

#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace Game::Ads {

namespace {
Engine::Ref<GP_AD> g_instance;
}

GP_AD* GP_AD::Instance() { return g_instance.Get(); }

void GP_AD::Awake() {
    g_instance = this;
    ResetAdsTime();
}

void GP_AD::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void GP_AD::ResetAdsTime() { countdownStart = Engine::Time::time(); }

}  // namespace Game::Ads
