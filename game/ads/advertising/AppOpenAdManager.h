#pragma once
// The app-open ad holder, a plain object created on first use and kept to the end of the run (a runtime reset
// drops it). It loads only when asked and does not reload after a close.
#include "engine/services/FullScreenAd.h"

#include <memory>

namespace Game::Ads {

class AppOpenAdManager {
public:
    static AppOpenAdManager& Instance();
    // Whether the holder was created (Instance creates it).
    static bool Exists();

    // Drops the held ad and asks for a new one.
    void LoadAppOpenAd();
    // An ad is held and may still be shown.
    bool ready() const { return appOpenAd && appOpenAd->CanShowAd(); }
    bool IsAdAvailable() const { return ready(); }
    // Unless app-open ads or all ads are off, hides the banners and shows the held ad; without one logs
    // "App open ad is not ready yet." at error level.
    void ShowAppOpenAd();

private:
    void Loaded(std::shared_ptr<Engine::AppOpenAd> ad, const Engine::LoadAdError* error);
    void RegisterEventHandlers(Engine::AppOpenAd& ad);

    std::shared_ptr<Engine::AppOpenAd> appOpenAd;
};

}  // namespace Game::Ads
