#pragma once
// The app-open ad, a plain object created on first access. No ad network exists here: nothing ever becomes
// ready unless something sets `ready`.

namespace Game::Ads {

class AppOpenAdManager {
public:
    static AppOpenAdManager& Instance();
    // Whether the manager was created (Instance creates it).
    static bool Exists();

    // An app-open ad is loaded and can be shown.
    bool ready = false;
    int loadRequests = 0;
    int shown = 0;

    void LoadAd() { ++loadRequests; }
    // Unless app-open ads or all ads are off, shows the loaded ad; without one logs "App open ad is not ready
    // yet." at error level.
    void ShowAppOpenAd();
};

}  // namespace Game::Ads
