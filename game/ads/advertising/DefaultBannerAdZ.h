#pragma once
// The default small-banner trigger of a screen: shows the small banners when enabled (unless manual), under
// the remote switches. Its flag tells the ad manager to bring the small banners back after an interstitial.
#include "engine/core/Behaviour.h"

namespace Game::Ads {

class DefaultBannerAdZ : public Engine::Behaviour {
    ENGINE_COMPONENT(DefaultBannerAdZ)
public:
    // A default-banner trigger has shown the small banners; never cleared.
    static inline bool dBannerActive = false;

    // No banner when enabled; playAd still shows it.
    bool manual = false;

    // Unless the first run goes without ads or DisableAllADS or DisableBanner: sets dBannerActive and asks the
    // ad manager for the small banners.
    static void showBanner();
    // Logs the object's name + " manual bannerAd", then showBanner.
    void playAd();

    static void DeclareMessages(Engine::MessageTable& table);
    // No action when disabled: the banners stay until another screen hides them.
    void OnEnable() override;
};

}  // namespace Game::Ads
