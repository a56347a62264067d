#include "game/ads/HelpfullAdsManager.h"

#include "engine/core/Log.h"

namespace {
Engine::Ref<HelpfullAdsManager> g_instance;
}

HelpfullAdsManager* HelpfullAdsManager::Instance() {
    HelpfullAdsManager* manager = g_instance.Get();
    if (!manager) Engine::Log::Info("HelpfullAdsManager is not initialized");
    return manager;
}

HelpfullAdsManager* HelpfullAdsManager::TryInstance() { return g_instance.Get(); }

void HelpfullAdsManager::Awake() {
    if (!g_instance.Get()) g_instance = this;
}

void HelpfullAdsManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void HelpfullAdsManager::OfferAssistance(HelpfullAdsType type, const std::function<void(bool)>& callback) {
    (void)type;
    if (callback) callback(false);
}
