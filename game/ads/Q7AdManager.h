#pragma once
// The ad manager. No ad network exists here: the calls are counted and logged. Completed with the advertising
// and analytics subsystem.
#include "engine/core/Behaviour.h"

class Q7AdManager : public Engine::Behaviour {
    ENGINE_COMPONENT(Q7AdManager)
public:
    // The live manager (it lives across scenes), or null.
    static Q7AdManager* Instance();

    int smallBannerRequests = 0;
    int bigBannerRequests = 0;

    // Unless all ads are off: both small banners.
    void ShowSmallBanner();
    // Unless all ads are off: the medium-rectangle banner.
    void ShowBigBanner();
    // Unless all ads are off: logs "LoadApOpen" and asks the app-open manager to load an ad.
    void LoadApOpen();

    void Awake() override;
    void OnDestroy() override;
};
