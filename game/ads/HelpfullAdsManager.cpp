/*
 * Registers the scene's manager on Awake, answers every offer of help with a refusal, and looks up
 * configured offers by kind.
 */
#include "game/ads/HelpfullAdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace Game::Ads {

namespace {
Engine::Ref<HelpfullAdsManager> g_instance;
}

HelpfullAdsManager* HelpfullAdsManager::Instance() {
    HelpfullAdsManager* manager = g_instance.Get();
    if (!manager) Engine::Log::Debug("HelpfullAdsManager is not initialized");
    return manager;
}

HelpfullAdsManager* HelpfullAdsManager::TryInstance() { return g_instance.Get(); }

void HelpfullAdsManager::Awake() { g_instance = this; }

void HelpfullAdsManager::OnDestroy() {
    // Clears the reference only if it is still this object, so a manager that registered later
    // stays reachable.
    if (g_instance == this) g_instance = nullptr;
}

void HelpfullAdsManager::OfferAssistance(HelpfullAdsType type, const std::function<void(bool)>& callback) {
    Engine::Log::Info("No rewarded ad for help {}", static_cast<int>(type));
    // Runs before OfferAssistance returns; an empty callback is skipped.
    if (callback) callback(false);
}

const HelpfullAdsOffer* HelpfullAdsManager::GetAdsByType(HelpfullAdsType type) const {
    for (const HelpfullAdsOffer& offer : Offers) {
        // The first match wins, and the pointer leads into Offers, so changing that vector can
        // invalidate it.
        if (offer.AdsType == type) return &offer;
    }
    return nullptr;
}

}  // namespace Game::Ads
